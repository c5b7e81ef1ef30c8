// Charts drawn by mic3201calc-cli: an SVG that Qt's renderer (and rsvg, where
// installed) can draw and that holds the plotted lines and the legend, a PNG
// of the requested size with something on it.
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "cli_process.h"

namespace {

// A supply sweep whose ends are replaced: below 10.4 V the supply is raised
// to what the LED string needs, above 17 V the frequency is flagged or the
// inductance replaced.
const QStringList kSupplySweep = {"--sweep", "u_in=6:24:0.5", "--u_led", "9.6", "--i_led", "0.35",
                                  "--r_sense", "0.56", "--Lin", "68"};
constexpr int kSupplyPoints = 37;

// The distinct points of every polyline drawn with the given stroke colour
// and width: how Qt's SVG generator writes a line series.
QSet<QString> PolylinePoints(const QByteArray& svg, const QString& stroke, const QString& width) {
    QSet<QString> points;
    QXmlStreamReader xml(svg);
    QList<bool> inStroke{false};  // per open element: inside a group of that stroke
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            const bool matches = attributes.value("stroke") == stroke &&
                                 attributes.value("stroke-width") == width;
            inStroke.append(matches || (inStroke.last() && !attributes.hasAttribute("stroke")));
            if (xml.name() == QLatin1String("polyline") && inStroke.last())
                for (const QString& point : attributes.value("points").toString().split(' ', Qt::SkipEmptyParts))
                    points.insert(point);
        } else if (xml.isEndElement()) {
            inStroke.removeLast();
        }
    }
    return points;
}

QStringList SvgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText().trimmed();
    return texts;
}

int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return colours.size();
}

bool HasColour(const QImage& image, QColor wanted) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == wanted) return true;
    return false;
}

}  // namespace

class CliChart : public QObject {
    Q_OBJECT

private slots:
    void svgHoldsTheLinesAndTheLegend() {
        QTemporaryDir folder;
        const QString path = folder.filePath("supply.svg");
        const TCliRun run(kSupplySweep + QStringList{"--chart", path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());  // a chart alone prints nothing
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();

        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, 1000, 600));

