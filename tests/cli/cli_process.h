#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

// Where and how mic3201calc-cli is started, beyond its arguments.
struct TCliSetup {
    QString folder;  // the working folder; empty for the test's own
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString stdoutFile;            // stdout into this file (/dev/full) instead of a pipe
    std::function<void()> inChild;  // run in the child before the program (limits, signals)
};

// Runs mic3201calc-cli as a user's shell would and keeps what it printed.
struct TCliRun {
    int exitCode = -1;
    QByteArray out, err;

    explicit TCliRun(const QStringList& args, const QString& folder = {})
        : TCliRun(args, InFolder(folder)) {}

    TCliRun(const QStringList& args, const TCliSetup& setup) {
        QProcess process;
        if (!setup.folder.isEmpty()) process.setWorkingDirectory(setup.folder);
        process.setProcessEnvironment(setup.environment);
        if (!setup.stdoutFile.isEmpty()) process.setStandardOutputFile(setup.stdoutFile);
        if (setup.inChild) process.setChildProcessModifier(setup.inChild);
        process.start(QStringLiteral(MIC_CLI_PATH), args);
        process.waitForFinished(120000);
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        out = process.readAllStandardOutput();
        err = process.readAllStandardError();
    }

    static TCliSetup InFolder(const QString& folder) {
        TCliSetup setup;
        setup.folder = folder;
        return setup;
    }

    QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
    QList<QByteArray> Lines() const {
        QList<QByteArray> lines = out.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};
