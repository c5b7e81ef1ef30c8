// What mic3201calc-cli prints: the json keys a program may rely on, csv with
// one row per point, sweeps and grids that reach TO without drift, faults
// carried in their row, and the text table showing what json shows.
#include <QJsonArray>
#include <QtTest>

#include "cli_process.h"
#include "csv_cells.h"

namespace {

// The order carries meaning: the first six names are the boxes and the other ten the results, so
// the tests tell them apart by index < 6. The csv header is checked in this order too, so a new
// field must go in at the place the program prints it, and a new box moves that limit.
const QStringList kFieldNames = {"u_in", "u_led", "u_f", "i_led", "r_sense", "Lin",
                                 "r_sense_calc", "L_calc", "f_mic3201", "t_pwm", "i_led_pp",
                                 "i_sense_peak", "i_led_real", "PWM_duty", "T_a", "T_b"};

// One csv output taken apart, its cells kept as text so that a test can compare the exact
// characters printed.
struct TCsv {
    QStringList header;
    QList<QStringList> rows;
    // Finds the column by its name in the header, so tests do not depend on positions. The row
    // must exist and the name must be in the header, since indexOf gives -1 for an unknown one;
    // the tests therefore compare the number of rows before they read cells from a sweep.
    QString Cell(int row, const QString& column) const { return rows[row][header.indexOf(column)]; }
};

// Splits the output into lines first and each line into cells after that, so a record has to stay
// on one line. A run that printed nothing gives an empty header and no rows, and a check on the
// row count then fails in plain words instead of lines[0] being read from an empty list.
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
    // Padding to decimals + 1 digits leaves at least one digit before the point: 5 with 2 decimals
    // becomes "005" and then "0.05", and 0 with 1 decimal becomes "0.0".
    QString text = QString::number(qAbs(units)).rightJustified(decimals + 1, '0');
    text.insert(text.size() - decimals, '.');
    // The sign was taken off before the padding and goes back on last, otherwise the zeros would
    // stand in front of it: -3 with 1 decimal gives "03", "0.3" and then "-0.3".
    return (units < 0 ? "-" + text : text).toDouble();
}

