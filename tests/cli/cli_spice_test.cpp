// mic3201calc-cli --spice, --simulate and --delay: the deck file, written
// atomically wherever it is asked for, refused for a design without one; and
// the ngspice run, with stand-ins for an ngspice that is missing, hangs or
// fails, and one that prints known measurements for the three outputs.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>
#include <signal.h>

#include "cli_process.h"
#include "design_run.h"
#include "spice_deck.h"

namespace {

// The macro must expand to a string literal, since the slash is joined to it at compile time.
QString Fake(const char* name) { return QStringLiteral(MIC_FAKE_NGSPICE "/") + name; }

// The environment starts as a copy of the test's own and gains one variable, so a caller can
// insert further ones, such as TMPDIR or PATH, before the run. An empty program still sets the
// variable, to an empty value.
TCliSetup WithNgspice(const QString& program, const QString& folder = {}) {
    TCliSetup setup;
    setup.folder = folder;
    setup.environment.insert("MIC3201CALC_NGSPICE", program);
    return setup;
}

// A file that cannot be opened reads as empty, the same as an empty file. Callers rely on this: a
// deck that was not written fails its comparison, and a missing /proc entry means the process is
// gone.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The deck the core writes for the default design.
QByteArray CoreDeck(std::optional<double> delay = std::nullopt) {
    // The pass has to run before the state and fault are read. The delay is in microseconds, so 60
    // ns is passed as 0.06.
    TDesignRun run;
    run.Run({});
    return QByteArray::fromStdString(WriteSpiceDeck(run.Session().State(), run.Fault(), delay).text);
}

}  // namespace