        const QStringList texts = SvgTexts(svg);
        for (const char* text : {"f_mic3201 – switching frequency (kHz)",
                                 "Duty cycle – duty cycle of the switch (LX active) (%)",
                                 "V_in – supply voltage (V)", "value replaced or flagged by the checks"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        // Both lines with a point for every supply of the sweep.
        QVERIFY(PolylinePoints(svg, "#1f77b4", "2").size() >= kSupplyPoints);
        QVERIFY(PolylinePoints(svg, "#2ca02c", "2").size() >= kSupplyPoints);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"supply.svg"});
    }

    void pngHasTheRequestedSizeAndShowsTheLines() {
        QTemporaryDir folder;
        const QString path = folder.filePath("supply.png");
        const TCliRun run(kSupplySweep + QStringList{"--chart", path, "--size", "800x500"});
        QCOMPARE(run.exitCode, 0);
        QImage image;
        QVERIFY(image.load(path, "PNG"));
        QCOMPARE(image.size(), QSize(800, 500));
        QVERIFY(DistinctColours(image) > 20);  // text, grid, lines, markers: not blank
        QVERIFY(HasColour(image, QColor(31, 119, 180)));  // the frequency line
        QVERIFY(HasColour(image, QColor(255, 0, 255)));   // a replaced point
    }

    void faultedPointsAreMarkedAndTheExitStatusIsOne() {
        QTemporaryDir folder;
        const QString path = folder.filePath("faults.svg");
        const TCliRun run({"--i_led", "1", "--sweep", "u_in=-1:1:0.1", "--plot", "T_a,T_b", "--chart", path});
        QCOMPARE(run.exitCode, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList texts = SvgTexts(file.readAll());
        QVERIFY(texts.contains("calculation failed (error box)"));
        QVERIFY(texts.contains(QString::fromUtf8("T_r – rise time during PWM dimming (µs)")));
        QVERIFY(texts.contains(QString::fromUtf8("T_f – fall time during PWM dimming (µs)")));
    }

    // A Monte Carlo histogram counts designs: its y axis and legend name the
    // count alone, with no meaning beside it and no empty unit.
    void histogramNamesItsCount() {
        QTemporaryDir folder;
        const QString path = folder.filePath("histogram.svg");
        const TCliRun run({"--tolerance", "u_in=±10%", "--tolerance", "Lin=±20%", "--monte-carlo", "2000",
                           "--plot", "f_mic3201", "--chart", path});
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList texts = SvgTexts(file.readAll());
        QVERIFY2(texts.contains("Designs per bin over switching frequency"), qPrintable(texts.join(" | ")));
        QCOMPARE(texts.count("designs per bin"), 2);  // the axis and the legend
        QVERIFY(texts.contains(QString::fromUtf8("f_mic3201 – switching frequency (kHz)")));
        for (const QString& text : texts) QVERIFY2(!text.contains("()"), qPrintable(text));
    }

    // Three white LEDs at 0.7 A over the supply: at 10.0 V the checks
    // replace L and the frequency jumps to 45,227 kHz. The y axis spans the
    // curve's own values (85 to 870 kHz) but that far one, which is an arrow
    // at the top, and the subtitle names every other box, start-up values
    // included.
    void yAxisSpansTheAcceptedPoints_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<double>("top");    // highest label of any axis, at least
        QTest::addColumn<double>("below");  // and below
        QTest::addColumn<bool>("arrow");
        QTest::newRow("chosen from the accepted points") << QStringList{} << 860.0 << 1001.0 << true;
        QTest::newRow("as the user asks") << QStringList{"--y-range", "0:50000"} << 50000.0 << 50001.0 << false;
        // 45,227 kHz is within two decades of the curve: on a log axis it
        // flattens nothing and is drawn.
        QTest::newRow("logarithmic") << QStringList{"--log-y"} << 10000.0 << 100001.0 << false;
    }
    void yAxisSpansTheAcceptedPoints() {
        QFETCH(QStringList, extra);
        QFETCH(double, top);
        QFETCH(double, below);
        QFETCH(bool, arrow);
        QTemporaryDir folder;
        const QString path = folder.filePath("f.svg");
        const TCliRun run(QStringList{"--u_led", "9.6", "--i_led", "0.7", "--sweep", "u_in=6:20:0.1",
                                      "--plot", "f_mic3201", "--chart", path} + extra);
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        const QStringList texts = SvgTexts(svg);
        double highest = 0;
        for (const QString& text : texts) {
            bool number = false;
            const double value = text.toDouble(&number);
            if (number) highest = std::max(highest, value);
        }
        QVERIFY2(highest >= top && highest < below, qPrintable(QString::number(highest)));
        QCOMPARE(texts.contains("value beyond the axis (arrow at its edge)"), arrow);
        QCOMPARE(svg.count("<image"), arrow ? 1 : 0);  // the arrow at 10.0 V, drawn as a marker image
        QVERIFY(texts.contains(QString::fromUtf8("with V_led_total 9.6 V, U_f 0.60 V (start-up), I_led 0.7 A, "
                                                 "R_sense 0.280 Ohm (start-up), L 47.0 µH (start-up)")));
    }

    // Swept values far from everyday ones: the x axis counts them in a power
    // of ten that its title names, and no tick reads inf or nan (from -1e308
    // to 1e308 the span is beyond the largest double).
    void xAxisCountsFarValuesInAPowerOfTen_data() {
        QTest::addColumn<QString>("sweep");
        QTest::addColumn<QString>("title");
        QTest::newRow("span beyond the largest double")
            << "u_in=-1e308:1e308:1e307" << QString::fromUtf8("V_in – supply voltage (×10^306 V)");
        QTest::newRow("far above")
            << "u_in=0:1e20:1e19" << QString::fromUtf8("V_in – supply voltage (×10^18 V)");
        QTest::newRow("far below") << "u_in=0:1e-300:1e-301"
                                   << QString::fromUtf8("V_in – supply voltage (×10^-302 V)");
        QTest::newRow("everyday") << "u_in=6:20:1" << QString::fromUtf8("V_in – supply voltage (V)");
    }
    void xAxisCountsFarValuesInAPowerOfTen() {
        QFETCH(QString, sweep);
        QFETCH(QString, title);
        QTemporaryDir folder;
        const QString path = folder.filePath("far.svg");
        const TCliRun run({"--sweep", sweep, "--chart", path});
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1, run.err.constData());  // 1: some designs faulted
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList texts = SvgTexts(file.readAll());
        QVERIFY2(texts.contains(title), qPrintable(texts.join(" | ")));
        int labels = 0;
        const QRegularExpression notANumber("\\b(inf|nan)\\b", QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(notANumber), qPrintable(text));
            bool number = false;
            const double value = text.toDouble(&number);
            if (!number) continue;
            ++labels;
            QVERIFY2(std::abs(value) <= 1000, qPrintable(text));
        }
        QVERIFY(labels >= 10);  // the x axis's ticks and the y axes'
    }

    // The duty cycle over an inductor sweep differs by rounding only: one
    // straight line amid an axis a chart can label, also where the user's
    // range is narrower than rounding; values beyond that range are arrows.
    void nearlyConstantSeriesIsOneFlatLine_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<bool>("line");
        QTest::newRow("its own span") << QStringList{} << true;
        QTest::newRow("a range narrower than rounding about it")
            << QStringList{"--y-range", "61.3:61.30000000000001"} << true;
        QTest::newRow("a range narrower than rounding below it")
            << QStringList{"--y-range", "0.5:0.50000000000001"} << false;
    }
    void nearlyConstantSeriesIsOneFlatLine() {
        QFETCH(QStringList, extra);
        QFETCH(bool, line);
        QTemporaryDir folder;
        const QString path = folder.filePath("duty.svg");
        const TCliRun run(QStringList{"--sweep", "Lin=30:1000:10", "--plot", "PWM_duty", "--chart", path} + extra);
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The line's points by their height; the legend's sample is a line
        // of two points of its own.
        QMap<QString, int> heights;
        for (const QString& point : PolylinePoints(svg, "#1f77b4", "2")) ++heights[point.section(',', 1)];
        int drawn = 0;
        for (const int count : heights) drawn += count;
        const int sample = 2;
        if (line) {
            QCOMPARE(heights.size(), 2);  // one height for the whole line: flat
            QVERIFY2(drawn - sample >= 2, qPrintable(QString::number(drawn)));
        } else {
            QCOMPARE(drawn, sample);
            QVERIFY(SvgTexts(svg).contains("value beyond the axis (arrow at its edge)"));
        }
        int labels = 0;
        for (const QString& text : SvgTexts(svg)) labels += text.toDouble() != 0;
        QVERIFY2(labels >= 10, qPrintable(SvgTexts(svg).join(" | ")));  // both axes labelled
    }

    // The calculated sense resistor over the LED current: most designs have
    // the box R_sense replaced, yet the axis spans the curve's own values
    // (0.2 to 6 Ohm), not the few the checks accepted.
    void yAxisSpansTheSeriesOwnValuesWhereMostAreReplaced() {
        QTemporaryDir folder;
        const QString path = folder.filePath("r.svg");
        const TCliRun run({"--sweep", "i_led=0.01:1:0.005", "--plot", "R_sense_calc", "--chart", path});
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        double highest = 0;
        for (const QString& text : SvgTexts(file.readAll())) {
            bool number = false;
            const double value = text.toDouble(&number);
            if (number && !text.contains('.') && value < 100) highest = std::max(highest, value);
        }
        QVERIFY2(highest >= 5, qPrintable(QString::number(highest)));
    }

    void rowsToStdoutBesideTheChartWithFormat() {
        QTemporaryDir folder;
        const TCliRun run({"--sweep", "Lin=10:100:10", "--chart", folder.filePath("l.png"), "--format", "csv"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.Lines().size(), 1 + 10);
        QVERIFY(QFile::exists(folder.filePath("l.png")));
    }

    // A long sweep is drawn with no more points than the chart's pixels can
    // show: at most four a pixel column on each line, and one marker a pixel
    // (the marked stretches here rise or stay flat, so each passes fewer
    // pixels than the chart's width and height together), not one for each
    // of some 14,000 marked points.
    void longSweepIsThinnedToThePixels() {
        QTemporaryDir folder;
        const QString path = folder.filePath("long.svg");
        QStringList args = kSupplySweep;
        args[1] = "u_in=6:24:0.001";  // 18,001 points
        const TCliRun run(args + QStringList{"--chart", path, "--size", "600x400"});
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(QSvgRenderer(svg).isValid());
        for (const char* colour : {"#1f77b4", "#2ca02c"}) {
            const qsizetype points = PolylinePoints(svg, colour, "2").size();
            QVERIFY2(points > 300 && points <= 4 * 600, qPrintable(QString("%1: %2").arg(colour).arg(points)));
        }
        const qsizetype markers = svg.count("<circle") - 1;  // the legend's sample is one
        QVERIFY2(markers > 100 && markers <= 2 * (600 + 400), qPrintable(QString::number(markers)));
    }

    // A platform named for windows, with no display to show them on, does
    // not stop a chart: files are drawn offscreen.
    void chartNeedsNoDisplayWhateverThePlatform_data() {
        QTest::addColumn<QString>("platform");
        QTest::newRow("X11") << "xcb";
        QTest::newRow("Wayland") << "wayland";
        QTest::newRow("no such platform") << "nonesuch";
    }
    void chartNeedsNoDisplayWhateverThePlatform() {
        QFETCH(QString, platform);
        QTemporaryDir folder;
        TCliSetup setup;
        setup.environment.remove("DISPLAY");
        setup.environment.remove("WAYLAND_DISPLAY");
        setup.environment.insert("QT_QPA_PLATFORM", platform);
        const TCliRun run({"--sweep", "u_in=6:7:1", "--chart", folder.filePath("c.svg")}, setup);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QVERIFY(QSvgRenderer(folder.filePath("c.svg")).isValid());
    }

    // Where the program cannot learn its own path (no /proc, as in a chroot
    // or a sandbox), a chart module in the working folder is not loaded: it
    // could be anyone's. Runs in a user and mount namespace of its own, with
    // an empty /proc.
    void moduleIsNeverLoadedFromTheWorkingFolder() {
#ifdef MIC_SANITIZED
        QSKIP("the sanitizers' run-time library needs /proc");
#endif
        const QString hideProc = "mount -t tmpfs none /proc && ! test -e /proc/self/exe && exec \"$0\" \"$@\"";
        const QStringList unshare = {"--user", "--map-root-user", "--mount", "sh", "-c", hideProc};
        QProcess probe;
        probe.start("unshare", unshare + QStringList{"true"});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("no user and mount namespace to hide /proc in");

        QTemporaryDir folder;
        QVERIFY(QFile::copy(MIC_PLANTED_MODULE, folder.filePath("mic3201calc-cli-chart.so")));
        QProcess cli;
        cli.setWorkingDirectory(folder.path());
        cli.start("unshare", unshare + QStringList{MIC_CLI_PATH, "--sweep", "u_in=6:7:1", "--chart", "c.svg"});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(!QFile::exists(folder.filePath("PLANTED")), "the planted library was loaded");
        // Unless the program is installed, the module is not found where it
        // would be installed, and the message says where that is.
        const QByteArray err = cli.readAllStandardError();
        if (cli.exitCode() != 0) {
            QCOMPARE(cli.exitCode(), 1);
            QVERIFY2(err.contains("mic3201calc-cli: cannot load the chart module: not found (looked for /"),
                     err.constData());
        }
    }

    // A chart module of another build beside the program is refused before
    // it is handed a request whose layout it may not share.
    void moduleOfAnotherBuildIsRefused() {
        QTemporaryDir folder;
        const QString program = folder.filePath("mic3201calc-cli");
        QVERIFY(QFile::copy(MIC_CLI_PATH, program));
        QVERIFY(QFile::copy(MIC_STALE_MODULE, folder.filePath("mic3201calc-cli-chart.so")));
        QProcess cli;
        cli.setWorkingDirectory(folder.path());
        cli.start(program, {"--sweep", "u_in=6:7:1", "--chart", "c.svg"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 1);
        const QByteArray err = cli.readAllStandardError();
        QVERIFY2(err.startsWith("mic3201calc-cli: the chart module was built for another mic3201calc-cli "
                                "(mic3201 chart request 1; this program: mic3201 chart request 3;"),
                 err.constData());
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(!QFile::exists(folder.filePath("DRAWN")), "the stale module was handed the request");
        QVERIFY(!QFile::exists(folder.filePath("c.svg")));
    }

    // Another renderer than Qt's own must draw the SVG as well.
    void svgDrawsWithRsvg() {
        const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
        if (rsvg.isEmpty()) QSKIP("rsvg-convert is not installed");
        QTemporaryDir folder;
        QCOMPARE(TCliRun(kSupplySweep + QStringList{"--chart", folder.filePath("s.svg")}).exitCode, 0);
        QProcess convert;
        convert.start(rsvg, {folder.filePath("s.svg"), "-o", folder.filePath("s.png")});
        QVERIFY(convert.waitForFinished(60000));
        QCOMPARE(convert.exitCode(), 0);
        QImage image;
        QVERIFY(image.load(folder.filePath("s.png")));
        QCOMPARE(image.size(), QSize(1000, 600));
        QVERIFY(DistinctColours(image) > 20);
    }
};

QTEST_MAIN(CliChart)
#include "cli_chart_test.moc"
