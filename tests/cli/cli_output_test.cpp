// What mic3201calc-cli prints: the json keys a program may rely on, csv with
// one row per point, sweeps and grids that reach TO without drift, faults
// carried in their row, and the text table showing what json shows.
#include <QJsonArray>
#include <QtTest>

#include "cli_process.h"
#include "csv_cells.h"

namespace {

const QStringList kFieldNames = {"u_in", "u_led", "u_f", "i_led", "r_sense", "Lin",
                                 "r_sense_calc", "L_calc", "f_mic3201", "t_pwm", "i_led_pp",
                                 "i_sense_peak", "i_led_real", "PWM_duty", "T_a", "T_b"};

struct TCsv {
    QStringList header;
    QList<QStringList> rows;
    QString Cell(int row, const QString& column) const { return rows[row][header.indexOf(column)]; }
};

TCsv ReadCsv(const TCliRun& run) {
    TCsv csv;
    const QList<QByteArray> lines = run.Lines();
    if (lines.isEmpty()) return csv;
    csv.header = CsvCells(QString::fromUtf8(lines[0]));
    for (qsizetype i = 1; i < lines.size(); ++i) csv.rows << CsvCells(QString::fromUtf8(lines[i]));
    return csv;
}

// The double nearest to the decimal units * 10^-decimals, read from its
// exact decimal text: what a point must be, whatever way it was computed.
double NearestDouble(qint64 units, int decimals) {
    QString text = QString::number(qAbs(units)).rightJustified(decimals + 1, '0');
    text.insert(text.size() - decimals, '.');
    return (units < 0 ? "-" + text : text).toDouble();
}

// QCOMPARE forgives doubles a few last bits; a point must not differ at all.
#define ExpectExactly(text, expected)                                                   \
    QVERIFY2((text).toDouble() == (expected),                                           \
             qPrintable((text) + " != " + QString::number((expected), 'g', 17)))

}  // namespace

