// Strange texts pasted into every box, then Enter and Tab: the window stays
// responsive, shows no INF or NAN, and each box ends as its rules say.
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "application.h"
#include "control_text.h"
#include "design_state.h"
#include "fields.h"
#include "number_text.h"
#include "startup.h"
#include "support/error_box_closer.h"
#include "tform1.h"
#include "window_fixture.h"

class WindowBadInput : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TStartedWindow> window;
    TDesignState* state = nullptr;
    TForm1* form = nullptr;
    std::unique_ptr<TErrorBoxCloser> errorBoxes;  // an arithmetic error shows a modal box

    void ExpectNoInfinityOrNan() {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            QVERIFY2(!label->text().contains("INF") && !label->text().contains("NAN"),
                     qPrintable(label->objectName() + ": " + label->text()));
        }
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            QVERIFY2(!box->text().contains("INF") && !box->text().contains("NAN"),
                     qPrintable(box->objectName() + ": " + box->text()));
        }
    }

private slots:
    void initTestCase() {
        application::Initialise(*qApp);
        errorBoxes = std::make_unique<TErrorBoxCloser>();
    }

    void init() {
        window = std::make_unique<TStartedWindow>();
        state = &window->state;
        form = &window->form;
        QVERIFY(window->WaitActive());
    }

    void cleanup() { window.reset(); }

    void pasteEnterTab_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        const QStringList boxes = {"u_in", "u_led", "u_f", "i_led", "r_sense", "Lin"};
        const QList<QPair<const char*, QString>> texts = {
            {"ten thousand digits", QString(10000, '9')},
            {"ten thousand letters", QString(10000, 'x')},
            {"control characters", QString::fromUtf8("1\x01\x02\x1b\x7f")},
            {"tab and newline", QString("1\t2\n3")},
            {"second separator", QString("1.2.3")},
            {"exponent of 5000 digits", "1e" + QString(5000, '7')},
            {"right-to-left marks", QString::fromUtf8("\u200F12\u202E3")},
            {"huge", QString("1e300")},
            {"negative", QString("-5")},
        };
        for (const QString& box : boxes)
            for (const auto& [name, text] : texts)
                QTest::addRow("%s %s", qPrintable(box), name) << box << text;
    }

    void pasteEnterTab() {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        auto* edit = form->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

        // What the paste left: a number (kept as typed) or an empty box.
        // The paste keeps what fits the typing limit; a text that is not a
        // number empties the box.
        const QString fitting = pasted.left(control_text::TypingLimit(edit));
        const bool isNumber = StrToFloat(fitting.toStdString()).has_value();
        QCOMPARE(edit->text(), isNumber ? fitting : QString());
        const std::string shown = edit->text().toStdString();
        const TField field = form->field(edit);
        double expected = TextToField(shown);
        if (field != TField::u_in && field != TField::r_sense && expected < 0) expected = 0;
        QCOMPARE(Value(*state, field), expected);

        QTest::keyClick(edit, Qt::Key_Return);
        ExpectNoInfinityOrNan();
        QTest::keyClick(edit, Qt::Key_Tab);
        ExpectNoInfinityOrNan();
        QVERIFY(form->isVisible());

        // Still responsive: the default texts typed in and Enter give the default design.
        form->u_led->setFocus(Qt::MouseFocusReason);
        const TDesignState defaults;
        for (int i = 0; i < kInputBoxCount; ++i) {
            const TField f = static_cast<TField>(i);
            TypeOver(form->box(f), QString::fromStdString(FieldText(f, Value(defaults, f))));
        }
        QTest::keyClick(form->u_led, Qt::Key_Return);
        QCOMPARE(form->f_mic3201->text(), QString("500 kHz"));
    }
};

QTEST_MAIN(WindowBadInput)
#include "window_bad_input_test.moc"
