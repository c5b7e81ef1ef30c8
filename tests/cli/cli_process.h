#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

// Runs mic3201calc-cli as a user's shell would and keeps what it printed.
struct TCliRun {
    int exitCode = -1;
    QByteArray out, err;

    explicit TCliRun(const QStringList& args, const QString& folder = {}) {
        QProcess process;
        if (!folder.isEmpty()) process.setWorkingDirectory(folder);
        process.start(QStringLiteral(MIC_CLI_PATH), args);
        process.waitForFinished(120000);
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        out = process.readAllStandardOutput();
        err = process.readAllStandardError();
    }

    QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
    QList<QByteArray> Lines() const {
        QList<QByteArray> lines = out.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};