class CliOutput : public QObject {
    Q_OBJECT

private slots:
    void jsonHasTheDocumentedKeys() {
        const TCliRun run({"--u_in", "25", "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.Lines().size(), 1);  // one design, one line
        const QJsonObject design = run.Json();
        QCOMPARE(design.keys(), QStringList({"error", "fields", "messages"}));
        QVERIFY(design["error"].isNull());
        QCOMPARE(design["messages"].toArray().first().toString(), QString("V_in must be <= 20V!"));
        const QJsonObject fields = design["fields"].toObject();
        QStringList names = fields.keys();
        names.sort();
        QStringList expected = kFieldNames;
        expected.sort();
        QCOMPARE(names, expected);
        for (const QString& name : kFieldNames) {
            const QJsonObject field = fields[name].toObject();
            QCOMPARE(field.keys(),
                     QStringList({"kind", "meaning", "state", "symbol", "text", "unit", "value"}));
            QCOMPARE(field["kind"].toString(), kFieldNames.indexOf(name) < 6 ? "box" : "result");
            QVERIFY2(field["value"].isDouble(), qPrintable(name));
            QVERIFY(QStringList({"normal", "out of range", "replaced"}).contains(field["state"].toString()));
        }
        const QJsonObject u_in = fields["u_in"].toObject();
        QCOMPARE(u_in["text"].toString(), QString("20.00"));
        QCOMPARE(u_in["value"].toDouble(), 20.0);
        QCOMPARE(u_in["state"].toString(), QString("replaced"));
        QCOMPARE(u_in["symbol"].toString(), QString("V_in"));
        QCOMPARE(fields["f_mic3201"]["text"].toString(), QString("811 kHz"));
        QCOMPARE(fields["f_mic3201"]["unit"].toString(), QString("kHz"));
        // The full double, not the rounded text.
        QVERIFY(fields["r_sense_calc"]["value"].toDouble() == (0.215 + 0.18) / 2 / 0.7);
    }

    void jsonLinesForASweep() {
        const TCliRun run({"--sweep", "u_in=6:7:0.5", "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.Lines().size(), 3);
        const double expected[] = {6, 6.5, 7};
        for (int i = 0; i < 3; ++i) {
            QJsonParseError error;
            const QJsonObject point = QJsonDocument::fromJson(run.Lines()[i], &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(point["sweep"].toObject().keys(), QStringList{"u_in"});
            QCOMPARE(point["sweep"]["u_in"].toDouble(), expected[i]);
            QVERIFY(point["fields"].toObject().contains("T_b"));
        }
    }

    void csvHasAHeaderAndOneRowPerPoint() {
        const TCliRun run({"--sweep", "Lin=10:2000:10"});  // csv by default for sweeps
        QCOMPARE(run.exitCode, 0);
        const TCsv csv = ReadCsv(run);
        QStringList header{"sweep_Lin"};
        for (const QString& name : kFieldNames) header << name << name + "_value" << name + "_state";
        header << "messages" << "error";
        QCOMPARE(csv.header, header);
        QCOMPARE(csv.rows.size(), 200);
        for (const QStringList& row : csv.rows) QCOMPARE(row.size(), header.size());
        // Lin 10: the frequency is replaced; the message lines hold a comma-free join.
        QCOMPARE(csv.Cell(0, "sweep_Lin"), QString("10"));
        QCOMPARE(csv.Cell(0, "Lin"), QString("20.8"));
        QCOMPARE(csv.Cell(0, "Lin_state"), QString("replaced"));
        QCOMPARE(csv.Cell(0, "f_mic3201"), QString("1130 kHz"));
        QCOMPARE(csv.Cell(0, "messages"),
                 QString("f_mic3201 must be < 1MHz (+15% is accepted for testing!)! | "
                         "Inductance calculated for 1.15MHz used. | "
                         "Enter your design parameters into the relevant boxes and continue using TAB ..."));
        QCOMPARE(csv.Cell(199, "sweep_Lin"), QString("2000"));
        QCOMPARE(csv.Cell(199, "f_mic3201_state"), QString("replaced"));
    }

    // Each point of a sweep is a fresh design: its row equals the row of the
    // same design given on its own, whatever the points before it left.
    void sweepPointEqualsTheDesignOnItsOwn_data() {
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("values");  // FROM, then each next point; STEP between
        QTest::addColumn<QString>("step");
        QTest::newRow("supply across both limits") << QStringList{} << "u_in" << QStringList{"5", "15", "25"} << "10";
        QTest::newRow("a fault between two designs")
            << QStringList{"--i_led", "1"} << "u_in" << QStringList{"-0.4", "-0.3", "-0.2"} << "0.1";
        QTest::newRow("inductance replaced, kept, replaced")
            << QStringList{"--u_led", "9.6"} << "Lin" << QStringList{"1", "501", "1001"} << "500";
    }
    void sweepPointEqualsTheDesignOnItsOwn() {
        QFETCH(QStringList, fixed);
        QFETCH(QString, box);
        QFETCH(QStringList, values);
        QFETCH(QString, step);
        const TCliRun sweep(fixed + QStringList{"--sweep", box + "=" + values.first() + ":" + values.last() + ":" + step});
        const QList<QByteArray> rows = sweep.Lines();
        QCOMPARE(rows.size(), 1 + values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            const TCliRun alone(fixed + QStringList{"--" + box, values[i], "--format", "csv"});
            QCOMPARE(rows[1 + i], values[i].toUtf8() + "," + alone.Lines().at(1));
        }
    }

    void csvQuotesMessagesWithCommas() {
        const TCliRun run({"--u_led", "0", "--format", "csv"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("\"Are you really not driving any LEDs? | However, this can"));
        const TCsv csv = ReadCsv(run);
        QCOMPARE(csv.rows.size(), 1);
        QCOMPARE(csv.rows[0].size(), csv.header.size());
        QCOMPARE(csv.Cell(0, "u_led_state"), QString("replaced"));
    }

    // Each swept value must be the double nearest to FROM + i*STEP, the grid
    // the first range outer, TO included: repeated addition of 0.1 would
    // show as 6.199999999999999 and the like.
    void gridSweepReachesToWithoutDrift_data() {
        QTest::addColumn<QString>("outer");  // name=FROM:TO:STEP
        QTest::addColumn<QString>("inner");
        QTest::addColumn<qint64>("outerFrom");  // in units of 10^-decimals
        QTest::addColumn<qint64>("outerStep");
        QTest::addColumn<int>("outerCount");
        QTest::addColumn<qint64>("innerFrom");
        QTest::addColumn<qint64>("innerStep");
        QTest::addColumn<int>("innerCount");
        QTest::addColumn<int>("decimals");
        QTest::newRow("supply by 0.1, current by 0.3")
            << "u_in=6:20:0.1" << "i_led=0.1:1:0.3" << 60ll << 1ll << 141 << 1ll << 3ll << 4 << 1;
        QTest::newRow("downwards, with exponents")
            << "r_sense=0.5:0.2:-1e-2" << "u_f=0.25:0.75:0.25" << 50ll << -1ll << 31 << 25ll << 25ll
            << 3 << 2;
        QTest::newRow("from zero: 3 * 0.1 is not 0.3 in double")
            << "u_f=0:1.5:0.1" << "i_led=0.7:0.7:1" << 0ll << 1ll << 16 << 7ll << 0ll << 1 << 1;
        QTest::newRow("TO off the grid is not reached")
            << "Lin=1:2:0.3" << "u_led=3:3:1" << 10ll << 3ll << 4 << 30ll << 0ll << 1 << 1;
    }
    void gridSweepReachesToWithoutDrift() {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(qint64, outerFrom);
        QFETCH(qint64, outerStep);
        QFETCH(int, outerCount);
        QFETCH(qint64, innerFrom);
        QFETCH(qint64, innerStep);
        QFETCH(int, innerCount);
        QFETCH(int, decimals);
        const TCliRun run({"--sweep", outer, "--sweep", inner});
        QCOMPARE(run.exitCode, 0);
        const TCsv csv = ReadCsv(run);
        QCOMPARE(csv.rows.size(), outerCount * innerCount);
        const QString outerColumn = "sweep_" + outer.section('=', 0, 0);
        const QString innerColumn = "sweep_" + inner.section('=', 0, 0);
        for (int i = 0; i < outerCount; ++i) {
            for (int j = 0; j < innerCount; ++j) {
                const int row = i * innerCount + j;
                ExpectExactly(csv.Cell(row, outerColumn), NearestDouble(outerFrom + i * outerStep, decimals));
                ExpectExactly(csv.Cell(row, innerColumn), NearestDouble(innerFrom + j * innerStep, decimals));
            }
        }
    }

    void lastPointSnapsToToWithinTheTolerance() {
        // Too many digits for exact decimals: FROM + i*STEP in double, and
        // the last point, within 1e-9 STEP of TO, is TO itself.
        const TCliRun run({"--sweep", "u_in=6:7:0.10000000000000000555"});
        const TCsv csv = ReadCsv(run);
        QCOMPARE(csv.rows.size(), 11);
        QCOMPARE(csv.Cell(10, "sweep_u_in"), QString("7"));
    }

    void faultedPointCarriesTheErrorAndTheSweepGoesOn() {
        const TCliRun run({"--i_led", "1", "--sweep", "u_in=-0.5:0:0.1"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.isEmpty());  // the fault is in its row, not on stderr
        const TCsv csv = ReadCsv(run);
        QCOMPARE(csv.rows.size(), 6);
        for (int row = 0; row < 6; ++row) {
            const bool faulted = csv.Cell(row, "sweep_u_in") == "-0.3";
            QCOMPARE(csv.Cell(row, "error"), faulted ? QString("Gleitkommadivision durch Null.") : QString());
            // A result's value is left empty where the pass did not reach it.
            QCOMPARE(csv.Cell(row, "T_b_value").isEmpty(), faulted);
        }
    }

    void singleDesignFaultGoesToStderr() {
        const TCliRun run({"--u_in", "1e308", "--format", "json"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("Gleitkommaüberlauf.\n"));
        QCOMPARE(run.Json()["error"].toString(), QString("Gleitkommaüberlauf."));
        QVERIFY(run.Json()["fields"].toObject()["f_mic3201"].toObject()["value"].isNull());
    }

    // The table for people shows each field's text, unit and state as json does.
    void textTableShowsWhatJsonShows() {
        const QStringList design{"--u_in", "7.1", "--i_led", "0.35", "--r_sense", "0.56"};
        const TCliRun text(design);
        const TCliRun json(design + QStringList{"--format", "json"});
        QCOMPARE(text.exitCode, 0);
        const QStringList lines = QString::fromUtf8(text.out).split('\n');
        const qsizetype messages = lines.indexOf("Messages");
        QVERIFY(messages > 0);
        const QStringList table = lines.mid(0, messages);
        const QJsonObject fields = json.Json()["fields"].toObject();
        for (const QString& name : kFieldNames) {
            const QJsonObject field = fields[name].toObject();
            const QString shown = field["kind"] == "box" ? field["text"].toString() + " " + field["unit"].toString()
                                                         : field["text"].toString();
            const QStringList row = table.filter(QRegularExpression("^  " + name + " "));
            QCOMPARE(row.size(), 1);
            QVERIFY2(row[0].contains(" " + shown + " "), qPrintable(row[0]));
            QVERIFY2(row[0].contains(field["meaning"].toString()), qPrintable(row[0]));
            QVERIFY2(row[0].endsWith(" " + field["state"].toString()), qPrintable(row[0]));
        }
        const QJsonArray expected = json.Json()["messages"].toArray();
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(lines[messages + 1 + i], "  " + expected[i].toString());
    }

    void helpAndVersion() {
        const TCliRun help({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Usage: mic3201calc-cli"));
        QVERIFY(help.err.isEmpty());
        const TCliRun version({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("mic3201calc-cli " MIC_VERSION "\n"));
    }
};

QTEST_MAIN(CliOutput)
#include "cli_output_test.moc"
