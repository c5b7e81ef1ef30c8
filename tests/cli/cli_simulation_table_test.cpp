// mic3201calc-cli --simulate on a table of designs across the calculator's
// range: ngspice's figures against the calculator's, ideal and with a 100 ns
// loop delay. Prints the whole table for the record.
#include <QJsonArray>
#include <QtTest>

#include "cli_process.h"

namespace {

// Limits, percent. With the smallest loop delay the simulated ripple is a
// little wider than the ideal one (the switch acts on the time step after a
// threshold, up to 1/200 of a ramp late, and the delay adds as much), and
// the frequency a little lower; the average and the duty cycle barely move.
constexpr double kCurrentLimit = 2, kRippleLimit = 2, kFrequencyLimit = 3, kDutyLimit = 3;
// With a 100 ns delay against the first-order figures. Where the delay is
// longer than the shorter ideal ramp the ripple grows severalfold; the sense
// voltage then swings well away from the mean threshold voltage the slopes
// assume, and the first-order frequency is off by up to 6 %.
constexpr double kDelayedLimit = 3, kLongDelayLimit = 6;

struct TFigures {
    QString name;
    double calculated, simulated, difference;
};

QList<TFigures> Simulate(const QStringList& design, const QStringList& extra, QByteArray& err) {
    const TCliRun run(design + QStringList{"--simulate", "--format", "json"} + extra);
    err = run.err;
    QList<TFigures> rows;
    if (run.exitCode != 0) return rows;
    const bool delayed = !extra.isEmpty();
    for (const QJsonValue& row : run.Json()["rows"].toArray()) {
        const QJsonObject r = row.toObject();
        rows.append({r["name"].toString(), r[delayed ? "delayed" : "calculated"].toDouble(),
                     r["simulated"].toDouble(), r["difference_percent"].toDouble()});
    }
    return rows;
}

QString Cells(const QList<TFigures>& rows) {
    QStringList cells;
    for (const TFigures& f : rows)
        cells << QString("%1 / %2 (%3%4 %)")
                     .arg(f.calculated, 0, 'g', 5)
                     .arg(f.simulated, 0, 'g', 5)
                     .arg(f.difference >= 0 ? "+" : "")
                     .arg(f.difference, 0, 'f', 2);
    return cells.join(" | ");
}

}  // namespace

class CliSimulationTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TCliRun probe({"--simulate"});
        if (probe.err.contains("ngspice not found"))
            QFAIL("ngspice is not installed: scripts/install-deps.sh installs it");
        qInfo("| design | I_led_actual | I_led_pp | f_mic3201 | PWM_duty | (calculated / simulated (difference))");
    }

    void agreesWithNgspice_data() {
        QTest::addColumn<QStringList>("design");
        QTest::addColumn<double>("delayedLimit");
        const auto row = [](const char* name, QStringList design, double limit = kDelayedLimit) {
            QTest::newRow(name) << design << limit;
        };
        row("default: 12 V, 6.8 V, 0.7 A, 47 uH", {});
        row("6 V supply, one LED, 350 mA, 1.1 MHz",
            {"--u_in", "6", "--u_led", "3.2", "--i_led", "0.35", "--r_sense", "0.56", "--Lin", "22"});
        row("20 V supply, 16 V string, 1 A",
            {"--u_in", "20", "--u_led", "16", "--i_led", "1", "--r_sense", "0.2", "--Lin", "33"});
        row("1 mA", {"--i_led", "1m", "--r_sense", "200", "--Lin", "22m"});
        row("about 20 kHz", {"--Lin", "1m"});
        row("about 1 MHz (1.13 MHz)",
            {"--u_in", "15", "--u_led", "9.6", "--i_led", "0.35", "--r_sense", "0.56", "--Lin", "33"});
        row("near the minimum supply (10.5 V for 10.42 V)",
            {"--u_led", "9.6", "--i_led", "0.35", "--r_sense", "0.56", "--u_in", "10.5", "--Lin", "68"});
        row("empty LED string, 12 V", {"--u_led", "0", "--Lin", "10"});
        row("empty LED string, 20 V, duty 2.5 %", {"--u_led", "0", "--u_in", "20", "--u_f", "0.3", "--Lin", "10"},
            kLongDelayLimit);
        row("ideal diode, 10 mV", {"--u_f", "0.01"});
        row("2 V diode, 15 V", {"--u_f", "2", "--u_in", "15"});
        row("100 mA, 15 V, 9.6 V", {"--u_in", "15", "--u_led", "9.6", "--i_led", "0.1", "--r_sense", "2", "--Lin", "150"});
        row("1 A from 8 V, one LED", {"--u_in", "8", "--u_led", "3.5", "--i_led", "1", "--r_sense", "0.2", "--Lin", "10"});
        row("20 V, 19.2 V string, duty 97 %",
            {"--u_in", "20", "--u_led", "19.2", "--i_led", "0.1", "--r_sense", "2", "--Lin", "100"}, kLongDelayLimit);
    }

    void agreesWithNgspice() {
        QFETCH(QStringList, design);
        QFETCH(double, delayedLimit);
        QByteArray err;
        const QList<TFigures> ideal = Simulate(design, {}, err);
        QVERIFY2(ideal.size() == 4, err.constData());
        const QList<TFigures> delayed = Simulate(design, {"--delay", "100n"}, err);
        QVERIFY2(delayed.size() == 4, err.constData());
        qInfo("ideal: | %s |", qPrintable(Cells(ideal)));
        qInfo("100 ns: | %s |", qPrintable(Cells(delayed)));

        const double limits[] = {kCurrentLimit, kRippleLimit, kFrequencyLimit, kDutyLimit};
        const char* names[] = {"I_led_actual", "I_led_pp", "f_mic3201", "PWM_duty"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(ideal[i].name, QString(names[i]));
            QVERIFY2(qAbs(ideal[i].difference) <= limits[i],
                     qPrintable(QString("%1 ideal: %2 %").arg(names[i]).arg(ideal[i].difference)));
            // The difference is the simulated figure's, not a copy of a limit.
            QVERIFY(qAbs(ideal[i].simulated / ideal[i].calculated - 1 - ideal[i].difference / 100) < 1e-9);
            QVERIFY2(qAbs(delayed[i].difference) <= delayedLimit,
                     qPrintable(QString("%1 with 100 ns: %2 %").arg(names[i]).arg(delayed[i].difference)));
        }
    }
};

QTEST_GUILESS_MAIN(CliSimulationTable)
#include "cli_simulation_table_test.moc"
