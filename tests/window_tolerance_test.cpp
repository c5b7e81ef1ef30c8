// A design of the tolerance box is the window's own: its values typed into
// the window's boxes in tab order give the same figures, the same lines.
#include <QtTest>

#include "application.h"
#include "support/white_led_study.h"
#include "tform1.h"
#include "tolerance.h"
#include "window_fixture.h"

class WindowTolerance : public QObject {
    Q_OBJECT

private:
    // Each box clicked, typed over and left, in tab order; clicking u_led at
    // the end leaves u_f, which Tab never reaches.
    static void TypeInto(TForm1& form, const TDesignPoint& at) {
        for (TField box : kBoxTabOrder) {
            auto* edit = form.findChild<QLineEdit*>(QString::fromUtf8(FieldName(box)));
            QVERIFY(edit);
            if (QApplication::focusWidget() != edit) QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), edit);
            TypeOver(edit, QString::fromStdString(FieldText(box, at[static_cast<int>(box)])));
        }
        QTest::mouseClick(form.u_led, Qt::LeftButton);
    }

private slots:
    void initTestCase() { application::Initialise(*qApp); }

    // The README's question: corners that set an extreme, one the checks
    // corrected (the lowest supply under the highest LED voltage) and one
    // inside the box.
    void cornerEqualsTheWindow_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("highest frequency") << 0;
        QTest::newRow("corrected corner") << 1;
        QTest::newRow("lowest current") << 2;
        QTest::newRow("smallest L_1MHz, inside") << 3;
    }
    void cornerEqualsTheWindow() {
        QFETCH(int, which);
        const TDesignPoint nominal = WhiteLeds();
        const TTolerances spreads = WhiteLedSpreads(nominal);
        const TWorstCase wc = ComputeWorstCase(nominal, spreads);
        const int f = static_cast<int>(TField::f_mic3201) - kInputBoxCount;
        const int current = static_cast<int>(TField::i_led_real) - kInputBoxCount;
        const int lCalc = static_cast<int>(TField::L_calc) - kInputBoxCount;
        QVERIFY(!wc.failingCorners.empty());
        QVERIFY(wc.ranges[lCalc].min.inside);
        const TDesignPoint at[] = {wc.ranges[f].max.at, wc.failingCorners.back().at, wc.ranges[current].min.at,
                                   wc.ranges[lCalc].min.at};

        TBoxDesigner designer;
        const TBoxDesign design = designer.Design(at[which]);
        QVERIFY(design.computed);

        TStartedWindow window;
        QVERIFY(window.WaitActive());
        TypeInto(window.form, at[which]);
        for (int i = kInputBoxCount; i < kFieldCount; ++i) {
            const auto field = static_cast<TField>(i);
            QCOMPARE(Value(window.state, field), design.figures[i - kInputBoxCount]);
            QCOMPARE(window.form.findChild<QWidget*>(QString::fromUtf8(FieldName(field)))->property("text").toString(),
                     QString::fromStdString(FieldText(field, design.figures[i - kInputBoxCount])));
        }
        for (int i = 0; i < kInputBoxCount; ++i) {
            const auto box = static_cast<TField>(i);
            QCOMPARE(Value(window.state, box), Value(designer.Session().State(), box));
            QCOMPARE(window.form.findChild<QWidget*>(QString::fromUtf8(FieldName(box)))->property("text").toString(),
                     QString::fromStdString(designer.Session().View().Text(box)));
        }
        QStringList lines;
        for (const std::string& line : designer.Session().View().Messages()) lines << QString::fromStdString(line);
        QCOMPARE(window.form.Memo1->toPlainText().split('\n'), lines);
        if (which == 1) {  // the raised supply is what the window computed with
            QVERIFY(window.state.V_in > spreads[0]->low);
            QVERIFY(design.objected);
        }
    }
};

QTEST_MAIN(WindowTolerance)
#include "window_tolerance_test.moc"
