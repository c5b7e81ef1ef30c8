// Editing the window as a user does: keys, Tab, clicks, Enter, the End
// button and the error box, on Qt's offscreen platform.
#include <QAbstractButton>
#include <QClipboard>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "application.h"
#include "box_rules.h"
#include "colors.h"
#include "control_text.h"
#include "design_state.h"
#include "messages.h"
#include "number_text.h"
#include "startup.h"
#include "support/error_box_closer.h"
#include "tform1.h"
#include "window_fixture.h"

namespace {

const QStringList kStartLines = {
    "Enter your design parameters into the relevant boxes and continue using ", "TAB ", "..."};

QStringList MemoLines(const TForm1& form) {
    return form.Memo1->toPlainText().split('\n');
}

bool Recalculated(const TForm1& form) { return MemoLines(form).last() == msg::Prompt; }

}  // namespace

class WindowEditing : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TStartedWindow> window;
    TDesignState* state = nullptr;
    TForm1* form = nullptr;

    QLineEdit* Box(const QString& name) const { return form->findChild<QLineEdit*>(name); }
    QColor Color(QWidget* w) const { return colors::Background(w); }

    // Moves the focus into a box as Tab would, without leaving another box:
    // the test starts in u_led and Tabs forward to the box.
    void TabTo(QWidget* box) {
        while (QApplication::focusWidget() != box) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

private slots:
    void initTestCase() {
        application::Initialise(*qApp);
    }

    void init() {
        window = std::make_unique<TStartedWindow>();
        state = &window->state;
        form = &window->form;
        QVERIFY(window->WaitActive());
        QCOMPARE(QApplication::focusWidget(), form->u_led);
    }

    void cleanup() { window.reset(); }

    void typingColoursTheSupplyBoxAndTabWritesBack() {
        TabTo(form->u_in);
        QVERIFY(Recalculated(*form));  // each box left on the way recalculated
        form->u_in->selectAll();
        QTest::keyClick(form->u_in, Qt::Key_1);
        QCOMPARE(Color(form->u_in), colors::clRed());
        QTest::keyClick(form->u_in, Qt::Key_5);
        QCOMPARE(Color(form->u_in), colors::clRed());
        QCOMPARE(state->V_in, 15.0);
        QTest::keyClick(form->u_in, Qt::Key_Tab);
        QCOMPARE(form->u_in->text(), QString("15.00"));
        QCOMPARE(Color(form->u_in), colors::clInfoBk());  // reset by the recalculation
        QCOMPARE(form->L_calc->text(), QString("31.0 µH"));
        QCOMPARE(QApplication::focusWidget(), form->Lin);
    }

    // The core runs a box's change rule for the program's writes; the window
    // runs it for the user's edits only, so a program write runs it once.
    void programWriteRunsTheChangeRuleOncePasteAndUndoRunItToo() {
        TabTo(form->u_in);  // leaving the boxes on the way recalculates first
        QSignalSpy userEdits(form->u_in, &QLineEdit::textEdited);
        QSignalSpy shown(form->u_in, &QLineEdit::textChanged);
        WriteField(*state, form->view(), TField::u_in, "25");
        QCOMPARE(state->V_in, 25.0);
        QCOMPARE(Color(form->u_in), colors::clRed());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(userEdits.count(), 0);  // no second run through Qt

        form->u_in->selectAll();
        QGuiApplication::clipboard()->setText("7");
        QTest::keyClick(form->u_in, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(userEdits.count(), 1);
        QCOMPARE(state->V_in, 7.0);

        QTest::keyClick(form->u_in, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->u_in->text(), QString("25"));
        QCOMPARE(userEdits.count(), 2);
        QCOMPARE(state->V_in, 25.0);
    }

    void minusOverSelectionEmptiesTheBox() {
        QTest::keyClick(form->u_led, Qt::Key_Minus);  // the start selects u_led's text
        QCOMPARE(form->u_led->text(), QString());
        QCOMPARE(state->V_led_total, 0.0);
        QCOMPARE(Color(form->u_led), colors::clInfoBk());
    }

    void enterRecalculatesWithoutExitRule_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterEnter");  // the pass rewrites the box
        QTest::addColumn<QString>("afterTab");    // the exit clamp, then the pass
        QTest::newRow("led voltage clamped only on exit") << "u_led" << "25" << "25.00" << "20.00";
        QTest::newRow("diode above two only on exit") << "u_f" << "2.5" << "2.50" << "0.70";
        QTest::newRow("supply rounded") << "u_in" << "12.346" << "12.35" << "12.35";
    }
    void enterRecalculatesWithoutExitRule() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, afterEnter);
        QFETCH(QString, afterTab);
        QLineEdit* edit = Box(box);
        if (edit == form->u_f) {
            QTest::mouseClick(edit, Qt::LeftButton);  // u_f takes the focus only by a click
        } else {
            TabTo(edit);
        }
        TypeOver(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(Recalculated(*form));
        QCOMPARE(edit->text(), afterEnter);
        QCOMPARE(QApplication::focusWidget(), edit);  // the focus stays
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), afterTab);
        QVERIFY(QApplication::focusWidget() != edit);
    }

    void inductanceAboveLimitOnExit() {
        TabTo(form->Lin);
        TypeOver(form->Lin, "100000");
        QCOMPARE(Color(form->Lin), colors::clRed());
        QTest::keyClick(form->Lin, Qt::Key_Tab);
        // Exit writes 99999, the pass then replaces it by the proposal.
        QCOMPARE(form->Lin->text(), QString("23.7"));
        QCOMPARE(Color(form->Lin), colors::clFuchsia());
        QCOMPARE(QApplication::focusWidget(), form->EndeButton);
    }

    void typingStopsAtTheLimitButProgramTextsShowWhole() {
        TabTo(form->u_in);
        TypeOver(form->u_in, "1234567");
        QCOMPARE(form->u_in->text(), QString("123456"));
        // A zero current makes the pass write 197.500 into the 5-character r_sense.
        form->u_in->selectAll();
        QTest::keyClicks(form->u_in, "12");
        TabTo(form->i_led);
        TypeOver(form->i_led, "0");
        QTest::keyClick(form->i_led, Qt::Key_Return);
        QCOMPARE(form->r_sense->text(), QString("197.500"));
        QCOMPARE(form->Lin->text(), QString("17020.4"));
        QCOMPARE(control_text::TypingLimit(form->r_sense), 5);
    }

    void focusLostToAnotherProgramOrContextMenuRunsNoRule_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("other program") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("context menu") << int(Qt::PopupFocusReason);
    }
    void focusLostToAnotherProgramOrContextMenuRunsNoRule() {
        QFETCH(int, reason);
        TypeOver(form->u_led, "25");
        QFocusEvent out(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
        QApplication::sendEvent(form->u_led, &out);
        QCOMPARE(MemoLines(*form), kStartLines);
        QCOMPARE(form->u_led->text(), QString("25"));
    }

    // From every control that can hold the focus, Tab and Shift+Tab: where
    // the focus goes, and whether the exit rule of the control left ran (it
    // writes the typed text back in the box's pattern and recalculates).
    // u_f and Memo1, reached by a click, hand the focus to their neighbours
    // in the tab order; neither is ever reached by the keyboard.
    void tabFromEveryControl_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typed");       // into a box before the key
        QTest::addColumn<QString>("writtenBack");  // by its exit rule; empty: no rule
        struct TRow {
            const char* from;
            const char* next;
            const char* previous;
            const char* typed;
            const char* writtenBack;
        };
        const TRow rows[] = {
            {"u_led", "i_led", "EndeButton", "7", "7.00"},
            {"i_led", "r_sense", "u_led", "0.5", "0.500"},
            {"r_sense", "u_in", "i_led", "0.3", "0.300"},
            {"u_in", "Lin", "r_sense", "13", "13.00"},
            {"Lin", "EndeButton", "u_in", "50", "50.0"},
            {"u_f", "EndeButton", "Lin", "2.5", "0.70"},  // the exit clamp, not the pass
            {"EndeButton", "u_led", "Lin", "", ""},
            {"Memo1", "u_led", "EndeButton", "", ""},
        };
        for (const TRow& r : rows) {
            QTest::addRow("%s Tab", r.from) << r.from << false << r.next << r.typed << r.writtenBack;
            QTest::addRow("%s Shift+Tab", r.from) << r.from << true << r.previous << r.typed << r.writtenBack;
        }
    }
    void tabFromEveryControl() {
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, to);
        QFETCH(QString, typed);
        QFETCH(QString, writtenBack);
        auto* start = form->findChild<QWidget*>(from);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(start))
            QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        else if (qobject_cast<QLineEdit*>(start))
            QTest::mouseClick(start, Qt::LeftButton);
        else
            start->setFocus(Qt::OtherFocusReason);  // a click would press the End button
        QCOMPARE(QApplication::focusWidget(), start);
        if (auto* box = qobject_cast<QLineEdit*>(start)) TypeOver(box, typed);

        QSignalSpy passes(form->Memo1, &QPlainTextEdit::textChanged);
        QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(passes.count() > 0, !writtenBack.isEmpty());
        if (!writtenBack.isEmpty()) {
            QCOMPARE(static_cast<QLineEdit*>(start)->text(), writtenBack);
            QVERIFY(Recalculated(*form));
        }
    }

    void clickOnMessageWindowLeavesTheBox() {
        TypeOver(form->u_led, "7");
        QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
        QCOMPARE(form->u_led->text(), QString("7.00"));
        QVERIFY(Recalculated(*form));
    }

    void endButtonClickRunsExitRuleThenCloses() {
        TabTo(form->i_led);
        TypeOver(form->i_led, "0.35");
        QTest::mouseClick(form->EndeButton, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->i_led->text(), QString("0.350"));
        QVERIFY(Recalculated(*form));
    }

    void altEPressesEndWithoutMovingTheFocus() {
        TypeOver(form->u_led, "25");
        QTest::keyClick(form->u_led, Qt::Key_E, Qt::AltModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(MemoLines(*form), kStartLines);  // no exit rule, no recalculation
        QCOMPARE(form->u_led->text(), QString("25"));
        QCOMPARE(state->V_led_total, 25.0);
    }

    void endButtonKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
    }
    void endButtonKeys() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        TabTo(form->EndeButton);
        QTest::keyClick(form->EndeButton, static_cast<Qt::Key>(key));
        QCOMPARE(!form->isVisible(), closes);
    }

    void enterInABoxDoesNotPressTheEndButton() {
        QTest::keyClick(form->u_led, Qt::Key_Return);
        QVERIFY(form->isVisible());
        QVERIFY(Recalculated(*form));
    }

    void closingTheWindowRunsNoRule() {
        TypeOver(form->u_led, "9");
        form->close();
        QCOMPARE(MemoLines(*form), kStartLines);
        QCOMPARE(form->u_led->text(), QString("9"));
    }

    void errorBoxThenWindowStaysUsable_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // 0.0004 A in the five characters the box takes.
        QTest::newRow("current written as zero") << "i_led" << "4e-4"
                                                 << QString("Gleitkommadivision durch Null.");
        QTest::newRow("huge LED voltage") << "u_led" << "1E200" << QString("Gleitkommaüberlauf.");
    }
    void errorBoxThenWindowStaysUsable() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QLineEdit* edit = Box(box);
        TabTo(edit);
        TypeOver(edit, typed);
        {
            TErrorBoxCloser errorBoxes;
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(errorBoxes.seen.size(), 1);
            const TErrorBoxCloser::TSeen& seen = errorBoxes.seen.first();
            QCOMPARE(seen.caption, QString("MIC3201 Korvane"));
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.icon, QMessageBox::Critical);
            QCOMPARE(seen.buttons, 1);
        }
        QVERIFY(!Recalculated(*form));  // the pass ended before its prompt line
        for (QLabel* out : form->findChildren<QLabel*>()) {
            QVERIFY(!out->text().contains("INF"));
            QVERIFY(!out->text().contains("NAN"));
        }
        // Still usable: a sound value and Enter give a whole pass.
        TypeOver(edit, box == "i_led" ? "0.7" : "6.8");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(Recalculated(*form));
        QCOMPARE(form->f_mic3201->text(), QString("500 kHz"));
    }
};

QTEST_MAIN(WindowEditing)
#include "window_editing_test.moc"
