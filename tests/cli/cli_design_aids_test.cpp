// mic3201calc-cli --parts: the design aids in json, csv and text, each
// suggestion equal to giving its value on the command line, and "not
// computed" after an arithmetic error.
#include <QJsonArray>
#include <QtTest>

#include "cli_process.h"
#include "csv_cells.h"

namespace {

// Runs the command-line program through TCliRun and compares what it prints with fixed
// expectations or with what further runs of it print. Json is read by key, csv through CsvRow,
// which turns one line into a map from column name to cell, and text by searching for exact
// fragments. The slots share no state but the two constant name lists, so they can run alone or in
// any order. The expected figures belong to particular designs: a change in a default or in
// rounding shows up here as a changed string.
const QStringList kStressParts = {"diode", "inductor", "input_capacitor", "led", "sense_resistor", "switch"};
// Each name stands for two csv columns, the shown text and the full number under the name with
// "_value" added. The tests look the names up one by one, so their order here does not matter.
const QStringList kStressColumns = {
    "inductor_peak_current", "inductor_rms_current", "sense_resistor_power",
    "sense_resistor_rating", "diode_average_current", "diode_reverse_voltage", "diode_loss",
    "switch_rms_current", "switch_loss", "led_power", "efficiency_estimate",
    "diode_reverse_rating", "input_capacitor_rms_current"};

// Takes its list by value, so the caller's stays as it is. The sort is case sensitive with
// capitals first, and expected lists must be written that way: "Lin" before "r_sense".
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// A figure as the fields have it: text, full value, unit.
void VerifyFigure(const QJsonValue& figure, const QString& unit) {
    // A failing check returns from this helper alone: the test is recorded as failed, but the
    // calling slot goes on with its next line.
    const QJsonObject f = figure.toObject();
    QCOMPARE(Sorted(f.keys()), QStringList({"text", "unit", "value"}));
    QCOMPARE(f["unit"].toString(), unit);
    QVERIFY(f["value"].isDouble());
    // The unit is part of the shown text as well as a key of its own: "0.768 A" must end with "A".
    QVERIFY2(f["text"].toString().endsWith(unit), qPrintable(f["text"].toString()));
}

QMap<QString, QString> CsvRow(const TCliRun& run, int row = 1) {
    const QList<QByteArray> lines = run.Lines();
    const QStringList header = CsvCells(QString::fromUtf8(lines[0]));
    const QStringList cells = CsvCells(QString::fromUtf8(lines[row]));
    QMap<QString, QString> byName;
    // Stops at the shorter of the two lines, so a row with too few cells is not read past its end.
    // The tests compare the cell counts themselves where these matter.
    for (qsizetype i = 0; i < header.size() && i < cells.size(); ++i) byName[header[i]] = cells[i];
    return byName;
}

}  // namespace

