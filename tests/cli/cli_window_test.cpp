// The same designs through mic3201calc-cli and through the window, typed
// into the same boxes in the same order: every text, state and message line,
// and the error box, must be the same. The command line tells in words what
// the window's one colour stands for (fuchsia: replaced or flagged) and what
// it hides (a box given another value on leaving it, a result a failed pass
// did not reach).
#include <QJsonArray>
#include <QtTest>
#include <memory>

#include "application.h"
#include "cli_process.h"
#include "colors.h"
#include "fields.h"
#include "support/error_box_closer.h"
#include "window_fixture.h"

namespace {

// The window's tab order from the start-up focus; u_f is reached by a click.
const TField kTabOrder[] = {TField::u_led, TField::i_led, TField::r_sense,
                            TField::u_in,  TField::Lin,   TField::u_f};

QString Name(TField field) { return QString::fromUtf8(FieldName(field).data(), FieldName(field).size()); }

// The command line's states a field of this colour may have.
QStringList StatesOfColour(const QWidget* widget) {
    const QColor colour = colors::Background(widget);
    if (colour == colors::clRed()) return {QStringLiteral("out of range")};
    if (colour == colors::clFuchsia()) return {QStringLiteral("replaced"), QStringLiteral("flagged")};
    return {QStringLiteral("normal")};
}

// Typed as a user types, key by key. A minus typed first would empty the
// box (a lone sign is no number), so the user types the digits and then
// puts the sign in front of them.
void TypeSigned(QLineEdit* box, const QString& text) {
    if (!text.startsWith('-')) return TypeOver(box, text);
    TypeOver(box, text.mid(1));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, QStringLiteral("-"));
}

}  // namespace

class CliAgainstWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { application::Initialise(*qApp); }

    void sameDesign_data() {
        QTest::addColumn<QStringList>("args");  // --box text pairs
        QTest::newRow("nothing typed: Enter in u_led") << QStringList{};
        QTest::newRow("supply 15 V") << QStringList{"--u_in", "15"};
        QTest::newRow("no LEDs") << QStringList{"--u_led", "0"};
        QTest::newRow("LED voltage clamped to 20 on leaving") << QStringList{"--u_led", "25"};
        QTest::newRow("ideal diode") << QStringList{"--u_f", "0"};
        QTest::newRow("diode above 2 V becomes 0.7") << QStringList{"--u_f", "2.5"};
        QTest::newRow("no LED current") << QStringList{"--i_led", "0"};
        QTest::newRow("LED current above 1 A") << QStringList{"--i_led", "1.5"};
        QTest::newRow("sense resistor 0") << QStringList{"--r_sense", "0"};
        QTest::newRow("sense resistor 15 % off") << QStringList{"--r_sense", "0.5"};
        QTest::newRow("supply below 6 V") << QStringList{"--u_in", "5"};
        QTest::newRow("supply above 20 V") << QStringList{"--u_in", "25"};
        QTest::newRow("supply below the LED string, L set to 0.1")
            << QStringList{"--u_in", "7.1", "--i_led", "0.35", "--r_sense", "0.56"};
        QTest::newRow("reduce V_led")
            << QStringList{"--u_in", "25", "--u_led", "19.6", "--i_led", "0.35", "--r_sense", "0.56"};
        QTest::newRow("frequency above 1150 kHz") << QStringList{"--Lin", "10"};
        QTest::newRow("frequency above 1000 kHz") << QStringList{"--Lin", "22"};
        QTest::newRow("frequency below 15 kHz") << QStringList{"--Lin", "2000"};
        QTest::newRow("inductance 0") << QStringList{"--Lin", "0"};
        QTest::newRow("inductance above 99999") << QStringList{"--Lin", "150000"};
        QTest::newRow("negative inductance becomes 1") << QStringList{"--Lin", "-5"};
        QTest::newRow("all six boxes, given out of order")
            << QStringList{"--u_f", "0.45", "--Lin", "68", "--r_sense", "0.4",
                           "--u_in", "14", "--i_led", "0.5", "--u_led", "9.6"};
        QTest::newRow("fault: zero divisor") << QStringList{"--i_led", "1", "--u_in", "-0.3"};
        QTest::newRow("fault: overflow") << QStringList{"--u_in", "1e308"};
        QTest::newRow("fault, then a box left after it")
            << QStringList{"--i_led", "1", "--u_in", "-0.3", "--Lin", "33"};
    }

    void sameDesign() {
        QFETCH(QStringList, args);

        const TCliRun cli(args + QStringList{"--format", "json"});
        const QJsonObject design = cli.Json();
        QVERIFY2(!design.isEmpty(), cli.err.constData());

        TStartedWindow window;
        QVERIFY(window.WaitActive());
        TForm1& form = window.form;
        TErrorBoxCloser errorBoxes;
        QLineEdit* last = nullptr;
        for (const TField field : kTabOrder) {
            const qsizetype at = args.indexOf("--" + Name(field));
            if (at < 0) continue;
            QLineEdit* box = form.box(field);
            QTest::mouseClick(box, Qt::LeftButton);  // leaves the box before: its exit rule runs
            // After an error box the user is back in the window.
            if (!form.isActiveWindow()) {
                form.activateWindow();
                QVERIFY(window.WaitActive());
            }
            QCOMPARE(QApplication::focusWidget(), box);
            TypeSigned(box, args[at + 1]);
            last = box;
        }
        if (last) {
            QTest::keyClick(last, Qt::Key_Tab);
        } else {
            QTest::keyClick(form.u_led, Qt::Key_Return);
        }

        const QJsonObject fields = design["fields"].toObject();
        for (int i = 0; i < kFieldCount; ++i) {
            const auto field = static_cast<TField>(i);
            const QWidget* widget = IsInputBox(field) ? static_cast<QWidget*>(form.box(field))
                                                      : form.output(field);
            const QString shown = IsInputBox(field) ? form.box(field)->text() : form.output(field)->text();
            const QJsonObject cliField = fields[Name(field)].toObject();
            const QString state = cliField["state"].toString();
            if (state == "not computed" && !IsInputBox(field)) {
                QVERIFY(!errorBoxes.seen.isEmpty());
                QVERIFY(cliField["text"].isNull());  // the window shows a stale text
                continue;
            }
            QCOMPARE(cliField["text"].toString(), shown);
            if (state == "not computed") {
                QVERIFY(!errorBoxes.seen.isEmpty());
            } else if (state == "replaced" && StatesOfColour(widget) == QStringList{"normal"}) {
                // Given another value on leaving, or by an earlier pass.
                QVERIFY2(IsInputBox(field) && cliField["typed"].toString().toDouble() != cliField["value"].toDouble(),
                         qPrintable(Name(field)));
            } else {
                QVERIFY2(StatesOfColour(widget).contains(state), qPrintable(Name(field) + ": " + state));
            }
        }
        QStringList memo = form.Memo1->toPlainText().split('\n');
        if (memo == QStringList{QString()}) memo.clear();  // a pass that failed before its first line
        // The rows leave out the prompt line that ends every pass.
        if (!memo.isEmpty() && memo.last().startsWith("Enter your design parameters")) memo.removeLast();
        QStringList cliLines;
        for (const QJsonValue line : design["messages"].toArray()) cliLines << line.toString();
        QCOMPARE(cliLines, memo);

        if (errorBoxes.seen.isEmpty()) {
            QVERIFY(design["error"].isNull());
            QCOMPARE(cli.exitCode, 0);
        } else {
            // The window's text without its full stop, then an English gloss.
            QString text = errorBoxes.seen.first().text;
            if (text.endsWith('.')) text.chop(1);
            QVERIFY2(design["error"].toString().startsWith(text + " (") && design["error"].toString().endsWith(")"),
                     qPrintable(design["error"].toString()));
            QCOMPARE(cli.exitCode, 1);
            QCOMPARE(cli.err, "mic3201calc-cli: arithmetic error in the pass: " + design["error"].toString().toUtf8() + "\n");
        }
    }
};

QTEST_MAIN(CliAgainstWindow)
#include "cli_window_test.moc"