// Qt Test calls each private slot as a test of its own, and runs the slot of the same name ending
// in _data first to get its rows. The tests share no members: each starts its own processes and
// makes its own temporary folder where it needs one.
class CliSpice : public QObject {
    Q_OBJECT

private slots:
    // The file holds the core's deck, whatever the name; an old file is
    // replaced whole and nothing else is left in the folder.
    void deckFileIsTheCoresDeck_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "design.cir";
        QTest::newRow("spaces and quotes") << "my \"LED\" design.cir";
        QTest::newRow("leading dash") << "-design.cir";
        QTest::newRow("newline and tab") << "a\nb\tc.cir";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Entwurf µ 47 µH.cir");
    }
    void deckFileIsTheCoresDeck() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Any x left over from these bytes would make the comparison with the core's deck fail.
        old.write(QByteArray(100000, 'x'));
        old.close();
        const TCliRun run({"--spice", path, "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        // Writing a deck does not replace the normal output: stdout still carries the design's
        // results as JSON.
        QCOMPARE(run.Json()["fields"].toObject()["f_mic3201"].toObject()["text"].toString(), QString("500 kHz"));
        QCOMPARE(Read(path), CoreDeck());
        // Hidden files are listed too, so a temporary file with a leading dot would also be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        // The second run uses the joined spelling of the option and replaces the deck just
        // written. Its 60 ns must reach the core as 0.06 µs.
        const TCliRun delayed({"--spice=" + path, "--delay", "60ns"});
        QCOMPARE(delayed.exitCode, 0);
        QCOMPARE(Read(path), CoreDeck(0.06));
    }

    // A place the deck cannot go: one line naming it, no file, exit 1.
    void unwritableDeckPath_data() {
        // The paths are relative and resolve against the temporary folder the program is started
        // in, where the test puts an empty file and a folder for the last two rows to run into.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("missing folder") << "missing/design.cir" << QByteArray("No such file or directory");
        QTest::newRow("a folder") << "folder" << QByteArray("Is a directory");
        QTest::newRow("a file as folder") << "file/design.cir" << QByteArray("Not a directory");
    }
    void unwritableDeckPath() {
        QFETCH(QString, where);
        QFETCH(QByteArray, why);
        QTemporaryDir dir;
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const TCliRun run({"--spice", where}, dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        // The path must be quoted as it was given, not made absolute. The reason is checked
        // separately at the end of the line, and the newline count rules out a second line.
        QVERIFY2(run.err.startsWith("mic3201calc-cli: cannot write '" + where.toUtf8() + "': "), run.err);
        QVERIFY2(run.err.endsWith(why + "\n"), run.err);
        QCOMPARE(run.err.count('\n'), 1);
        // Folders are listed as well, which shows that the missing folder was not created on the
        // way. The list comes sorted by name, hence this order.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"file", "folder"}));
        QVERIFY(QDir(dir.filePath("folder")).isEmpty());
    }

    // A design whose pass stopped has stale results: no deck, no simulation.
    void faultedDesignHasNoDeck() {
        QTemporaryDir dir;
        for (const QStringList& args : {QStringList{"--spice", "d.cir"}, QStringList{"--simulate"}}) {
            const TCliRun run(QStringList{"--u_in", "1e308"} + args, WithNgspice(Fake("measures.sh"), dir.path()));
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.out.isEmpty());
            QCOMPARE(run.err, QByteArray("mic3201calc-cli: no deck: the pass stopped on an arithmetic error "
                                         "(Gleitkommaüberlauf (floating-point overflow))\n"));
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void ngspiceMissing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("path");
        // With an empty program name the lookup falls to the PATH, which this row points at a
        // folder that does not exist. The other row leaves the PATH alone and names the program
        // itself.
        QTest::newRow("not on the PATH") << QString() << "/nonexistent";
        QTest::newRow("named, not there") << "/nonexistent/ngspice" << QString();
    }
    void ngspiceMissing() {
        QFETCH(QString, program);
        QFETCH(QString, path);
        TCliSetup setup = WithNgspice(program);
        if (!path.isEmpty()) setup.environment.insert("PATH", path);
        const TCliRun run({"--simulate"}, setup);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, QByteArray("mic3201calc-cli: ngspice not found: install it with "
                                     "'sudo apt-get install ngspice'\n"));
    }

    // The time limit ends ngspice and what it started; its folder goes too.
    void ngspiceHanging() {
        QTemporaryDir dir;
        TCliSetup setup = WithNgspice(Fake("hangs.sh"));
        setup.environment.insert("MIC3201CALC_NGSPICE_SECONDS", "1");
        // With TMPDIR inside the test's folder, a simulation folder left behind would show up in
        // the listing at the end.
        setup.environment.insert("TMPDIR", dir.path());
        const QString childFile = dir.filePath("child");
        setup.environment.insert("FAKE_NGSPICE_CHILD", childFile);
        const TCliRun run({"--simulate"}, setup);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("mic3201calc-cli: ngspice did not finish within 1 s and was stopped\n"));
        const pid_t child = Read(childFile).trimmed().toInt();
        QVERIFY(child > 0);
        // Gone, or a zombie waiting for a parent that is not ours to reap it.
        const QByteArray stat = Read(QString("/proc/%1/stat").arg(child));
        // In /proc stat the state letter follows the program name in brackets, so a zombie reads
        // as ") Z ".
        QVERIFY2(stat.isEmpty() || stat.contains(") Z "), stat.constData());
        // Only folders are listed, because the file with the child's process id is still there.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void ngspiceFails() {
        const TCliRun run({"--simulate"}, WithNgspice(Fake("fails.sh")));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("mic3201calc-cli: ngspice failed: 'Error: fatal error in ngspice, exit(1)'\n"));
    }

    // Known measurements through the three outputs: the calculated figures
    // are the pass's, the differences the simulated ones' from them.
    void comparisonInEveryFormat() {
        QTemporaryDir dir;
        TCliSetup setup = WithNgspice(Fake("measures.sh"));
        setup.environment.insert("TMPDIR", dir.path());
        setup.environment.insert("FAKE_NGSPICE_FOLDER", dir.filePath("folder"));
        const TCliRun json({"--simulate", "--format", "json"}, setup);
        QCOMPARE(json.exitCode, 0);
        // ngspice ran in a folder of its own under TMPDIR, removed after.
        QVERIFY2(Read(dir.filePath("folder")).startsWith(dir.path().toUtf8() + "/mic3201calc-sim-"),
                 Read(dir.filePath("folder")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        const QJsonArray rows = json.Json()["rows"].toArray();
        QCOMPARE(rows.size(), 4);
        // This works out to 10195.08 / 20.38155 = 500.21 kHz, the figure the text output must show
        // further down.
        const double f = 1000 * 4.7925 * 7.5975 * 0.28 / (47 * 0.035 * 12.39);  // kHz
        const struct {
            const char* name;
            double calculated, simulated;
        } expected[] = {{"I_led_actual", 0.1975 / 0.28, 0.7}, {"I_led_pp", 0.035 / 0.28, 0.13},
                        {"f_mic3201", f, 450}, {"PWM_duty", 100 * 7.5975 / 12.39, 60}};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject row = rows[i].toObject();
            QCOMPARE(row["name"].toString(), QString(expected[i].name));
            // The calculated figure is compared by ratio, as it is worked out here a second time
            // and may differ in the last digits.
            QVERIFY(qAbs(row["calculated"].toDouble() / expected[i].calculated - 1) < 1e-12);
            QCOMPARE(row["simulated"].toDouble(), expected[i].simulated);
            QVERIFY(qAbs(row["difference_percent"].toDouble() -
                         100 * (expected[i].simulated / expected[i].calculated - 1)) < 1e-9);
        }

        const TCliRun csv({"--simulate", "--format", "csv", "--delay", "60n"}, setup);
        QCOMPARE(csv.exitCode, 0);
        QCOMPARE(csv.Lines().size(), 5);
        QCOMPARE(csv.Lines()[0], QByteArray("table,name,meaning,unit,calculated,delayed,simulated,difference_percent,error"));
        QVERIFY2(csv.Lines()[3].startsWith("Calculated against ngspice,f_mic3201,switching frequency,kHz,"),
                 csv.Lines()[3]);

        const TCliRun text({"--simulate"}, setup);
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(text.Lines()[0], QByteArray("Calculated against ngspice"));
        QVERIFY2(text.Lines()[4].contains("f_mic3201") && text.Lines()[4].contains("500.21") &&
                     text.Lines()[4].contains("450") && text.Lines()[4].endsWith("-10.04"),
                 text.Lines()[4]);
    }

    // The waveforms of a real ngspice run: the LED current with its
    // thresholds and the LX voltage, as a picture; the table as without.
    void simulationChart() {
        QTemporaryDir dir;
        const TCliRun run({"--simulate", "--chart", "wave.svg", "--format", "csv"}, dir.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QCOMPARE(run.Lines().size(), 5);
        const QByteArray svg = Read(dir.filePath("wave.svg"));
        for (const char* text : {"I_led – LED current (A)", "I_high – upper threshold (A)",
                                 "I_low – lower threshold (A)", "V_LX – LX voltage (V)", "loop delay"})
            QVERIFY2(svg.contains(text), text);
        // Drawn over the last two periods of about 2 µs at the run's end.
        QVERIFY2(svg.contains(">16<") || svg.contains(">16.0<"), "a time axis near 16 to 20 µs");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wave.svg"});
    }

    // --delay alone: the ideal figures beside the delayed ones, no ngspice.
    void delayAloneNeedsNoSimulator() {
        // The simulator named here does not exist, so exit code 0 shows that it was not needed.
        const TCliRun run({"--delay", "100n", "--format", "json"}, WithNgspice("/nonexistent"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.Json()["caption"].toString(), QString("Loop delay 100 ns, first order"));
        // In this table the frequency is the fifth row, while in the simulation's table it is the
        // third.
        const QJsonObject f = run.Json()["rows"].toArray()[4].toObject();
        QCOMPARE(f["name"].toString(), QString("f_mic3201"));
        // The current runs on for 0.1 µs past both thresholds, which adds 12.39 / 47 * 0.1 =
        // 0.02636 A to the ideal ripple of 0.125 A. The period grows by the same factor, 1.2109,
        // and 500.21 / 1.2109 gives about 413.09 kHz.
        QVERIFY(qAbs(f["delayed"].toDouble() - 413.0928) < 1e-4);
    }

    void mistakes_data() {
        QTest::addColumn<QStringList>("args");
        // The rows hold only the middle of the message; the test adds the program's name in front
        // and the hint at --help behind.
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("delay without a unit it knows") << QStringList{"--delay", "60x"}
            << QByteArray("--delay '60x': expected a time such as 60n, 60ns or 0.06us");
        QTest::newRow("negative delay") << QStringList{"--delay", "-1n"}
            << QByteArray("--delay '-1n': the loop delay must lie within 0 to 10 us");
        QTest::newRow("delay beyond 10 us") << QStringList{"--delay", "11u"}
            << QByteArray("--delay '11u': the loop delay must lie within 0 to 10 us");
        QTest::newRow("a sweep") << QStringList{"--simulate", "--sweep", "u_in=10:12:1"}
            << QByteArray("--simulate: one design, not a sweep");
        QTest::newRow("deck without a name") << QStringList{"--spice="}
            << QByteArray("--spice '': expected a file name");
        QTest::newRow("fields of a simulation's chart") << QStringList{"--simulate", "--chart", "w.svg", "--plot", "T_r"}
            << QByteArray("--plot 'T_r': the simulation's chart shows the LED current and the LX voltage");
        QTest::newRow("a chart of neither") << QStringList{"--chart", "w.svg"}
            << QByteArray("--chart 'w.svg': a chart needs exactly one --sweep, or --simulate, or --monte-carlo");
    }
    void mistakes() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, err);
        const TCliRun run(args);
        // A mistake in the arguments exits with 2, while a run that fails on its design, file or
        // simulator exits with 1. Scripts can tell the two apart, so keep them distinct.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "mic3201calc-cli: " + err + ". Try 'mic3201calc-cli --help'.\n");
    }
};

QTEST_GUILESS_MAIN(CliSpice)
#include "cli_spice_test.moc"