// Each private slot is one test, except those ending in _data, which Qt Test calls first to fill
// the rows for the slot of the same name.
class CliDesignAids : public QObject {
    Q_OBJECT

private slots:
    void jsonNestsTheAidsWithTextValueAndUnit() {
        const TCliRun run({"--parts", "--format", "json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject parts = run.Json()["parts"].toObject();
        QCOMPARE(Sorted(parts.keys()), QStringList({"not_computed", "part_stress", "standard_values"}));
        // isNull() is false for a missing key, so the key has to be there with an explicit null
        // when the aids were computed.
        QVERIFY(parts["not_computed"].isNull());

        const QJsonObject stress = parts["part_stress"].toObject();
        // kStressParts is compared as a whole and must stay in sorted order; a part added to the
        // output has to be added there too.
        QCOMPARE(Sorted(stress.keys()), kStressParts);
        QCOMPARE(Sorted(stress["inductor"].toObject().keys()), QStringList({"peak_current", "rms_current"}));
        QCOMPARE(Sorted(stress["diode"].toObject().keys()),
                 QStringList({"average_current", "loss", "reverse_rating", "reverse_voltage"}));
        VerifyFigure(stress["inductor"]["peak_current"], "A");
        VerifyFigure(stress["sense_resistor"]["rating"], "W");
        VerifyFigure(stress["led"]["efficiency_estimate"], "%");
        QCOMPARE(stress["inductor"]["peak_current"]["text"].toString(), QString("0.768 A"));
        QCOMPARE(stress["diode"]["reverse_voltage"]["value"].toDouble(), 12.0);
        QCOMPARE(stress["diode"]["reverse_rating"]["text"].toString(), QString("20 V"));
        QCOMPARE(stress["sense_resistor"]["rating"]["text"].toString(), QString("0.5 W"));
        VerifyFigure(stress["input_capacitor"]["rms_current"], "A");

        const QJsonObject standard = parts["standard_values"].toObject();
        QCOMPARE(Sorted(standard.keys()), QStringList({"Lin", "r_sense"}));
        const QJsonArray resistors = standard["r_sense"].toArray();
        QCOMPARE(resistors.size(), 4);
        const QJsonObject first = resistors[0].toObject();
        QCOMPARE(Sorted(first.keys()), QStringList({"figures", "series", "side", "states", "typed", "value"}));
        QCOMPARE(first["series"].toString(), QString("E24"));
        QCOMPARE(first["value"].toDouble(), 0.27);
        QCOMPARE(Sorted(first["figures"].toObject().keys()),
                 QStringList({"deviation", "f_mic3201", "i_led_real", "r_sense"}));
        VerifyFigure(first["figures"]["deviation"], "%");
        // 33 and 68 µH are in E6 and E12: each once, naming both.
        const QJsonArray inductors = standard["Lin"].toArray();
        QCOMPARE(inductors.size(), 8);
        QCOMPARE(inductors[1]["series"].toString(), QString("E6, E12"));
        QCOMPARE(inductors[1]["value"].toDouble(), 33.0);

        // The same table as the page shows it, beside.
        const QJsonObject table = run.Json()["parts_table"].toObject();
        QVERIFY(table["notComputed"].isNull());
        const QJsonArray sections = table["sections"].toArray();
        QCOMPARE(sections.size(), 3);
        // The second section lists the inductors, one row for each json suggestion and in the same
        // order: row 1 shows the 33.0 µH that inductors[1] holds.
        QCOMPARE(sections[1]["rows"].toArray().size(), inductors.size());
        QCOMPARE(sections[1]["rows"][1]["cells"][2]["shown"].toString(), QString("33.0 µH"));
    }

    // Each suggestion shows what the program shows with that value given.
    void suggestionsEqualGivingTheirValue_data() {
        // The arguments go in front of every run made for the row, so the suggestions and the runs
        // they are compared with start from the same design.
        QTest::addColumn<QStringList>("design");
        QTest::newRow("default") << QStringList{};
        QTest::newRow("three white LEDs") << QStringList{"--u_led", "9.6"};
        QTest::newRow("1 mA") << QStringList{"--i_led", "0"};
    }
    // Makes one run for the suggestions, one for the design as it stands, and one more for each
    // suggestion with its value given. For the default design, with 4 resistors and 8 inductors,
    // that is 14 runs.
    void suggestionsEqualGivingTheirValue() {
        QFETCH(QStringList, design);
        const TCliRun run(design + QStringList{"--parts", "--format", "json"});
        const QJsonObject standard = run.Json()["parts"].toObject()["standard_values"].toObject();
        const QJsonObject base = TCliRun(design + QStringList{"--format", "json"}).Json()["fields"].toObject();
        for (const QString box : {"r_sense", "Lin"}) {
            for (const QJsonValue suggestion : standard[box].toArray()) {
                // The typed string is passed on unchanged, so the comparison does not depend on
                // how this test would format the number.
                const QString typed = suggestion["typed"].toString();
                const TCliRun alone(design + QStringList{"--" + box, typed, "--format", "json"});
                const QJsonObject fields = alone.Json()["fields"].toObject();
                const QJsonObject figures = suggestion["figures"].toObject();
                for (const QString& name : figures.keys()) {
                    // The deviation belongs to the suggestion and has no counterpart among the
                    // design's fields.
                    if (name == "deviation") continue;
                    QCOMPARE(figures[name]["text"], fields[name]["text"]);
                    QCOMPARE(figures[name]["value"], fields[name]["value"]);
                }
                // Goes through the fields of the run, not the listed states, so a state the
                // suggestion leaves out is noticed too.
                for (const QString& name : fields.keys()) {
                    const QString state = fields[name]["state"].toString();
                    const QJsonValue listed = suggestion["states"][name];
                    // A box the design's passes replaced stays replaced in
                    // the command line's report; the suggestion starts from
                    // the replaced value.
                    const bool replacedByTheDesign = base[name]["state"] == "replaced";
                    // A listed "replaced" is not let through here: it goes on to the comparison
                    // below, where it equals the run's state.
                    if (state == "replaced" && replacedByTheDesign &&
                        (listed.isUndefined() || listed.toString() == "flagged"))
                        continue;
                    // The suggestion lists no state for a normal box, so a missing entry counts as
                    // "normal".
                    QCOMPARE(listed.isUndefined() ? QString("normal") : listed.toString(), state);
                }
            }
        }
    }

    void csvColumnsForOneDesignAndForASweep() {
        const TCliRun one({"--parts", "--format", "csv", "--u_led", "9.6"});
        QCOMPARE(one.exitCode, 0);
        // CsvRow would silently drop surplus cells, so the counts are compared before it is used.
        QCOMPARE(CsvCells(one.Lines()[1]).size(), CsvCells(one.Lines()[0]).size());
        const QMap<QString, QString> cells = CsvRow(one);
        QCOMPARE(cells["parts_not_computed"], QString());
        for (const QString& name : kStressColumns) {
            QVERIFY2(cells.contains(name) && cells.contains(name + "_value"), qPrintable(name));
            QVERIFY(!cells[name + "_value"].isEmpty());
        }
        QCOMPARE(cells["efficiency_estimate"], QString("95.3 %"));
        QCOMPARE(cells["r_sense_E96_above"], QString("0.287"));
        QCOMPARE(cells["r_sense_E96_above_deviation"], QString("-1.7 %"));
        // The number counts steps away from the design's value within one series. In E6 the values
        // below are 33, 22 and 15, so 15.0 is below3; in E12 39 comes before 33, which makes 33.0
        // below1 in E6 but below2 in E12.
        QCOMPARE(cells["Lin_E6_below3"], QString("15.0"));
        QCOMPARE(cells["Lin_E6_below3_f_mic3201"], QString("892 kHz"));
        QCOMPARE(cells["Lin_E6_below3_states"], QString("normal"));
        // A value in both series fills its slot in each.
        QCOMPARE(cells["Lin_E6_below1"], QString("33.0"));
        QCOMPARE(cells["Lin_E12_below2"], QString("33.0"));
        // Columns added since come after the standard values' slots: the
        // columns before keep their places.
        const QStringList header = CsvCells(one.Lines()[0]);
        // Whoever reads the csv by position relies on this: a new column goes at the very end, and
        // this list changes with it.
        QCOMPARE(header.mid(header.size() - 4),
                 QStringList({"diode_reverse_rating", "diode_reverse_rating_value", "input_capacitor_rms_current",
                              "input_capacitor_rms_current_value"}));
        QCOMPARE(header.indexOf("r_sense_E24_below"), header.indexOf("efficiency_estimate_value") + 1);

        const TCliRun sweep({"--parts", "--sweep", "u_in=10:12:1"});
        QCOMPARE(sweep.exitCode, 0);
        // The header and one row each for 10, 11 and 12 V. The diode's reverse voltage follows the
        // supply, 10.00 V in the first row and 12.00 V in the third.
        QCOMPARE(sweep.Lines().size(), 4);
        QCOMPARE(CsvCells(sweep.Lines()[3]).size(), CsvCells(sweep.Lines()[0]).size());
        const QMap<QString, QString> row = CsvRow(sweep, 1);
        QCOMPARE(row["diode_reverse_voltage"], QString("10.00 V"));
        QVERIFY(!row.contains("r_sense_E24_below"));  // standard values only in json
        QCOMPARE(CsvRow(sweep, 3)["diode_reverse_voltage"], QString("12.00 V"));

        const TCliRun json({"--parts", "--sweep", "u_in=10:12:1", "--format", "json"});
        // A sweep in json is one object a line with no header, so each line is parsed by itself.
        for (const QByteArray& line : json.Lines()) {
            const QJsonObject parts = QJsonDocument::fromJson(line).object()["parts"].toObject();
            QCOMPARE(parts["standard_values"]["r_sense"].toArray().size(), 4);
        }
    }

    void notComputedAfterAnArithmeticError() {
        // 1e308 is still a valid double, the largest being about 1.8e308, so the value is accepted
        // as input and the error arises in the calculation. The exit status is 1, yet the output
        // is complete and carries the reason.
        const TCliRun json({"--parts", "--u_in", "1e308", "--format", "json"});
        QCOMPARE(json.exitCode, 1);
        const QJsonObject parts = json.Json()["parts"].toObject();
        QCOMPARE(parts["not_computed"].toString(),
                 QString("not computed: the pass stopped on an arithmetic error"));
        QVERIFY(parts["standard_values"].isNull());
        QVERIFY(parts["part_stress"].isNull());

        // The csv keeps its row: the reason stands in a column of its own, in the same words as in
        // json, and the figures' cells are empty.
        const QMap<QString, QString> cells = CsvRow(TCliRun({"--parts", "--u_in", "1e308", "--format", "csv"}));
        QCOMPARE(cells["parts_not_computed"], parts["not_computed"].toString());
        QCOMPARE(cells["inductor_peak_current_value"], QString());
        QCOMPARE(cells["r_sense_E24_below"], QString());

        const TCliRun text({"--parts", "--u_in", "1e308"});
        const QString out = QString::fromUtf8(text.out);
        // Both headings stay in the text, each with the reason in place of its table.
        QVERIFY(out.contains("Standard values\n  not computed: the pass stopped on an arithmetic error\n"));
        QVERIFY(out.contains("Part stress\n  not computed:"));
    }

    void textSectionsForTheThreeLedDesign() {
        const TCliRun run({"--parts", "--u_led", "9.6"});
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY(out.indexOf("Messages\n") < out.indexOf("Standard values\n"));
        QVERIFY(out.indexOf("Standard values\n") < out.indexOf("Part stress"));
        // The padding is part of the match, so a changed column width fails here even if the
        // figures are right. The figures agree with the csv test of the same design: 0.287, -1.7
        // %, 892 kHz and 95.3 %.
        QVERIFY(out.contains("    E96     above  0.287 Ohm  0.688 A       -1.7 %     292 kHz    normal\n"));
        QVERIFY(out.contains("    E6       below  15.0 µH   892 kHz    1.1 µs"));
        QVERIFY(out.contains("Part stress\n  First order, ideal parts\n    figure  "));
        QVERIFY(out.contains("    efficiency_estimate          efficiency estimate from conduction losses only"));
        QVERIFY(out.contains(" 95.3 %\n"));
        QVERIFY(out.contains("  0.5 W\n"));
        // Without --parts nothing of it.
        QVERIFY(!QString::fromUtf8(TCliRun({"--u_led", "9.6"}).out).contains("Standard values"));
    }
};

// Supplies main(). The moc file has to be included after the class because Q_OBJECT is used in a
// source file, not in a header.
QTEST_MAIN(CliDesignAids)
#include "cli_design_aids_test.moc"
