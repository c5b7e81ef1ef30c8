// What a screen reader reads of the window, through Qt's accessibility
// interface: every box, result field, the message window and the End button
// with its role, name and description, and the state the checks reported,
// in words, and the notification that says what a recalculation wrote. (That
// the events reach a screen reader is checked over AT-SPI by
// e2e/screen_reader.sh, and what Orca says of them by e2e/orca_speech.sh.)

#include <QAccessible>
#include <QtTest>
#include <memory>

#include "application.h"
#include "colors.h"
#include "messages.h"
#include "support/error_box_closer.h"
#include "window_fixture.h"

namespace {

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

}  // namespace

class WindowScreenReader : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TStartedWindow> window;
    TForm1* form = nullptr;

private slots:
    void initTestCase() { application::Initialise(*qApp); }
    void init() {
        window = std::make_unique<TStartedWindow>();
        form = &window->form;
        QVERIFY(window->WaitActive());
    }
    void cleanup() { window.reset(); }

    // A box is named by its quantity and unit in words and described by its
    // tool tip; a result field's name is what it shows, its description its
    // symbol and tool tip.
    void controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const auto box = [](const char* control, const char* name, const char* description) {
            QTest::newRow(control) << control << int(QAccessible::EditableText) << name << description;
        };
        const auto result = [](const char* control, const char* name, const char* description) {
            QTest::newRow(control) << control << int(QAccessible::StaticText) << QString::fromUtf8(name)
                                   << description;
        };
        box("u_in", "V_in, supply voltage, volts", "supply voltage of MIC3201 LED driver");
        box("u_led", "V_led_total, total LED voltage, volts", "total LED voltage - sum of all LED voltage drops!");
        box("i_led", "I_led, wanted average LED current, amperes", "wanted average LED current");
        box("u_f", "U_f, diode voltage drop, volts",
            "diode voltage drop (0.01V to 2V) - fast recovery diode required");
        box("Lin", "L, inductance, microhenries",
            "selected inductance (larger L results in lower switching frequency)");
        box("r_sense", "R_sense, current sense resistor, ohms",
            "selected current sense resistor value - use a low inductance version!");
        result("r_sense_calc", "0.282 Ohm",
               "R_sense_calc: calculated current sense resistor - use a similar value for R_sense!");
        result("L_calc", "23.7 µH",
               "L_1MHz: (minimum) inductance calculated from given parameters for 1 MHz switching frequency");
        result("i_led_real", "0.705 A", "I_led_actual: actual average LED current");
        result("i_sense_peak", "0.768 A",
               "I_sense_peak: actual LED peak current (also in the inductor, the LX output and the "
               "free-wheeling diode)");
        result("i_led_pp", "0.125 A", "I_led_pp: actual LED ripple current (independent on L)");
        result("f_mic3201", "500 kHz", "f_mic3201: switching frequency of MIC3201 (20kHz...1MHz)");
        result("PWM_duty", "61 %", "Duty cycle: duty cycle of switching frequency (LX active)");
        result("t_pwm", "2.0 µs", "T_mic3201: cycle time of switching frequency");
        result("T_a", "7.5 µs", "T_r: rise time during PWM dimming");
        result("T_b", "4.8 µs", "T_f: fall time during PWM dimming");
        QTest::newRow("Memo1") << "Memo1" << int(QAccessible::EditableText) << "Message window"
                               << "message window - you can copy the text using cut&paste!";
        QTest::newRow("EndeButton") << "EndeButton" << int(QAccessible::Button) << "End" << "finish the program!";
    }
    void controls() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* read = Accessible(form->findChild<QWidget*>(control));
        QVERIFY(read);
        QCOMPARE(int(read->role()), role);
        QCOMPARE(read->text(QAccessible::Name), name);
        QCOMPARE(read->text(QAccessible::Description), description);
        // What is seen stays as it was: the tool tip.
        QVERIFY(description.endsWith(read->object()->property("toolTip").toString()));
    }

    // The state the checks reported, in words, after the description,
    // whoever reported it: the typing or the recalculation. Fuchsia is two
    // states: a value the pass replaced, and one it kept but flagged.
    void stateInWords_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("state");  // empty: normal
        QTest::newRow("supply out of range while typing") << "u_in" << "1" << false << "u_in" << "out of range";
        QTest::newRow("supply back to normal by the pass") << "u_in" << "15" << true << "u_in" << "";
        QTest::newRow("supply above 20 V lowered") << "u_in" << "25" << true << "u_in" << "replaced";
        QTest::newRow("LED string above what the chip takes") << "u_led" << "20" << true << "u_in"
                                                              << "out of range";
        QTest::newRow("sense resistor emptied") << "r_sense" << "" << false << "r_sense" << "out of range";
        QTest::newRow("inductance replaced") << "Lin" << "100000" << true << "Lin" << "replaced";
        QTest::newRow("frequency below 20 kHz") << "Lin" << "2000" << true << "f_mic3201" << "flagged";
        QTest::newRow("no LEDs kept, flagged") << "u_led" << "0" << true << "u_led" << "flagged";
        QTest::newRow("ideal diode replaced") << "u_f" << "0" << true << "u_f" << "replaced";
    }
    void stateInWords() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, field);
        QFETCH(QString, state);
        auto* edit = form->findChild<QLineEdit*>(box);
        QWidget* shown = form->findChild<QWidget*>(field);
        QAccessibleInterface* read = Accessible(shown);
        const QString plain = read->text(QAccessible::Description);
        edit->setFocus(Qt::MouseFocusReason);
        TypeOver(edit, typed);
        if (typed.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
        if (enter) QTest::keyClick(edit, Qt::Key_Return);

        const QString expected = state.isEmpty() ? plain : plain + QStringLiteral("; ") + state;
        QCOMPARE(read->text(QAccessible::Description), expected);
        const bool coloured = colors::Background(shown) == colors::clRed() ||
                              colors::Background(shown) == colors::clFuchsia();
        QCOMPARE(coloured, !state.isEmpty());
    }

    // A pass an arithmetic error stops leaves the fields it did not reach
    // with their texts and colours, so they keep the states told with them:
    // L replaced and the frequency flagged, the supply red as typed.
    void failedPassKeepsWhatItDidNotReach() {
        const TErrorBoxCloser errorBoxes;
        auto* lin = form->findChild<QLineEdit*>(QStringLiteral("Lin"));
        lin->setFocus(Qt::MouseFocusReason);
        TypeOver(lin, QStringLiteral("2000"));
        QTest::keyClick(lin, Qt::Key_Return);
        const auto described = [this](const char* name) {
            return Accessible(form->findChild<QWidget*>(QString::fromLatin1(name)))->text(QAccessible::Description);
        };
        QVERIFY(described("Lin").endsWith(QStringLiteral("; replaced")));
        QVERIFY(described("f_mic3201").endsWith(QStringLiteral("; flagged")));
        const QString frequency = form->f_mic3201->text();

        auto* supply = form->u_in;
        supply->setFocus(Qt::MouseFocusReason);
        TypeOver(supply, QStringLiteral("1e308"));
        QTest::keyClick(supply, Qt::Key_Return);
        QTRY_COMPARE(errorBoxes.seen.size(), 1);
        QCOMPARE(form->f_mic3201->text(), frequency);  // not reached
        QVERIFY(described("Lin").endsWith(QStringLiteral("; replaced")));
        QVERIFY(described("f_mic3201").endsWith(QStringLiteral("; flagged")));
        QVERIFY(described("u_in").endsWith(QStringLiteral("; out of range")));
        QVERIFY(!described("u_led").contains(QLatin1Char(';')));  // reached: normal
    }

    // A pass's lines, and the boxes it replaced or flagged, are said by a notification
    // once the key that ran the pass is done: a screen reader presents it
    // wherever the focus is, after the control the focus moved to. (Qt sends
    // no accessibility event without a screen reader listening, so that it
    // shows is checked with Orca itself, by e2e/orca_speech.sh.)
    void passAnnounced_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("said");
        // Never the prompt line that ends every pass; a line of the pass
        // before only when it was gone in between. The rows run in order.
        QTest::newRow("supply above 20 V, Tab") << "u_in" << "25" << int(Qt::Key_Tab)
                                                << QStringList{"V_in replaced", msg::VinAbove20};
        QTest::newRow("inductance far too large, Enter")
            << "Lin" << "100000" << int(Qt::Key_Return) << QStringList{"L replaced", msg::LDiffers, msg::L1MHzUsed};
        QTest::newRow("no LEDs, kept and flagged")
            << "u_led" << "0" << int(Qt::Key_Return)
            << QStringList{"V_led_total flagged", msg::NoLeds, msg::ShortedLeds};
        QTest::newRow("nothing replaced: nothing said") << "u_in" << "15" << int(Qt::Key_Return) << QStringList{};
    }
    void passAnnounced() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QStringList, said);
        auto* announcer = form->Memo1->findChild<QWidget*>(QStringLiteral("announcer"));
        QVERIFY(announcer);
        QAccessibleInterface* notification = Accessible(announcer);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QVERIFY(announcer->isVisible() && announcer->size().isEmpty());  // nothing of it on the screen
        auto* edit = form->findChild<QLineEdit*>(box);
        edit->setFocus(Qt::MouseFocusReason);
        TypeOver(edit, typed);
        const QString before = notification->text(QAccessible::Name);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(notification->text(QAccessible::Name), before);
        if (said.isEmpty()) {
            // The announcement runs from the event loop: once that is idle,
            // the notification still says what the pass before said.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(notification->text(QAccessible::Name), before);
        } else {
            QTRY_COMPARE(notification->text(QAccessible::Name).split(QLatin1Char('\n')), said);
        }
    }

    // A line the pass before wrote as well is not said again; the box the
    // pass replaced is.
    void unchangedLinesNotSaidAgain() {
        auto* announcer = form->Memo1->findChild<QWidget*>(QStringLiteral("announcer"));
        QVERIFY(announcer);
        QAccessibleInterface* notification = Accessible(announcer);
        auto* edit = form->findChild<QLineEdit*>(QStringLiteral("u_in"));
        edit->setFocus(Qt::MouseFocusReason);
        for (const QStringList& said : {QStringList{"V_in replaced", msg::VinAbove20}, QStringList{"V_in replaced"}}) {
            TypeOver(edit, QStringLiteral("25"));
            QTest::keyClick(edit, Qt::Key_Return);
            QTRY_COMPARE(notification->text(QAccessible::Name).split(QLatin1Char('\n')), said);
        }
    }
};

QTEST_MAIN(WindowScreenReader)
#include "window_screen_reader_test.moc"
