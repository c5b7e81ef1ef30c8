// Mistakes on the command line: one line on stderr naming the option and the
// text, exit status 2, nothing on stdout and no chart file. A chart or an
// output that cannot be written: exit status 1 and no file, not even a
// temporary one.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "cli_process.h"

// Each test slot runs once per row of its _data companion and starts the real program through
// TCliRun, so what is checked is what a shell user gets: exit status, both output streams and the
// files left behind. Tests that look for files give the program a fresh QTemporaryDir, so its
// listing afterwards shows just what the run left there.
class CliBadInput : public QObject {
    Q_OBJECT

private slots:
    // A row holds a command line and a fragment that the error must contain. The fragment is
    // searched for, not compared whole, so a row may give just the part that matters to it. The
    // shape of the whole message is checked once, in the test body.
    void mistakeIsOneLineAndNothingWritten_data() {
        QTest::addColumn<QStringList>("args");  // run in an empty folder
        QTest::addColumn<QString>("said");      // what the stderr line names
        const QString chart = "chart.svg";
        // A sweep with a chart that is correct in itself. Rows append one more option to it, so
        // the appended option is the only mistake and the one the error has to name.
        const QStringList sweep{"--sweep", "u_in=6:20:1", "--chart", chart};
        QTest::newRow("unknown option") << QStringList{"--u_out", "5"} << "unknown option '--u_out'";
        QTest::newRow("short option") << QStringList{"-u", "5"} << "unknown option '-u'";
        QTest::newRow("stray argument") << QStringList{"15"} << "unexpected argument '15'";
        QTest::newRow("value missing") << QStringList{"--u_in"} << "--u_in: missing value";
        QTest::newRow("comma as separator") << QStringList{"--u_in", "12,5"} << "--u_in '12,5'";
        QTest::newRow("not a number") << QStringList{"--Lin=4.7.1"} << "--Lin '4.7.1'";
        QTest::newRow("unit of another box")
            << QStringList{"--Lin", "12V"} << "--Lin '12V': V is not a unit of this box; L takes µH";
        QTest::newRow("unknown prefix") << QStringList{"--r_sense", "280x"} << "--r_sense '280x': 'x' is no unit prefix";
        QTest::newRow("milli where the unit takes no prefix twice")
            << QStringList{"--i_led", "700mmA"} << "--i_led '700mmA'";
        QTest::newRow("misspelt box") << QStringList{"--vinn", "12"} << "unknown option '--vinn'; did you mean --V_in?";
        // The suggestion is a name close to the one typed, here the long name inductance, although
        // messages elsewhere call the same box L.
        QTest::newRow("misspelt word") << QStringList{"--inductanse", "47u"}
                                       << "unknown option '--inductanse'; did you mean --inductance?";
        QTest::newRow("misspelt option") << QStringList{"--formt", "csv"} << "did you mean --format?";
        // The fragment runs on from the option's name to the full stop and "Try", so it also
        // proves that no "did you mean" stands between them when no name is close enough.
        QTest::newRow("nothing like it") << QStringList{"--colour", "red"} << "unknown option '--colour'. Try";
        // The two options are spelt differently but mean the same box. The duplicate must
        // therefore be found by box and not by option text, and the error quotes the second one,
        // with the value 13.
        QTest::newRow("box given twice by two names")
            << QStringList{"--V_in", "12", "--supply", "13"} << "--supply '13': the box V_in is given a value twice";
        QTest::newRow("switch with a value") << QStringList{"--strict=yes"} << "--strict takes no value";
        QTest::newRow("beyond a double") << QStringList{"--r_sense", "1e400"}
                                         << "--r_sense '1e400': a number beyond the range of a double";
        QTest::newRow("exponent beyond a double") << QStringList{"--u_in", "1e1234567"}
                                                  << "--u_in '1e1234567': a number beyond the range of a double";
        // In a resistance the first R stands for the decimal point, so 0R28 alone would read as
        // 0.28. A second R after the digits is then refused. The next row shows that a voltage box
        // does not take this notation.
        QTest::newRow("R named twice") << QStringList{"--r_sense", "0R28R"} << "--r_sense '0R28R': 'R' after the R";
        QTest::newRow("R for the point of a voltage") << QStringList{"--u_f", "0R6"} << "--u_f '0R6'";
        QTest::newRow("one letter far from every name") << QStringList{"--x", "5"} << "unknown option '--x'. Try";
        // The padded name still reaches its box, since the complaint is about the comma in the
        // value. The count is that of the whole option: 6 bytes of --u_in and 130000 underscores
        // make 130006. The name itself is cut short with an ellipsis.
        QTest::newRow("padded box name")
            << QStringList{"--u_in" + QString(130000, '_'), "12,5"}
            << QString::fromUtf8("_…' (130006 bytes) '12,5': the decimal separator is the full stop");
        // Dashes inside a name are passed over as underscores are, so this is V_in a second time.
        // The count is 3 bytes of --u, 2000 dashes and 2 of in, which makes 2005.
        QTest::newRow("padded box name given twice")
            << QStringList{"--u_in", "12", "--u" + QString(2000, '-') + "in", "13"}
            << QString::fromUtf8("…' (2005 bytes) '13': the box V_in is given a value twice");
        QTest::newRow("padded switch with a value")
            << QStringList{"--strict=" + QString(100, 'y')} << QString::fromUtf8("'yyyy");
        QTest::newRow("range end beyond a double")
            << QStringList{"--sweep", "u_in=6:1e999:1"} << "'1e999': a number beyond the range of a double";
        QTest::newRow("y range beyond a double")
            << sweep + QStringList{"--y-range", "0:1e999"} << "--y-range '0:1e999': '1e999' is a number beyond";
        QTest::newRow("empty text") << QStringList{"--i_led", ""} << "--i_led ''";
        QTest::newRow("box given twice") << QStringList{"--u_f", "0.5", "--u_f", "0.6"} << "--u_f '0.6'";
        QTest::newRow("no such box") << QStringList{"--sweep", "X_in=6:20:1"} << "--sweep 'X_in=6:20:1'";
        QTest::newRow("misspelt swept box") << QStringList{"--sweep", "supplyy=6:20:1"} << "did you mean supply?";
        QTest::newRow("range with a wrong unit") << QStringList{"--sweep", "L=10u:100V:10u"} << "'100V'";
        QTest::newRow("result swept") << QStringList{"--sweep", "f_mic3201=1:2:1"} << "--sweep 'f_mic3201=1:2:1'";
        QTest::newRow("step 0") << QStringList{"--sweep", "u_in=6:20:0"} << "--sweep 'u_in=6:20:0': STEP is 0";
        QTest::newRow("step of the wrong sign")
            << QStringList{"--sweep", "u_in=20:6:1"} << "--sweep 'u_in=20:6:1': STEP leads away from TO";
        // From 0 to 1000 in steps of 0.0001 is 10,000,001 points, ten times the limit that the
        // message names.
        QTest::newRow("too many points")
            << QStringList{"--sweep", "Lin=0:1000:0.0001"} << "--sweep 'Lin=0:1000:0.0001': more than 1000000 points";
        // Either sweep alone has 1001 points and would pass. Together they make 1001 × 1001 =
        // 1,002,001, just above the limit of 1000000, so the product must be checked too. The
        // error names the second sweep, the one that takes the grid over the limit.
        QTest::newRow("grid too large")
            << QStringList{"--sweep", "Lin=1:1001:1", "--sweep", "u_in=1:1001:1"} << "--sweep 'u_in=1:1001:1'";
        QTest::newRow("range not a number") << QStringList{"--sweep", "u_in=6:2O:1"} << "'2O': 'O' is no unit prefix";
        QTest::newRow("range incomplete") << QStringList{"--sweep", "u_in=6:20"} << "--sweep 'u_in=6:20'";
        QTest::newRow("three sweeps")
            << QStringList{"--sweep", "u_in=6:7:1", "--sweep", "Lin=1:2:1", "--sweep", "u_f=1:2:1"}
            << "--sweep 'u_f=1:2:1'";
        QTest::newRow("box swept and given") << QStringList{"--u_in", "12", "--sweep", "u_in=6:20:1"}
                                             << "--sweep 'u_in=6:20:1'";
        QTest::newRow("unknown format") << QStringList{"--format", "xml"} << "--format 'xml'";
        QTest::newRow("text for a sweep") << QStringList{"--format", "text", "--sweep", "u_in=6:7:1"}
                                          << "--format 'text'";
        QTest::newRow("chart without a sweep") << QStringList{"--chart", chart} << "--chart 'chart.svg'";
        // The sweep from the shared arguments and this second one make a grid. Both are valid, so
        // the error blames the chart, which can show one swept box only.
        QTest::newRow("chart of a grid") << sweep + QStringList{"--sweep", "Lin=1:2:1"} << "--chart 'chart.svg'";
        QTest::newRow("chart of another kind")
            << QStringList{"--sweep", "u_in=6:20:1", "--chart", "chart.jpg"} << "--chart 'chart.jpg'";
        QTest::newRow("plot of no field") << sweep + QStringList{"--plot", "f_mic3201,g"} << "--plot 'f_mic3201,g'";
        QTest::newRow("plot of a misspelt field")
            << sweep + QStringList{"--plot", "T_rr"} << "--plot 'T_rr': 'T_rr' is no field of the window; did you mean T_r?";
        QTest::newRow("y range upside down") << sweep + QStringList{"--y-range", "5:1"} << "--y-range '5:1'";
        QTest::newRow("y range not numbers") << sweep + QStringList{"--y-range", "a:b"} << "--y-range 'a:b'";
        QTest::newRow("log axis from 0") << sweep + QStringList{"--y-range", "0:10", "--log-y"}
                                          << "--y-range '0:10': a logarithmic axis needs MIN above 0";
        QTest::newRow("log axis without chart") << QStringList{"--log-y"} << "--log-y: needs --chart";
        QTest::newRow("plot of three units")
            << sweep + QStringList{"--plot", "f_mic3201,PWM_duty,T_a"} << "--plot 'f_mic3201,PWM_duty,T_a'";
        QTest::newRow("plot without chart") << QStringList{"--plot", "T_a"} << "--plot 'T_a': needs --chart";
        QTest::newRow("size too small") << sweep + QStringList{"--size", "100x100"} << "--size '100x100'";
        QTest::newRow("size not a size") << sweep + QStringList{"--size", "big"} << "--size 'big'";
        // Spreads are read against the design's own values (V_in 12 V here).
        const QStringList wc{"--worst-case"};
        QTest::newRow("negative spread")
            << wc + QStringList{"--tolerance", "V_in=-1%"} << "--tolerance 'V_in=-1%': a spread of -1 % is not a percentage";
        QTest::newRow("range upside down")
            << wc + QStringList{"--tolerance", "V_in=13.2:10.8"} << "the range 13.2:10.8 has its minimum above its maximum";
        QTest::newRow("range excluding the design's value")
            << wc + QStringList{"--tolerance", "V_in=13:14"} << "the range 13:14 excludes the design's value 12";
        // V_sense_low is a value of the chip and not an input box, yet it takes a spread and
        // follows the same rule: 0.19 to 0.2 must include the design's own 0.18, and does not.
        QTest::newRow("chip range excluding its value")
            << wc + QStringList{"--tolerance", "V_sense_low=0.19:0.2"} << "excludes the design's value 0.18";
        QTest::newRow("unknown spread name")
            << wc + QStringList{"--tolerance", "V_gate=1%"} << "'V_gate' is no box nor V_sense_high";
        QTest::newRow("spread of a result")
            << wc + QStringList{"--tolerance", "f_mic3201=1%"} << "'f_mic3201' is no box";
        QTest::newRow("spread not a spread") << wc + QStringList{"--tolerance", "L=big"} << "expected ±x%, ±x or MIN:MAX";
        QTest::newRow("spread with a wrong unit")
            << wc + QStringList{"--tolerance", "L=10V:100u"} << "'10V': V is not a unit of this box";
        QTest::newRow("negative deviation")
            << wc + QStringList{"--tolerance", "R_switch=±-0.1"} << "is not a deviation of 0 or more";
        // Here u_in and supply are both names of V_in, so spreads, like values, are counted per
        // box. The message gives the box's own name instead of either spelling.
        QTest::newRow("spread twice")
            << wc + QStringList{"--tolerance", "u_in=1%", "--tolerance", "supply=2%"} << "V_in is given a spread twice";
        QTest::newRow("spread without a study") << QStringList{"--tolerance", "L=20%"} << "needs --worst-case or --monte-carlo";
        QTest::newRow("study without a spread") << wc << "need a --tolerance";
        QTest::newRow("no designs")
            << QStringList{"--tolerance", "L=20%", "--monte-carlo", "0"} << "--monte-carlo '0': expected a whole number";
        QTest::newRow("yield of no figure")
            << QStringList{"--tolerance", "L=20%", "--monte-carlo", "10", "--yield", "g=1%"} << "'g' is no result";
        QTest::newRow("yield in another unit")
            << QStringList{"--tolerance", "L=20%", "--monte-carlo", "10", "--yield", "f_mic3201=20kV:1M"}
            << "'20kV' is not a value in kHz";
        QTest::newRow("seed without Monte Carlo") << wc + QStringList{"--tolerance", "L=20%", "--seed", "3"}
                                                  << "--seed '3': needs --monte-carlo";
        // The argument as typed, but on one line, with no terminal control and short.
        QTest::newRow("newline in a value")
            << QStringList{"--u_in", "5\nmic3201calc-cli: fake"} << "--u_in '5\\nmic3201calc-cli: fake': '\\nmic3201calc-cli: fake' is no unit prefix";
        // The \a is the single byte 7 and the 47 after it is plain text, so the escaped form ends
        // in \x0747. If the raw bytes reached a terminal, they would clear its screen and set its
        // title.
        QTest::newRow("terminal control in a value")
            << QStringList{"--Lin", "\x1b[2J\x1b]0;title\a47"} << "--Lin '\\x1b[2J\\x1b]0;title\\x0747'";
        QTest::newRow("C1 control and reordering")
            << QStringList{"--i_led", QString::fromUtf8("0.3\u009b2J\u202e")} << "--i_led '0.3\\u009b2J\\u202e'";
        // Of 100000 digits 50 are shown, then an ellipsis and the full length in bytes, so a huge
        // argument cannot flood the error line and the reader still learns how long it was.
        QTest::newRow("100 kB value")
            << QStringList{"--u_in", QString(100000, '9')}
            << "--u_in '" + QString(50, '9') + QString::fromUtf8("…' (100000 bytes): a number beyond the range of a double");
        QTest::newRow("newline in an option") << QStringList{"--u_in\n", "5"} << "unknown option '--u_in\\n'";
        // The message quotes the argument at three depths: the whole range, the end within it, and
        // the letters taken for a unit. The tab must be escaped in each of them, not just in the
        // first.
        QTest::newRow("tab in a range")
            << QStringList{"--sweep", "u_in=6:2\t0:1"} << "--sweep 'u_in=6:2\\t0:1': '2\\t0': '\\t0' is no unit prefix";
        // Two lengths appear because two texts are cut: the whole argument, 200 letters and the 6
        // bytes of =1:2:1, is 206 bytes, while the box name alone is 200.
        QTest::newRow("long range name")
            << QStringList{"--sweep", QString(200, 'x') + "=1:2:1"}
            << QString::fromUtf8("(206 bytes): '") + QString(50, 'x') + QString::fromUtf8("…' (200 bytes) is no input box");
    }
    void mistakeIsOneLineAndNothingWritten() {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const TCliRun run(args, folder.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.size() < 400, qPrintable(err));  // whatever the argument's length
        // The three conditions together mean exactly one line: it starts with the program's name,
        // ends in a newline, and that newline is the only one. A line break let through from an
        // argument would raise the count.
        QVERIFY2(err.startsWith("mic3201calc-cli: ") && err.endsWith('\n') && err.count('\n') == 1,
                 qPrintable(err));
        QVERIFY2(err.contains(said), qPrintable(err));
        QVERIFY2(err.endsWith(" Try 'mic3201calc-cli --help'.\n"), qPrintable(err));
        // The folder was empty before the run, so an empty listing shows that rows asking for
        // chart.svg failed before any such file was left.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }

    // A box a check replaced, whose value is likely meant 1000 or 1000000
    // times larger, or milli where mega was written: one warning on stderr,
    // the design printed as typed, exit status 0 (3 with --strict).
    void likelyMeaningIsWarned_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("warning");  // empty: none
        // A bare number is read in the box's unit, so 47e-6 means 0.000047 µH. One million times
        // that is 47 µH, the value suggested.
        QTest::newRow("henries for µH") << QStringList{"--L", "47e-6"}
            << QString::fromUtf8("warning: L '47e-6' was replaced (a bare number is in µH); did you mean 47 µH?");
        // Prefixes depend on case: M is mega and m is milli. The last row gives the same digits
        // with a small m and expects no warning.
        QTest::newRow("mega for milli") << QStringList{"--current", "350MA"}
            << "warning: I_led '350MA' was replaced (M is mega: 350 MA); did you mean 350 mA?";
        QTest::newRow("millivolts bare") << QStringList{"--u_in", "0.015"}
            << "warning: V_in '0.015' was replaced (a bare number is in V); did you mean 15 V?";
        QTest::newRow("kept") << QStringList{"--L", "47"} << QString();
        QTest::newRow("replaced, but no scale fits") << QStringList{"--u_in", "25"} << QString();
        QTest::newRow("milli as meant") << QStringList{"--i_led", "350mA"} << QString();
    }
    void likelyMeaningIsWarned() {
        QFETCH(QStringList, args);
        QFETCH(QString, warning);
        const TCliRun run(args);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.isEmpty());
        // Rows without a warning need stderr to be wholly empty and stop here. They say nothing
        // about --strict, whose exit status is checked only for rows that warn.
        if (warning.isEmpty()) {
            QCOMPARE(run.err, QByteArray());
            return;
        }
        QCOMPARE(QString::fromUtf8(run.err), "mic3201calc-cli: " + warning + "\n");
        QCOMPARE(TCliRun(args + QStringList{"--strict"}).exitCode, 3);
    }

    // The error names the file as every argument in an error is named: a
    // name with an escape and a line break shows them as C escapes, on one line.
    void unwritableChartLeavesNoFile_data() {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("folder missing") << "missing/chart.svg" << QByteArray("'missing/chart.svg'");
        QTest::newRow("name of a folder") << "taken.png" << QByteArray("'taken.png'");
        // The folder is missing here as in the first row, so the write fails for the same reason
        // and only the way the name is printed differs. The doubled backslashes in the expected
        // text are the visible escapes.
        QTest::newRow("control characters in the name")
            << "missing/a\x1b[31m\nb.svg" << QByteArray("'missing/a\\x1b[31m\\nb.svg'");
    }
    void unwritableChartLeavesNoFile() {
        QFETCH(QString, chart);
        QFETCH(QByteArray, shown);
        QTemporaryDir folder;
        // Made for each row, not just for the one that uses it, so that the listing at the end can
        // expect this one entry in all cases. That listing also shows that the folder named
        // missing was not created to make the write succeed.
        QVERIFY(QDir(folder.path()).mkdir("taken.png"));
        const TCliRun run({"--sweep", "u_in=6:20:1", "--chart", chart}, folder.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("mic3201calc-cli: cannot write " + shown + ": ") && run.err.count('\n') == 1,
                 run.err.constData());
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"taken.png"});
    }

    // A disk that fills up while the chart is written, as a file size limit
    // (which needs no privileges): exit status 1, one line, and the old
    // chart as it was, also when only the last byte is missing. With the
    // limit's signal at its default the program must not be killed by it.
    void chartOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("missing");  // bytes short of the whole picture; -1: 1 KiB in all
        QTest::addColumn<bool>("signalIgnored");
        QTest::newRow("svg, one byte short") << "c.svg" << qint64(1) << false;
        QTest::newRow("svg, 20 KiB short") << "c.svg" << qint64(20480) << true;
        QTest::newRow("png, one byte short") << "c.png" << qint64(1) << true;
        QTest::newRow("png, 1 KiB") << "c.png" << qint64(-1) << false;
    }
    // The program runs twice with the same arguments. The first run is unhindered and only
    // measures the finished picture; its file is then replaced by a short marker, and the second
    // run must fail under a limit worked out from that size and leave the marker alone.
    void chartOnAFullDiskKeepsTheOldFile() {
        QFETCH(QString, name);
        QFETCH(qint64, missing);
        QFETCH(bool, signalIgnored);
        const QStringList args{"--sweep", "u_in=6:20:0.1", "--chart", name, "--size", "400x300"};
        QTemporaryDir folder;
        QVERIFY(TCliRun(args, folder.path()).exitCode == 0);  // the whole picture's size
        const qint64 whole = QFileInfo(folder.filePath(name)).size();
        // Keeps the row with a fixed limit of 1024 bytes meaningful: the picture must be clearly
        // larger than the limit, or the second run could succeed.
        QVERIFY(whole > 2048);
        const qint64 limit = missing < 0 ? 1024 : whole - missing;
        QFile old(folder.filePath(name));
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate) && old.write("OLD\n") == 4);
        // Closing writes out what QFile still buffers, so the marker is on disk before the program
        // starts. It also lets the same object be opened again for reading below.
        old.close();

        TCliSetup setup = TCliRun::InFolder(folder.path());
        setup.inChild = [limit, signalIgnored] {
            // A write beyond the file size limit raises SIGXFSZ, which by default ends the
            // process. If the signal is ignored, the write fails with an error instead. Rows cover
            // both starting states, and exit status 1 is expected in each.
            std::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
            // The soft and the hard limit are equal, so an unprivileged program cannot raise the
            // soft one again to get its chart written.
            const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
        };
        const TCliRun run(args, setup);
        QCOMPARE(run.exitCode, 1);
        const QByteArray said = "mic3201calc-cli: cannot write '" + name.toUtf8() + "': ";
        QVERIFY2(run.err.startsWith(said) && run.err.count('\n') == 1, run.err.constData());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("OLD\n"));
        // The chart's own name must be the only entry: a partly written temporary file beside the
        // old chart would show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{name});
    }

    // stdout that takes nothing (a full disk): exit status 1 and one line
    // saying so, whatever was to be printed; no chart from a sweep cut short.
    void unwritableStdoutIsExitOne_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
        QTest::newRow("design") << QStringList{"--u_in", "15"};
        QTest::newRow("design as json") << QStringList{"--format", "json"};
        // 14,001 points give far more output than a single design, so this row also covers a
        // failure in the middle of printing, while the short rows may not meet it until their
        // output is flushed.
        QTest::newRow("sweep") << QStringList{"--sweep", "u_in=6:20:0.001"};
        QTest::newRow("rows beside a chart")
            << QStringList{"--sweep", "u_in=6:20:0.01", "--chart", "c.svg", "--format", "json"};
    }
    void unwritableStdoutIsExitOne() {
        QFETCH(QStringList, args);
        QTemporaryDir folder;
        TCliSetup setup = TCliRun::InFolder(folder.path());
        // On Linux /dev/full opens normally and then fails every write with "no space left on
        // device", so the error comes from writing and not from opening.
        setup.stdoutFile = "/dev/full";
        const TCliRun run(args, setup);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("mic3201calc-cli: cannot write to standard output\n"));
        // Matters most for the row with a chart: c.svg could be written, but since its rows could
        // not be printed, it must not appear either.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }
};

// Supplies main(), which runs the slots above. The .moc file is included after it because the
// Q_OBJECT class is defined in a source file and not in a header, and the generated code needs to
// see the full class.
QTEST_MAIN(CliBadInput)
#include "cli_bad_input_test.moc"