// QCOMPARE forgives doubles a few last bits; a point must not differ at all.
#define ExpectExactly(text, expected)                                                   \
    QVERIFY2((text).toDouble() == (expected),                                           \
             qPrintable((text) + " != " + QString::number((expected), 'g', 17)))

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test: it
// fills the table for the slot of the same name without that ending, which runs once for each row
// and gets the columns through QFETCH, by the same names and types.
class CliOutput : public QObject {
    Q_OBJECT

private slots:
    // 25 V lies above the supply limit of 20 V, so a single run shows a replaced box, a message
    // and a stale result while the exit code stays 0.
    void jsonHasTheDocumentedKeys() {
        const TCliRun run({"--u_in", "25", "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.Lines().size(), 1);  // one design, one line
        const QJsonObject design = run.Json();
        // QJsonObject hands out its keys in sorted order, so the expected lists here are written
        // alphabetically and not in the order of the output.
        QCOMPARE(design.keys(), QStringList({"error", "fields", "format_version", "messages"}));
        QCOMPARE(design["format_version"].toInt(), 1);
        // A missing key would read as undefined, for which isNull() is false; this therefore also
        // proves that "error" is there, holding null.
        QVERIFY(design["error"].isNull());
        QCOMPARE(design["messages"].toArray().first().toString(), QString("V_in must be <= 20V!"));
        const QJsonObject fields = design["fields"].toObject();
        QStringList names = fields.keys();
        names.sort();
        // A copy is sorted, because kFieldNames itself has to keep its boxes in front.
        QStringList expected = kFieldNames;
        expected.sort();
        QCOMPARE(names, expected);
        for (const QString& name : kFieldNames) {
            const QJsonObject field = fields[name].toObject();
            const bool box = kFieldNames.indexOf(name) < 6;
            // The two inserts below keep this list sorted: "typed" at 5 falls between "text" and
            // "unit", "note" at 2 between "meaning" and "state". L_calc is no box, so one insert
            // does not shift the place of the other.
            QStringList keys{"kind", "meaning", "state", "symbol", "text", "unit", "value"};
            if (box) keys.insert(5, "typed");
            if (name == "L_calc") keys.insert(2, "note");  // from V_in as typed, 25: stale
            QCOMPARE(field.keys(), keys);
            QCOMPARE(field["kind"].toString(), box ? "box" : "result");
            QVERIFY2(field["value"].isDouble(), qPrintable(name));
            // "not computed" is left out on purpose: this design runs through without a fault, so
            // no field may carry that state.
            QVERIFY(QStringList({"normal", "out of range", "replaced", "flagged", "stale"}).contains(field["state"].toString()));
        }
        const QJsonObject u_in = fields["u_in"].toObject();
        QCOMPARE(u_in["text"].toString(), QString("20.00"));
        QCOMPARE(fields["L_calc"].toObject()["note"].toString(),
                 QString("from V_in as typed, 25.00 V; the next pass uses 20.00 V"));
        QCOMPARE(u_in["value"].toDouble(), 20.0);
        QCOMPARE(u_in["state"].toString(), QString("replaced"));
        QCOMPARE(u_in["symbol"].toString(), QString("V_in"));
        QCOMPARE(u_in["typed"].toString(), QString("25"));
        QVERIFY(fields["u_led"]["typed"].isNull());  // left alone
        QCOMPARE(fields["f_mic3201"]["text"].toString(), QString("811 kHz"));
        QCOMPARE(fields["f_mic3201"]["unit"].toString(), QString("kHz"));
        // The full double, not the rounded text.
        QVERIFY(fields["r_sense_calc"]["value"].toDouble() == (0.215 + 0.18) / 2 / 0.7);
    }

    void jsonLinesForASweep() {
        const TCliRun run({"--sweep", "u_in=6:7:0.5", "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.Lines().size(), 3);
        // All three are exact in binary, so the comparison does not depend on how the points are
        // rounded.
        const double expected[] = {6, 6.5, 7};
        for (int i = 0; i < 3; ++i) {
            QJsonParseError error;
            // The parser reports an error for anything that follows the first document, so NoError
            // also shows that a line holds one whole object and nothing more.
            const QJsonObject point = QJsonDocument::fromJson(run.Lines()[i], &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(point["format_version"].toInt(), 1);  // each line a document of its own
            QCOMPARE(point["sweep"].toObject().keys(), QStringList{"u_in"});
            QCOMPARE(point["sweep"]["u_in"].toDouble(), expected[i]);
            QVERIFY(point["fields"].toObject().contains("T_b"));
        }
    }

    void csvHasAHeaderAndOneRowPerPoint() {
        // (2000 - 10) / 10 + 1 gives 200 points, and row i holds Lin = 10 + 10 * i: row 100 is
        // 1010 and row 199 is 2000.
        const TCliRun run({"--sweep", "Lin=10:2000:10"});  // csv by default for sweeps
        QCOMPARE(run.exitCode, 0);
        const TCsv csv = ReadCsv(run);
        QStringList header{"sweep_Lin"};
        // Three columns for each of the 16 names and a fourth for the six boxes, with the swept
        // column in front and two columns at the end: 1 + 48 + 6 + 2 = 57.
        for (const QString& name : kFieldNames) {
            header << name << name + "_value" << name + "_state";
            if (kFieldNames.indexOf(name) < 6) header << name + "_typed";
        }
        header << "messages" << "error";
        QCOMPARE(csv.header, header);
        QCOMPARE(csv.rows.size(), 200);
        // A comma left unquoted in some message would give its row an extra cell, so every row is
        // measured against the header.
        for (const QStringList& row : csv.rows) QCOMPARE(row.size(), header.size());
        // Lin 10: L is replaced and the frequency flagged; the message lines
        // hold a comma-free join, without the window's prompt line.
        QCOMPARE(csv.Cell(0, "sweep_Lin"), QString("10"));
        // The swept column keeps the point asked for, 10, while the box's own column shows the
        // value used in its place and the typed column repeats the 10.
        QCOMPARE(csv.Cell(0, "Lin"), QString("20.8"));
        QCOMPARE(csv.Cell(0, "Lin_state"), QString("replaced"));
        QCOMPARE(csv.Cell(0, "Lin_typed"), QString("10"));
        // The supply was neither given nor swept, so its typed cell is empty although the box has
        // a value.
        QCOMPARE(csv.Cell(0, "u_in_typed"), QString());
        QCOMPARE(csv.Cell(0, "f_mic3201"), QString("1130 kHz"));
        QCOMPARE(csv.Cell(0, "f_mic3201_state"), QString("flagged"));
        QCOMPARE(csv.Cell(0, "messages"),
                 QString("f_mic3201 must be < 1MHz (+15% is accepted for testing!)! | "
                         "Inductance calculated for 1.15MHz used."));
        QCOMPARE(csv.Cell(100, "messages"), QString());  // Lin 1010: nothing to say
        QCOMPARE(csv.Cell(199, "sweep_Lin"), QString("2000"));
        QCOMPARE(csv.Cell(199, "f_mic3201_state"), QString("flagged"));
    }

    // Each point of a sweep is a fresh design: its row equals the row of the
    // same design given on its own, whatever the points before it left.
    void sweepPointEqualsTheDesignOnItsOwn_data() {
        QTest::addColumn<QStringList>("fixed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("values");  // FROM, then each next point; STEP between
        QTest::addColumn<QString>("step");
        // The middle point needs no correction, whereas 5 is raised and 25 lowered; a value left
        // over from the first point would show in the second row.
        QTest::newRow("supply across both limits") << QStringList{} << "u_in" << QStringList{"5", "15", "25"} << "10";
        // With 1 A, -0.3 V ends in a division by zero while its neighbours compute. The third row
        // shows that the fault leaves nothing behind, neither an error text nor fields without a
        // value.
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
        // The range is put together from the first and last value, so the values in a data row
        // must be evenly spaced by its step, or the row count below will not fit.
        const TCliRun sweep(fixed + QStringList{"--sweep", box + "=" + values.first() + ":" + values.last() + ":" + step});
        const QList<QByteArray> rows = sweep.Lines();
        // One line for the header, then one for each point.
        QCOMPARE(rows.size(), 1 + values.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            const TCliRun alone(fixed + QStringList{"--" + box, values[i], "--format", "csv"});
            QCOMPARE(rows[1 + i], values[i].toUtf8() + "," + alone.Lines().at(1));
        }
    }

    void csvQuotesMessagesWithCommas() {
        const TCliRun run({"--u_led", "0", "--format", "csv"});
        QCOMPARE(run.exitCode, 0);
        // The raw output is searched for the opening quote, since the cells read back below no
        // longer show whether there was one.
        QVERIFY(run.out.contains("\"Are you really not driving any LEDs? | However, this can"));
        const TCsv csv = ReadCsv(run);
        QCOMPARE(csv.rows.size(), 1);
        // The comma after "However" must not split the cell: with the quotes understood, the row
        // is as long as the header.
        QCOMPARE(csv.rows[0].size(), csv.header.size());
        QCOMPARE(csv.Cell(0, "u_led_state"), QString("flagged"));  // kept at 0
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
        // In tenths the supply runs from 60 by 1 over 141 points and the current from 1 by 3 over
        // 4 points: 0.1, 0.4, 0.7 and 1.0. Together they make 564 rows.
        QTest::newRow("supply by 0.1, current by 0.3")
            << "u_in=6:20:0.1" << "i_led=0.1:1:0.3" << 60ll << 1ll << 141 << 1ll << 3ll << 4 << 1;
        // Counted in hundredths: 50, 49 and so on down to 20 are 31 points, and 25, 50, 75 are 3.
        // The step is written as -1e-2, so the exponent has to be read as an exact decimal as
        // well.
        QTest::newRow("downwards, with exponents")
            << "r_sense=0.5:0.2:-1e-2" << "u_f=0.25:0.75:0.25" << 50ll << -1ll << 31 << 25ll << 25ll
            << 3 << 2;
        // Here 3 * 0.1 computed in double gives 0.30000000000000004, which the exact comparison
        // would reject. The inner range has FROM equal to TO and so a single point, whatever its
        // STEP; its expected step is therefore 0.
        QTest::newRow("from zero: 3 * 0.1 is not 0.3 in double")
            << "u_f=0:1.5:0.1" << "i_led=0.7:0.7:1" << 0ll << 1ll << 16 << 7ll << 0ll << 1 << 1;
        // The points are 1, 1.3, 1.6 and 1.9; the next, 2.2, would lie beyond TO, and 2 itself is
        // not added as a point.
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
        // The name in front of '=' becomes the column name as it stands, so the data rows must use
        // the control's names: a range given as L= would be printed under sweep_Lin.
        const QString outerColumn = "sweep_" + outer.section('=', 0, 0);
        const QString innerColumn = "sweep_" + inner.section('=', 0, 0);
        for (int i = 0; i < outerCount; ++i) {
            for (int j = 0; j < innerCount; ++j) {
                // The inner range runs fastest. With 4 inner points, i = 2 and j = 3 give row 11,
                // which in the first data row must hold 6.2 V and 1.0 A.
                const int row = i * innerCount + j;
                // The point is worked out in whole units and turned into a double once, at the
                // end, so the expected value gathers no rounding error of its own.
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
        // Ten of these steps make slightly more than 1, so a strict comparison with TO would drop
        // the last point and leave 10 rows. The excess, about 5.6e-17, is far below the tolerance
        // of 1e-10.
        QCOMPARE(csv.rows.size(), 11);
        QCOMPARE(csv.Cell(10, "sweep_u_in"), QString("7"));
    }

    void faultedPointCarriesTheErrorAndTheSweepGoesOn() {
        const TCliRun run({"--i_led", "1", "--sweep", "u_in=-0.5:0:0.1"});
        // One faulted point is enough for exit code 1, though every row is still printed.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.isEmpty());  // the fault is in its row, not on stderr
        const TCsv csv = ReadCsv(run);
        QCOMPARE(csv.rows.size(), 6);
        for (int row = 0; row < 6; ++row) {
            // The column is compared as text, so this also needs the third point to be printed as
            // exactly -0.3; a drifted value would leave no row marked as faulted, and the
            // comparisons below would fail.
            const bool faulted = csv.Cell(row, "sweep_u_in") == "-0.3";
            QCOMPARE(csv.Cell(row, "error"),
                     faulted ? QString("Gleitkommadivision durch Null (floating-point division by zero)")
                             : QString());
            // A result the pass did not reach has neither text nor value.
            QCOMPARE(csv.Cell(row, "T_b").isEmpty(), faulted);
            // Comparing isEmpty() with the flag checks both ways: the faulted row must be empty
            // and the other five must not be.
            QCOMPARE(csv.Cell(row, "T_b_value").isEmpty(), faulted);
            QCOMPARE(csv.Cell(row, "T_b_state"), faulted ? QString("not computed") : QString("normal"));
        }
    }

    void singleDesignFaultGoesToStderr() {
        const TCliRun run({"--u_in", "1e308", "--format", "json"});
        QCOMPARE(run.exitCode, 1);
        // The json document still goes to stdout and carries the same fault text; the line on
        // stderr adds the program's name and where the fault arose.
        QCOMPARE(run.err, QByteArray("mic3201calc-cli: arithmetic error in the pass: Gleitkommaüberlauf "
                                     "(floating-point overflow)\n"));
        QCOMPARE(run.Json()["error"].toString(), QString("Gleitkommaüberlauf (floating-point overflow)"));
        // No stale start-up result passes for one of this design.
        const QJsonObject f = run.Json()["fields"].toObject()["f_mic3201"].toObject();
        // As with the "error" key, a null must be present: the field keeps all its keys and loses
        // only its content.
        QVERIFY(f["value"].isNull());
        QVERIFY(f["text"].isNull());
        QCOMPARE(f["state"].toString(), QString("not computed"));
        const TCliRun text({"--u_in", "1e308"});
        QVERIFY(text.out.contains("  f_mic3201     switching frequency                           - kHz  not computed\n"));
        // Cut at the heading, because four of the boxes read "not computed" after this fault too.
        // Below it the ten results are left, all of them behind the failing step.
        const QByteArray results = text.out.mid(text.out.indexOf("Results\n"));
        QCOMPARE(results.count("not computed\n"), 10);
    }

    // The table for people shows each field's text, unit and state as json does.
    void textTableShowsWhatJsonShows() {
        // A supply too low for the LED string, so that the table has a replaced box to show beside
        // the normal ones.
        const QStringList design{"--u_in", "7.1", "--i_led", "0.35", "--r_sense", "0.56"};
        const TCliRun text(design);
        const TCliRun json(design + QStringList{"--format", "json"});
        QCOMPARE(text.exitCode, 0);
        const QStringList lines = QString::fromUtf8(text.out).split('\n');
        const qsizetype messages = lines.indexOf("Messages");
        QVERIFY(messages > 0);
        // The lines from "Messages" on are cut off, so that a message cannot be taken for a row of
        // the table.
        const QStringList table = lines.mid(0, messages);
        const QJsonObject fields = json.Json()["fields"].toObject();
        for (const QString& name : kFieldNames) {
            const QJsonObject field = fields[name].toObject();
            // A result's text already ends in its unit, as in "811 kHz", while a box's text is the
            // bare number and the unit has to be added.
            const QString shown = field["kind"] == "box" ? field["text"].toString() + " " + field["unit"].toString()
                                                         : field["text"].toString();
            // The two blanks in front and the one behind match the whole symbol, so a symbol that
            // begins like another does not find two rows. The symbol goes into the pattern
            // unescaped and must hold no pattern characters.
            const QStringList row = table.filter(QRegularExpression("^  " + field["symbol"].toString() + " "));
            QCOMPARE(row.size(), 1);
            QVERIFY2(row[0].contains(" " + shown + " "), qPrintable(row[0]));
            QVERIFY2(row[0].contains(field["meaning"].toString()), qPrintable(row[0]));
            const QString state = field["state"].toString();
            // The state ends the row, except for a replaced box, where the typed and used values
            // follow it.
            QVERIFY2(row[0].endsWith(" " + state) || row[0].contains(" " + state + ": typed "), qPrintable(row[0]));
        }
        // The table keeps the window's prompt line after the lines json carries.
        const QJsonArray expected = json.Json()["messages"].toArray();
        // The messages come directly below their heading, in json's order and indented by two
        // blanks.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(lines[messages + 1 + i], "  " + expected[i].toString());
        QCOMPARE(lines[messages + 1 + expected.size()],
                 QString("  Enter your design parameters into the relevant boxes and continue using TAB ..."));
        // The supply typed, raised to what the LED string needs: both shown.
        QVERIFY(text.out.contains("  V_in  "));
        QVERIFY2(text.out.contains(" replaced: typed 7.1, used 7.62\n"), text.out.constData());
    }

    // Each check's finding in one word, the same in text, csv and json, and
    // the exit status with and without --strict.
    void statesInEveryFormat_data() {
        QTest::addColumn<QStringList>("design");
        // A design with any state other than normal exits with 3 under --strict, one that is
        // normal throughout with 0, and a fault gives 1 either way.
        QTest::addColumn<QStringList>("states");  // name=state; every other field normal
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("strictStatus");
        QTest::newRow("start-up") << QStringList{} << QStringList{} << 0 << 0;
        QTest::newRow("diode clamped on leaving")
            << QStringList{"--u_f", "3"} << QStringList{"u_f=replaced"} << 0 << 3;
        // The supply raised to 20.93 V after L_1MHz was proposed from 12 V.
        QTest::newRow("LED voltage clamped, supply out of range")
            << QStringList{"--u_led", "25"} << QStringList{"u_led=replaced", "u_in=out of range", "L_calc=stale"} << 0 << 3;
        QTest::newRow("no LEDs: kept, flagged") << QStringList{"--u_led", "0"} << QStringList{"u_led=flagged"} << 0 << 3;
        // A bare number is taken in the box's unit, µH, so 4.7e-5 is far too small there; the next
        // row gives the same inductance with a prefix and passes unchanged.
        QTest::newRow("inductance in henries: replaced")
            << QStringList{"--Lin", "4.7e-5"} << QStringList{"Lin=replaced"} << 0 << 3;
        QTest::newRow("the same in henries with a prefix: fine")
            << QStringList{"--L", "47u"} << QStringList{} << 0 << 0;
        QTest::newRow("1049 kHz: L kept and flagged")
            << QStringList{"--u_led", "9.6", "--Lin", "22", "--u_in", "14"}
            << QStringList{"Lin=flagged", "f_mic3201=flagged"} << 0 << 3;
        QTest::newRow("supply raised, then a later box left")
            << QStringList{"--u_in", "5", "--Lin", "33"} << QStringList{"u_in=replaced"} << 0 << 3;
        QTest::newRow("no current: 1 mA, and all that follows from it")
            << QStringList{"--i_led", "0"}
            << QStringList{"i_led=replaced", "r_sense=replaced", "Lin=replaced", "f_mic3201=flagged"} << 0 << 3;
        QTest::newRow("ideal diode") << QStringList{"--u_f", "0"} << QStringList{"u_f=replaced"} << 0 << 3;
        QTest::newRow("sense resistor 0") << QStringList{"--r_sense", "0"} << QStringList{"r_sense=replaced"} << 0 << 3;
        QTest::newRow("below 15 kHz: L replaced")
            << QStringList{"--Lin", "2000"} << QStringList{"Lin=replaced", "f_mic3201=flagged"} << 0 << 3;
        // Two corrections in turn: -5 becomes 1, and the frequency check then replaces the 1, so
        // the state is the same as after a single replacement.
        QTest::newRow("negative L clamped to 1, then replaced")
            << QStringList{"--Lin", "-5"} << QStringList{"Lin=replaced", "f_mic3201=flagged"} << 0 << 3;
        // A pass that fails at the inductance proposal reaches only the LED and diode boxes.
        const QStringList stoppedAtTheSupply{
            "u_in=not computed", "i_led=not computed", "r_sense=not computed", "Lin=not computed",
            "r_sense_calc=not computed", "L_calc=not computed", "f_mic3201=not computed",
            "t_pwm=not computed", "i_led_pp=not computed", "i_sense_peak=not computed",
            "i_led_real=not computed", "PWM_duty=not computed", "T_a=not computed", "T_b=not computed"};
        // The exit status stays 1 with --strict: a fault takes precedence over the 3 for fields
        // that are not normal, although many here are not.
        QTest::newRow("zero divisor after a good pass")
            << QStringList{"--i_led", "1", "--u_in", "-0.3"}
            << stoppedAtTheSupply
            << 1 << 1;
        QTest::newRow("overflow: nothing after it computed")
            << QStringList{"--u_in", "1e308"}
            << stoppedAtTheSupply
            << 1 << 1;
    }
    void statesInEveryFormat() {
        QFETCH(QStringList, design);
        QFETCH(QStringList, states);
        QFETCH(int, status);
        QFETCH(int, strictStatus);
        QMap<QString, QString> expected;
        for (const QString& name : kFieldNames) expected[name] = "normal";
        // The listed states overwrite the "normal" set above. Names must be spelled as in
        // kFieldNames, as the loop below looks up only those and would pass over any other.
        for (const QString& pair : states) expected[pair.section('=', 0, 0)] = pair.section('=', 1);

        const TCliRun json(design + QStringList{"--format", "json"});
        const TCliRun csvRun(design + QStringList{"--format", "csv"});
        const TCliRun text(design);
        const TCsv csv = ReadCsv(csvRun);
        QStringList lines = QString::fromUtf8(text.out).split('\n');
        lines = lines.mid(0, lines.indexOf("Messages"));
        const QJsonObject fields = json.Json()["fields"].toObject();
        for (const QString& name : kFieldNames) {
            const QJsonObject field = fields[name].toObject();
            QCOMPARE(field["state"].toString(), expected[name]);
            QCOMPARE(csv.Cell(0, name + "_state"), expected[name]);
            const QStringList row = lines.filter(QRegularExpression("^  " + field["symbol"].toString() + " "));
            QCOMPARE(row.size(), 1);
            // Anchored at the end of the row, so the state must be its last word or be followed by
            // one of the two known additions: what was typed for a replaced box, or the supply
            // behind a stale L_calc.
            QVERIFY2(row[0].contains(QRegularExpression(" " + expected[name] + "(: typed .*|: from V_in as typed, .*)?$")),
                     qPrintable(row[0]));
        }
        // The format must not change the exit status, so all three runs are held to the same one.
        for (const TCliRun* run : {&json, &csvRun, &text}) QCOMPARE(run->exitCode, status);
        const TCliRun strict(design + QStringList{"--strict"});
        QCOMPARE(strict.exitCode, strictStatus);
        QCOMPARE(strict.out, text.out);  // the full output first
    }

    void strictSweepCountsAnyRow() {
        QCOMPARE(TCliRun({"--sweep", "u_in=10:14:1", "--strict"}).exitCode, 0);
        const TCliRun flagged({"--sweep", "u_in=5:14:1", "--strict"});  // 5 V is raised to 6
        // The first point alone causes the 3; the nine good rows after it do not clear it, and all
        // ten are still printed.
        QCOMPARE(flagged.exitCode, 3);
        QCOMPARE(ReadCsv(flagged).rows.size(), 10);
        QCOMPARE(TCliRun({"--sweep", "u_in=5:14:1"}).exitCode, 0);
    }

    // What a user reads beside a replaced box, and what csv and json carry.
    void typedBesideUsed() {
        // Two boxes in one run: the diode's line gives a reason in brackets, the inductance's line
        // does not. The typed text is repeated as it was entered, 4.7e-5, and not reformatted.
        const TCliRun text({"--u_f", "3", "--Lin", "4.7e-5"});
        QVERIFY2(text.out.contains("  U_f  ") &&
                     text.out.contains(" replaced: typed 3, used 0.70 (above 2 V the diode drop becomes 0.7 V)\n"),
                 text.out.constData());
        QVERIFY2(text.out.contains(" replaced: typed 4.7e-5, used 23.7\n"), text.out.constData());
        const TCliRun twice({"--Lin", "-5"});
        QVERIFY2(twice.out.contains(" replaced: typed -5, used 20.8 (a negative inductance becomes 1 µH, "
                                    "then a check replaced that)\n"),
                 twice.out.constData());
        // "typed" keeps the prefix as entered while "value" is in the box's unit, µH: 47u becomes
        // 47.
        const QJsonObject lin = TCliRun({"--L", "47u", "--format", "json"}).Json()["fields"].toObject()["Lin"].toObject();
        QCOMPARE(lin["typed"].toString(), QString("47u"));
        QCOMPARE(lin["value"].toDouble(), 47.0);
        QCOMPARE(lin["state"].toString(), QString("normal"));
    }

    // The window's symbols and plain words reach the same box as the
    // control's names, in options, sweeps and plots.
    void namesAndUnitsReachTheSameDesign() {
        const TCliRun plain({"--u_led", "9.6", "--i_led", "0.7", "--r_sense", "0.28", "--Lin", "47",
                             "--u_in", "12", "--format", "json"});
        // The same five values with units and prefixes; in 0R28 the R stands in place of the
        // decimal point, giving 0.28.
        const TCliRun engineer({"--V_led_total", "9.6V", "--current", "700mA", "--R_sense", "0R28",
                                "--inductance", "47uH", "--supply", "12V", "--format", "json"});
        QCOMPARE(engineer.exitCode, 0);
        // All sixteen fields are compared, so the results must agree as well as the boxes. Json
        // values are compared without tolerance: 700mA must end up as the very double that 0.7
        // gives.
        for (const QString& name : kFieldNames) {
            QCOMPARE(engineer.Json()["fields"][name]["value"], plain.Json()["fields"][name]["value"]);
            QCOMPARE(engineer.Json()["fields"][name]["text"], plain.Json()["fields"][name]["text"]);
        }
        // The prefix may stand on FROM, TO and STEP alike, and the column is named after the
        // control even if the range uses another of its names.
        const TCliRun sweep({"--sweep", "L=10u:30u:10u"});
        const TCsv csv = ReadCsv(sweep);
        QCOMPARE(csv.header.first(), QString("sweep_Lin"));
        QCOMPARE(csv.rows.size(), 3);
        QCOMPARE(csv.Cell(1, "sweep_Lin"), QString("20"));  // in the box's unit, µH
    }

    void helpListsEveryNameAndResult() {
        const QString help = QString::fromUtf8(TCliRun({"--help"}).out);
        // "--L," includes its comma because "--L" alone would also be found inside "--Lin".
        for (const char* name : {"--V_in", "--supply", "--L,", "--inductance", "T_r", "L_1MHz", "Duty_cycle",
                                    "I_led_actual", "--strict", "--y-range MIN:MAX", "--log-y", "p n u µ m k M"})
            QVERIFY2(help.contains(name), qPrintable(name));
        // Counted after decoding from UTF-8, so that µ takes one place and not its two bytes.
        for (const QString& line : help.split('\n')) QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void helpAndVersion() {
        const TCliRun help({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Usage: mic3201calc-cli"));
        // Help that was asked for belongs on stdout, with nothing on stderr.
        QVERIFY(help.err.isEmpty());
        const TCliRun version({"--version"});
        QCOMPARE(version.exitCode, 0);
        // GNU form: name, package and version, then copyright and licence.
        const QList<QByteArray> lines = version.out.split('\n');
        // MIC_VERSION is joined to the text by the compiler, so it has to be defined as a string
        // literal.
        QCOMPARE(lines[0], QByteArray("mic3201calc-cli (mic3201calc) " MIC_VERSION));
        QVERIFY(lines[1].startsWith("Copyright (C) "));
        QVERIFY(lines[2].startsWith("License MIT"));
    }
};

// Supplies main(), which runs the slots above. The include after it brings in the meta-object code
// that a Q_OBJECT class defined in a .cpp file needs; without it the test does not link.
QTEST_MAIN(CliOutput)
#include "cli_output_test.moc"
