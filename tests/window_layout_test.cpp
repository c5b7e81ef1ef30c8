// The window as it opens: every control's kind, place, size, text, font,
// colours, tool tip and focus; stacking; tab order; and the start-up state.
// The expected values are the core's layout table (window_layout.h), written
// out here once more on purpose, so that a slip in that table shows; one
// more test holds the window to the table itself, row by row, as the page's
// test (web/tests/layout.test.mjs) holds the page to it.

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "application.h"
#include "circuit_image.h"
#include "colors.h"
#include "control_text.h"
#include "layout_json.h"
#include "number_text.h"
#include "startup.h"
#include "tform1.h"
#include "window_layout.h"

namespace {

// Checks the window against hand-written expected values, against the shared layout table and
// against the JSON form of that table. A new design state and window are built for each test
// function and each data row, so typing, focus changes and stored values don't carry over. The
// application must be initialised once before the first window is built or any palette colour is
// read. Most tests look at the window as built, without the start-up; only startUp() calls
// StartUp, and the tests that need exposure or focus show the window themselves.
enum TSizing { kFixed, kToText, kToTextPlus4 };

// Reads the application palette at each call. A namespace constant would be set before main has
// created the QApplication, so the colours that depend on the palette are functions, while the
// fixed ones below can be plain constants.
QColor SystemColor(QPalette::ColorRole role) { return QApplication::palette().color(role); }
QColor clBtnFace() { return SystemColor(QPalette::Button); }
QColor clInfoBk() { return SystemColor(QPalette::ToolTipBase); }
QColor clWindowText() { return SystemColor(QPalette::WindowText); }
const QColor clBlue(0, 0, 255);
const QColor clRed(255, 0, 0);
const QColor clLime(0, 255, 0);
const QColor clYellow(255, 255, 0);
const QColor clAqua(0, 255, 255);

// These are the families that QFontInfo reports after font matching, as control() compares them.
// The requested names, "Arial" and "Arial Rounded MT Bold", are checked separately in
// builtFromTheLayoutTable().
const QString kArial = QStringLiteral("Liberation Sans");  // fontconfig's Arial
const QString kRounded = QStringLiteral("Comfortaa");      // the rounded heading face

// Text boxes paint text and background with Text and Base, labels with
// WindowText and Window.
bool IsTextBox(const QWidget* w) { return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w); }

// Tries each widget class in turn, since they share no common text accessor. A button's text keeps
// its ampersand, so "&End" is compared as written. A widget of another kind, such as the picture
// or the bevel, gives a null string, which compares equal to an empty expected text.
QString TextOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->toPlainText();
    if (auto* button = qobject_cast<const QPushButton*>(w)) return button->text();
    return {};
}

// The StaticText controls are QLabels like the ordinary labels, so only their object name can tell
// them apart. A new control of that sort needs the same name prefix, or stacking() counts it among
// the labels.
bool IsWindowed(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QPushButton*>(w) || w->objectName().startsWith(QLatin1String("StaticText"));
}

// The state is declared before the form because members are built in declaration order and
// destroyed in reverse. The form therefore receives a finished state, and the state outlives it.
struct TWindow {
    TDesignState state;
    TForm1 form{state};
};

}  // namespace

// Qt Test finds the tests through the meta-object: each private slot is run, and a slot named with
// the suffix _data fills the rows for the slot of the same name. The helpers stay outside the
// slots section so that they aren't run as tests.
class TWindowLayoutTest : public QObject {
    Q_OBJECT

private:
    // Holds a window only between init() and cleanup(). The pointer delays building it until
    // initTestCase() has set up the application, which a plain member would not do.
    std::unique_ptr<TWindow> window_;
    TForm1& form() { return window_->form; }
    // Looks at direct children only, so the inner widgets of a control, such as the viewport and
    // scroll bars of the message window, can't be found by mistake. Gives null for an unknown
    // name, so callers check the result before using it.
    QWidget* child(const QString& name) { return form().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly); }

    // Feeds one row in the exact order and types of the columns declared in control_data(); a
    // change in one place needs the same change in the other. Sizing and focus travel as int
    // because their columns are int. An invalid text colour and a pixel size of 0 switch off the
    // matching checks in control(), and an invalid background means transparent.
    static void addControl(const char* name, const char* className, QRect rect, TSizing sizing, const QString& text,
                           const QString& family, int pixelSize, bool bold, bool italic, const QColor& textColor,
                           const QColor& background, const QString& toolTip, Qt::FocusPolicy focus) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className) << rect << int(sizing)
                            << text << family << pixelSize << bold << italic << textColor << background << toolTip
                            << int(focus);
    }
    // A transparent label on the window background or the picture.
    static void addLabel(const char* name, int x, int y, int w, int h, const QString& text, int pixelSize = 13,
                         bool bold = false, const QString& family = kArial, bool italic = false,
                         const QColor& textColor = clWindowText(), const QString& toolTip = {}) {
        // With kToText, control() compares only x and y of this rectangle. The width and height
        // are not compared, because the expected size is measured from the text in the font
        // actually used.
        addControl(name, "QLabel", QRect(x, y, w, h), kToText, text, family, pixelSize, bold, italic, textColor, QColor(),
                   toolTip, Qt::NoFocus);
    }
    // Always passes a background colour, which makes control() demand that the label fills its
    // background. The height of 16 is nominal, as the label is sized to its text.
    static void addOutput(const char* name, int x, int y, int w, const QString& text, const QColor& background,
                          const QString& toolTip) {
        addControl(name, "QLabel", QRect(x, y, w, 16), kToText, text, kArial, 13, false, false, clWindowText(),
                   background, toolTip, Qt::NoFocus);
    }
    // Differs from an ordinary label in its sizing: the control must be 4 px wider and 4 px higher
    // than its text.
    static void addStaticText(const char* name, int x, int y, int w, int h, const QString& text, int pixelSize) {
        addControl(name, "QLabel", QRect(x, y, w, h), kToTextPlus4, text, kArial, pixelSize, false, false,
                   clWindowText(), QColor(), {}, Qt::NoFocus);
    }
    // Boxes are kFixed, so here the width and the height of 24 are compared exactly. The default
    // focus policy lets both Tab and a click reach the box; a box that Tab must skip has to pass
    // another policy.
    static void addBox(const char* name, int x, int y, int w, const QString& text, const QString& toolTip,
                       Qt::FocusPolicy focus = Qt::StrongFocus) {
        addControl(name, "QLineEdit", QRect(x, y, w, 24), kFixed, text, kArial, 13, false, false, clWindowText(),
                   clInfoBk(), toolTip, focus);
    }

private slots:
    // Runs once, before any data function and before init(). The palette colours in the rows and
    // the fonts of the windows are therefore read after Initialise has done its work. The cast is
    // needed because instance() returns the base class pointer.
    void initTestCase() {
        application::Initialise(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    // Qt Test calls this before every test function and again for every data row, so each row
    // starts from the design texts and a default state.
    void init() { window_ = std::make_unique<TWindow>(); }
    void cleanup() { window_.reset(); }

    void windowFrame() {
        QCOMPARE(form().objectName(), QStringLiteral("Form1"));
        QCOMPARE(form().windowTitle(), QStringLiteral("MIC3201 Korvane - English Version"));
        // Equal minimum and maximum sizes are what keep the user from resizing the window; the
        // missing maximise button, checked below, goes with them.
        QCOMPARE(form().minimumSize(), QSize(497, 663));
        QCOMPARE(form().maximumSize(), QSize(497, 663));
        const Qt::WindowFlags flags = form().windowFlags();
        QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(form().palette().color(QPalette::Window), clBtnFace());
        // Point (5, 100) is clear of every control, since the leftmost ones start at x = 16. The
        // pixel therefore shows the window's own background, and grab() paints it without the
        // window being shown.
        QCOMPARE(form().grab().toImage().pixelColor(5, 100), clBtnFace());
        QVERIFY(!form().windowIcon().pixmap(32, 32).isNull());  // the LED icon renders
        form().show();
        // Showing a window is asynchronous on most platforms, so the size is compared only after
        // the window has been exposed and the window system has had its say.
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QCOMPARE(form().size(), QSize(497, 663));
    }

    // Exactly the controls of the layout, nothing more.
    void controlNames() {
        QStringList names;
        for (const QWidget* w : form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            names << w->objectName();
        // Both lists are sorted because children come in the order they were added, which is of no
        // interest here. They stay lists, not sets, so a duplicate or an unnamed extra widget also
        // makes the comparison fail.
        names.sort();
        QStringList expected{
            "Label1", "Label7", "Label4", "Label31", "StaticText3", "StaticText1", "StaticText4", "Label42",
            "Image1", "u_led", "i_led", "r_sense", "u_in", "Lin", "u_f", "Label10", "Label8", "Label16",
            "Label13", "Label17", "Label18", "Label11", "Label12", "Label21", "Label22", "Label24", "Label23",
            "Label9", "r_sense_calc", "L_calc", "i_led_real", "i_sense_peak", "i_led_pp", "f_mic3201",
            "PWM_duty", "t_pwm", "T_a", "T_b", "Label25", "Label2", "Label29", "Label15", "Label30", "Label6",
            "duty_txt", "Label14", "Label19", "Label33", "Label3", "Label20", "Label39", "Label5",
            "info_fenster", "Bevel1", "Memo1", "EndeButton"};
        expected.sort();
        QCOMPARE(names, expected);
    }

    // Each row holds the full set of facts for one control, and control() runs once per row, so a
    // failure names the control it belongs to. The columns must be declared before the first row
    // is added.
    void control_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("sizing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<QColor>("background");  // invalid: transparent
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("focus");

        // Heading, notes and credits.
        addLabel("Label1", 16, 8, 272, 37, "MIC3201 Korvane", 32, true, kRounded, false, clBlue);
        addLabel("Label7", 16, 63, 216, 17, "Minimized MIC3201 circuit shown", 15);
        addLabel("Label4", 16, 79, 180, 17, "Ideal components assumed", 15);
        addLabel("Label31", 340, 79, 144, 18, "No liability assumed!", 15, true);
        addStaticText("StaticText3", 355, 16, 76, 18, "MIC3201 Korvane", 11);
        // The year comes from the clock when the row is made, so the expected text needs no yearly
        // change. It has to be put together just as the window does it, with one space after the
        // sign.
        addStaticText("StaticText1", 451, 16, 37, 19, QStringLiteral("© %1").arg(QDate::currentDate().year()), 12);
        addStaticText("StaticText4", 384, 32, 100, 18, "V1.01 - 11APR2010", 11);
        addLabel("Label42", 265, 50, 219, 24, "korvane.example", 21, true, kRounded, true, clRed,
                 "https://korvane.example/");
        // The widget is larger than its drawing: 438 by 401 against 431 by 395. That leaves a
        // strip of 7 px on the right and 6 px at the bottom, which picture() checks for the window
        // colour. With no text, the row turns off the font and colour checks.
        addControl("Image1", "TCircuitImage", QRect(35, 104, 438, 401), kFixed, {}, {}, 0, false, false, QColor(),
                   QColor(), {}, Qt::NoFocus);

        // Input boxes with their design texts, captions and units.
        addBox("u_led", 312, 150, 41, "6.80", "total LED voltage - sum of all LED voltage drops!");
        addBox("i_led", 272, 215, 41, "0.700", "wanted average LED current");
        addBox("r_sense", 122, 214, 55, "0.287", "selected current sense resistor value - use a low inductance version!");
        addBox("u_in", 70, 140, 41, "12.00", "supply voltage of MIC3201 LED driver");
        addBox("Lin", 370, 199, 53, "47.0", "selected inductance (larger L results in lower switching frequency)");
        // Click focus only: the mouse can reach this box but Tab passes over it, which is why
        // tabCycle() doesn't expect it in either direction.
        addBox("u_f", 408, 141, 33, "0.60", "diode voltage drop (0.01V to 2V) - fast recovery diode required",
               Qt::ClickFocus);
        addLabel("Label10", 38, 143, 30, 16, "V_in:");
        addLabel("Label8", 114, 144, 9, 16, "V");
        addLabel("Label16", 240, 153, 69, 16, "V_led_total:");
        addLabel("Label13", 355, 154, 9, 16, "V");
        addLabel("Label17", 239, 218, 31, 16, "I_led:");
        addLabel("Label18", 315, 219, 9, 16, "A");
        addLabel("Label11", 383, 144, 23, 16, "U_f:");
        addLabel("Label12", 443, 144, 9, 16, "V");
        addLabel("Label21", 356, 202, 11, 16, "L:");
        addLabel("Label22", 425, 202, 16, 16, "µH");
        addLabel("Label24", 123, 196, 55, 16, "R_sense:");
        addLabel("Label23", 178, 217, 28, 16, "Ohm");
        addLabel("Label9", 50, 163, 59, 16, "[6V...20V]");

        // Output fields with their start texts and captions.
        addOutput("r_sense_calc", 124, 257, 64, "0.282 Ohm", clYellow,
                  "calculated current sense resistor - use a similar value for R_sense!");
        addOutput("L_calc", 385, 223, 45, "23.7 µH", clYellow,
                  "(minimum) inductance calculated from given parameters for 1 MHz switching frequency");
        addOutput("i_led_real", 272, 240, 45, "0.705 A", clLime, "actual average LED current");
        addOutput("i_sense_peak", 325, 258, 45, "0.768 A", clAqua,
                  "actual LED peak current (also in the inductor, the LX output and the free-wheeling diode)");
        addOutput("i_led_pp", 325, 274, 45, "0.125 A", clAqua, "actual LED ripple current (independent on L)");
        addOutput("f_mic3201", 385, 298, 48, "500 kHz", clLime, "switching frequency of MIC3201 (20kHz...1MHz)");
        addOutput("PWM_duty", 385, 316, 30, "61 %", clLime, "duty cycle of switching frequency (LX active)");
        addOutput("t_pwm", 385, 349, 36, "2.0 µs", clLime, "cycle time of switching frequency");
        addOutput("T_a", 317, 452, 36, "7.5 µs", clLime, "rise time during PWM dimming");
        addOutput("T_b", 380, 452, 36, "4.8 µs", clLime, "fall time during PWM dimming");
        addLabel("Label25", 123, 240, 86, 16, "R_sense_calc:");
        addLabel("Label2", 330, 223, 52, 16, "L_1MHz:");
        addLabel("Label29", 230, 240, 39, 16, "actual:");
        addLabel("Label15", 238, 258, 84, 16, "I_sense_peak:");
        addLabel("Label30", 270, 273, 52, 16, "I_led_pp:");
        addLabel("Label6", 319, 299, 63, 16, "f_mic3201:");
        addLabel("duty_txt", 316, 316, 66, 16, "Duty cycle:");
        addLabel("Label14", 315, 349, 67, 16, "T_mic3201:");
        addLabel("Label19", 292, 452, 22, 16, "T_r:");
        addLabel("Label33", 356, 452, 21, 16, "T_f:");

        // Further labels on the picture.
        addLabel("Label3", 372, 273, 81, 16, "(approx. ±9%)");
        addLabel("Label20", 435, 448, 4, 16, "t");
        addLabel("Label39", 329, 479, 65, 19, "MIC3201", 16, true);
        addLabel("Label5", 397, 480, 43, 16, "(Micrel)");

        // Message window and End button.
        addLabel("info_fenster", 16, 520, 116, 17, "Message window:", 15);
        addControl("Bevel1", "QFrame", QRect(16, 544, 465, 105), kFixed, {}, {}, 0, false, false, QColor(), QColor(),
                   {}, Qt::NoFocus);
        // The space before the first line break is part of the text, and messageWindow() compares
        // it too. The two line breaks give the three blocks counted there. Click focus keeps the
        // memo out of the tab order.
        addControl("Memo1", "QPlainTextEdit", QRect(24, 552, 449, 89), kFixed,
                   "Enter your design parameters into the relevant boxes and continue using \nTAB \n...", kArial, 13,
                   false, false, clBlue, clInfoBk(), "message window - you can copy the text using cut&paste!",
                   Qt::ClickFocus);
        // The colours are left invalid, so the button keeps whatever the style gives it and only
        // its font is checked. The ampersand belongs to the expected text.
        addControl("EndeButton", "QPushButton", QRect(376, 512, 105, 25), kFixed, "&End", kArial, 15, false, false,
                   QColor(), QColor(), "finish the program!", Qt::StrongFocus);
    }

    void control() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, rect);
        QFETCH(int, sizing);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, textColor);
        QFETCH(QColor, background);
        QFETCH(QString, toolTip);
        QFETCH(int, focus);

        // A missing control must end the test here, as every check below uses the pointer.
        // QVERIFY2 returns from the function on failure and prints the name that was looked for.
        QWidget* w = child(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QCOMPARE(w->pos(), rect.topLeft());
        QCOMPARE(TextOf(w), text);
        QCOMPARE(w->toolTip(), toolTip);
        QCOMPARE(int(w->focusPolicy()), focus);
        // The window isn't shown in this test, so isVisible() would be false for every control.
        // isVisibleTo() tells whether the control would appear once the form does.
        QVERIFY(w->isVisibleTo(&form()));
        QVERIFY(w->isEnabled());

        if (sizing == kFixed) {
            QCOMPARE(w->size(), rect.size());
        } else {
            // Sized to the text in its own font, so nothing is cut and a
            // coloured background covers exactly the text.
            const QSize textSize = QFontMetrics(w->font()).size(Qt::TextSingleLine, text);
            // For a text measuring 72 by 14, a label or output must be 72 by 14 and a StaticText
            // 76 by 18.
            const int extra = sizing == kToTextPlus4 ? 4 : 0;
            QCOMPARE(w->size(), textSize + QSize(extra, extra));
            QVERIFY(w->width() > 0 && w->height() > 0);
            // The size expanded to the hint equals the size only if the hint is no larger in
            // either direction, so the label itself agrees that it has room for its text.
            QVERIFY(w->size().expandedTo(w->sizeHint()) == w->size());
            // The cast holds because only rows with the class name "QLabel" use a text-dependent
            // sizing, and that name was compared above. Word wrap has to be off, or the
            // single-line measurement would not describe what is painted.
            QVERIFY(!static_cast<QLabel*>(w)->wordWrap());
        }
        // Matters most for labels sized to their text: a wider font could push one past the
        // window's edge although its top left corner is right.
        QVERIFY2(form().rect().contains(w->geometry()), "inside the client area");

        // A pixel size of 0 marks the two rows without text, Image1 and Bevel1. QFontInfo
        // describes the font that was really chosen, so a missing font shows up here even when the
        // requested name is right.
        if (pixelSize > 0) {
            const QFontInfo font(w->font());
            QCOMPARE(font.family(), family);
            QCOMPARE(font.pixelSize(), pixelSize);
            QCOMPARE(font.bold(), bold);
            QCOMPARE(font.italic(), italic);
        }
        if (textColor.isValid())
            QCOMPARE(w->palette().color(IsTextBox(w) ? QPalette::Text : QPalette::WindowText), textColor);
        if (IsTextBox(w)) {
            QCOMPARE(w->palette().color(QPalette::Base), background);
        } else if (background.isValid()) {
            // Setting the Window colour alone doesn't make a label paint it. Without
            // autoFillBackground the palette would hold the right colour while the picture still
            // showed through.
            QVERIFY(w->autoFillBackground());
            QCOMPARE(w->palette().color(QPalette::Window), background);
        } else {
            // A label that filled its background would cover the lines of the circuit picture
            // beneath it.
            QVERIFY2(!w->autoFillBackground(), "transparent");
        }
    }

    // Every row of the core's layout table is one control of the window, of
    // its kind, at its place, with its text, font, colours and tool tip; and
    // the window has no control the table lacks.
    void builtFromTheLayoutTable() {
        const auto rows = WindowLayout();
        // The equal count rules out extra controls: each row is looked up by name below, so with
        // distinct names no widget can be left over.
        QCOMPARE(form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), qsizetype(rows.size()));
        QCOMPARE(form().size(), QSize(kWindowWidth, kWindowHeight));
        for (const TControlRow& row : rows) {
            const QString name = control_text::FromUtf8(row.name);
            QWidget* w = child(name);
            QVERIFY2(w, qPrintable(name));
            const char* className = "QLabel";
            // There is no default case, so a compiler that warns about unhandled enum values can
            // point here when a kind is added. The four label-like kinds share one widget class.
            switch (row.kind) {
                case TControlKind::Heading:
                case TControlKind::Label:
                case TControlKind::Output:
                case TControlKind::StaticText: className = "QLabel"; break;
                case TControlKind::Box: className = "QLineEdit"; break;
                case TControlKind::Memo: className = "QPlainTextEdit"; break;
                case TControlKind::Button: className = "QPushButton"; break;
                case TControlKind::Picture: className = "TCircuitImage"; break;
                case TControlKind::Bevel: className = "QFrame"; break;
            }
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QString::fromLatin1(className));
            QCOMPARE(w->pos(), QPoint(row.place.x, row.place.y));
            // Labels take their size from their text, so the table's width and height bind only
            // the other kinds.
            if (!qobject_cast<QLabel*>(w)) QCOMPARE(w->size(), QSize(row.place.width, row.place.height));
            QString text = control_text::FromUtf8(row.text);
            // Adds the same space and current year that the StaticText1 row in control_data()
            // spells out.
            if (row.yearAfterText) text += QStringLiteral(" %1").arg(QDate::currentDate().year());
            if (row.kind != TControlKind::Picture && row.kind != TControlKind::Bevel) QCOMPARE(TextOf(w), text);
            QCOMPARE(w->toolTip(), control_text::FromUtf8(row.toolTip));
            if (!row.accessibleName.empty())
                QCOMPARE(w->accessibleName(), control_text::FromUtf8(row.accessibleName));
            if (row.font.face != TFontFace::None) {
                QCOMPARE(w->font().pixelSize(), row.font.pixelSize);
                QCOMPARE(w->font().bold(), row.font.bold);
                QCOMPARE(w->font().italic(), row.font.italic);
                // font().families() gives the names that were asked for, whatever font is
                // installed. This checks that the window requests the right face, while control()
                // checks which face it ends up with.
                const QString family = row.font.face == TFontFace::Rounded ? "Arial Rounded MT Bold" : "Arial";
                QCOMPARE(w->font().families().value(0), family);
            }
            const QPalette& palette = w->palette();
            if (row.textColor)
                QCOMPARE(palette.color(IsTextBox(w) ? QPalette::Text : QPalette::WindowText),
                         colors::FromDesign(*row.textColor));
            // The optional colour is read only when the row has one. A row without a background
            // must leave the widget unfilled, so adding a colour to the table moves its control
            // from one check to the other.
            if (row.background)
                QCOMPARE(palette.color(IsTextBox(w) ? QPalette::Base : QPalette::Window),
                         colors::FromDesign(*row.background));
            else
                QVERIFY2(!w->autoFillBackground(), qPrintable(name));
            // Compares pointers: the form's access by field must lead to the very widget that
            // carries the row's name. Input fields go through box() and the others through
            // output(), so a field wired to the wrong control is caught here.
            if (row.field && IsInputBox(*row.field)) QCOMPARE(form().box(*row.field), w);
            if (row.field && !IsInputBox(*row.field)) QCOMPARE(form().output(*row.field), w);
        }
    }

    // The page builds its controls from the table as the binding hands it
    // over, in JSON (web/tests/layout.test.mjs holds the page to that): the
    // same rows, each with the same facts as the window's.
    void pageReceivesTheSameTable() {
        QJsonParseError error;
        const std::string json = WindowLayoutJson();
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        // Checked first because a failed parse gives an empty document, and the row count below
        // would then fail without telling the reason.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray received = document.array();
        const auto rows = WindowLayout();
        // Also guards the loop, which runs over the received rows and uses the same index in the
        // table.
        QCOMPARE(received.size(), qsizetype(rows.size()));
        // An absent name travels as JSON null, not as an empty string. The two differ as
        // QJsonValue, so the comparisons below hold the binding to null.
        const auto nameOr = [](std::string_view name) {
            return name.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(control_text::FromUtf8(name));
        };
        for (qsizetype i = 0; i < received.size(); ++i) {
            const QJsonObject got = received[i].toObject();
            const TControlRow& row = rows[static_cast<std::size_t>(i)];
            const QString name = control_text::FromUtf8(row.name);
            QCOMPARE(got["name"].toString(), name);
            // The place is a bare array, so the order x, y, width, height is part of the agreement
            // with the page.
            QCOMPARE(got["place"].toArray(), QJsonArray({row.place.x, row.place.y, row.place.width, row.place.height}));
            QCOMPARE(got["text"].toString(), control_text::FromUtf8(row.text));
            QCOMPARE(got["year"].toBool(), row.yearAfterText);
            QCOMPARE(got["tip"], nameOr(row.toolTip));
            QCOMPARE(got["accessibleName"], nameOr(row.accessibleName));
            QCOMPARE(got["color"], nameOr(row.textColor ? ColorName(*row.textColor) : ""));
            QCOMPARE(got["background"], nameOr(row.background ? ColorName(*row.background) : ""));
            QCOMPARE(got["field"], nameOr(row.field ? FieldName(*row.field) : ""));
            QCOMPARE(got["labels"], nameOr(row.captionOf ? FieldName(*row.captionOf) : ""));
            const QJsonValue font = got["font"];
            // The font must be null exactly when the row has no face; only then are its four
            // members left uncompared.
            QCOMPARE(font.isNull(), row.font.face == TFontFace::None);
            if (!font.isNull()) {
                QCOMPARE(font["face"].toString(),
                         row.font.face == TFontFace::Rounded ? QStringLiteral("rounded") : QStringLiteral("text"));
                QCOMPARE(font["size"].toInt(), row.font.pixelSize);
                QCOMPARE(font["bold"].toBool(), row.font.bold);
                QCOMPARE(font["italic"].toBool(), row.font.italic);
            }
            // The kinds by the names layout_json.h gives them, in TControlKind's order.
            static constexpr const char* kKindNames[] = {"heading", "label",  "output",  "static", "box",
                                                         "memo",    "button", "picture", "bevel"};
            // The enum value serves as the index, so value 4 reads "box". A kind added to or moved
            // within TControlKind needs the same change in the list, or the index picks a wrong
            // name or runs past the end.
            QCOMPARE(got["kind"].toString(), QString::fromLatin1(kKindNames[static_cast<int>(row.kind)]));
        }
    }

    // What the user sees: an output field's colour reaches the end of its
    // text and stops there; a box shows its colour inside its frame.
    void backgroundShows_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"r_sense_calc", "L_calc", "i_led_real", "i_sense_peak", "i_led_pp", "f_mic3201",
                                 "PWM_duty", "t_pwm", "T_a", "T_b", "u_in", "u_led", "u_f", "i_led", "r_sense", "Lin"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void backgroundShows() {
        QFETCH(QString, name);
        QWidget* w = child(name);
        // Paints the form with all its children into one image, so anything lying over a field
        // would show in the pixels too.
        const QImage shot = form().grab().toImage();
        const bool isBox = qobject_cast<QLineEdit*>(w);
        const QColor colour = w->palette().color(isBox ? QPalette::Base : QPalette::Window);
        const QRect r = w->geometry();
        // A box's text is left-aligned and short; its right part shows the background.
        const QPoint inside = isBox ? QPoint(r.right() - 4, r.center().y()) : r.bottomRight();
        // QRect::right() is the last column inside. For u_in at x = 70 with width 41 that is 110,
        // so the probe at 106 is clear of the frame and well past the text. For an output the
        // probe is its own last pixel at the bottom right.
        QCOMPARE(shot.pixelColor(inside), colour);
        // Two columns beyond right() lies outside the field, where the picture or the window must
        // show. Boxes are left out since their size doesn't follow their text.
        if (!isBox) QVERIFY(shot.pixelColor(r.right() + 2, r.center().y()) != colour);
    }

    // The field starts with "500 kHz", so one row makes it grow and the other makes it shrink. A
    // field that only grew would leave a coloured tail behind the shorter text.
    void outputFieldFollowsText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("longer") << QStringLiteral("1000 kHz");
        QTest::newRow("shorter") << QStringLiteral("50 kHz");
    }
    // Sets the text through control_text, which has to resize the label in the same step. The top
    // left corner must stay put, so the field extends or gives way on its right side.
    void outputFieldFollowsText() {
        QFETCH(QString, text);
        QLabel* field = form().f_mic3201;
        const QPoint topLeft = field->pos();
        control_text::SetLabelText(field, text);
        QCOMPARE(field->pos(), topLeft);
        QCOMPARE(field->size(), QFontMetrics(field->font()).size(Qt::TextSingleLine, text));
    }

    // Labels, bevel and picture lie under the windowed controls; the picture
    // at the very bottom, so every label shows over it.
    void stacking() {
        const QObjectList& children = form().children();  // bottom to top
        QList<QWidget*> widgets;
        for (QObject* o : children)
            if (auto* w = qobject_cast<QWidget*>(o)) widgets << w;
        QCOMPARE(widgets.first()->objectName(), QStringLiteral("Image1"));
        // The starting values lie outside the valid indexes, so the first widget of each group
        // replaces them. Afterwards they hold the highest label-like widget and the lowest
        // windowed one.
        qsizetype topNonWindowed = -1, bottomWindowed = widgets.size();
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            if (IsWindowed(widgets[i]))
                bottomWindowed = std::min(bottomWindowed, i);
            else
                topNonWindowed = i;
        }
        // One comparison covers all pairs. The order label, label, box gives 1 < 2 and passes;
        // label, box, label gives 2 < 1 and fails.
        QVERIFY(topNonWindowed < bottomWindowed);
    }

    void picture() {
        auto* image = qobject_cast<TCircuitImage*>(child("Image1"));
        QVERIFY(image);
        QCOMPARE(image->pictureSize(), QSize(431, 395));
        const QImage shot = image->grab().toImage();
        // Natural size in the top-left corner: the picture's white background
        // and a junction dot where drawn, the window background in the strips
        // right of and under the picture.
        QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(16, 84), QColor(Qt::black));
        // x = 434 lies between the drawing's width of 431 and the widget's 438, and in the next
        // line y = 398 lies between 395 and 401. Both points would lose the window colour if the
        // picture were stretched to fill the widget.
        QCOMPARE(shot.pixelColor(434, 200), clBtnFace());
        QCOMPARE(shot.pixelColor(200, 398), clBtnFace());

        // Pixel for pixel the drawing the picture is made from.
        QImage drawn(QSize(431, 395), QImage::Format_RGB32);
        // A new QImage has undefined contents, and the drawing need not cover every pixel, so the
        // white ground must be laid first.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        QSvgRenderer(QStringLiteral(MIC_ASSETS_DIR "/circuit.svg")).render(&painter);
        // Ends painting before the image is read for the comparison.
        painter.end();
        // Cuts the strips off and brings both images to one format, because QImage treats images
        // of different formats as unequal even when they look the same.
        QCOMPARE(shot.copy(0, 0, 431, 395).convertToFormat(QImage::Format_RGB32), drawn);
    }

    // The window icon: the icon drawing in each size the desktop asks for.
    void windowIcon() {
        // Takes the application's icon, not the form's, so it depends on initTestCase() and not on
        // the window built for this test.
        const QIcon icon = QApplication::windowIcon();
        QSvgRenderer svg(QStringLiteral(MIC_ASSETS_DIR "/icon.svg"));
        for (const int side : {16, 24, 32, 48, 64, 128}) {
            QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
            // Clears the undefined contents to full transparency, so that the areas the drawing
            // leaves open compare equal as well.
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            svg.render(&painter);
            painter.end();
            const QImage shown = icon.pixmap(QSize(side, side)).toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
        }
    }

    void bevel() {
        auto* frame = qobject_cast<QFrame*>(child("Bevel1"));
        QVERIFY(frame);
        QVERIFY(frame->frameShape() == QFrame::Panel || frame->frameShape() == QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
        // Takes 8 px off each side: (16, 544) with 465 by 105 becomes (24, 552) with 449 by 89,
        // the memo's rectangle. Moving either control means moving the other.
        QCOMPARE(frame->lineWidth(), 1);
        // 8 px from the message window on every side.
        QCOMPARE(frame->geometry().adjusted(8, 8, -8, -8), form().Memo1->geometry());
    }

    void typingLimit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("programText");  // longer than the limit
        QTest::newRow("u_in") << "u_in" << 6 << "1234.567";
        QTest::newRow("Lin") << "Lin" << 6 << "17020.4";
        QTest::newRow("u_led") << "u_led" << 5 << "123.456";
        QTest::newRow("i_led") << "i_led" << 5 << "12.3456";
        QTest::newRow("r_sense") << "r_sense" << 5 << "197.500";
        QTest::newRow("u_f") << "u_f" << 4 << "12.345";
    }
    // The limit binds the user's typing but not the program. With a limit of 6, the ten typed
    // digits leave "123456", while SetBoxText still puts in all eight characters of "1234.567".
    void typingLimit() {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, programText);
        auto* box = qobject_cast<QLineEdit*>(child(name));
        QVERIFY(box->hasFrame());
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // Read through control_text because QLineEdit's own maxLength would also cut texts set by
        // the program, which the last check here forbids.
        QCOMPARE(control_text::TypingLimit(box), limit);
        // With the whole text selected, the first key replaces it. Otherwise the design text would
        // count towards the limit and the expected result would not hold.
        box->selectAll();
        QTest::keyClicks(box, "1234567890");
        QCOMPARE(box->text(), QStringLiteral("1234567890").left(limit));
        control_text::SetBoxText(box, programText);
        QCOMPARE(box->text(), programText);
    }

    void messageWindow() {
        QPlainTextEdit* memo = form().Memo1;
        QVERIFY(memo->isReadOnly());
        // Read-only must not mean inert: the text has to stay selectable by mouse and keyboard for
        // copying, which the end of this test tries out.
        QVERIFY(memo->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        QVERIFY(!memo->textInteractionFlags().testFlag(Qt::TextEditable));
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->document()->blockCount(), 3);
        QCOMPARE(memo->document()->firstBlock().text(),
                 QStringLiteral("Enter your design parameters into the relevant boxes and continue using "));

        const QString start = memo->toPlainText();
        // Sends both a text and the Delete key, since inserting and deleting are separate ways of
        // changing the memo.
        QTest::keyClicks(memo, "typed");
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), start);
        memo->selectAll();
        memo->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), start);
    }

    void endButton() {
        QPushButton* button = form().EndeButton;
        QCOMPARE(button->text(), QStringLiteral("&End"));
        // A default or autoDefault button in a dialog can be pressed by Enter while the focus is
        // in another control. Both are held off, so that Enter in a box can't end the program.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        // The shortcut comes from the ampersand in "&End", so changing the caption can change the
        // key.
        QCOMPARE(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    }

    // Tab and Shift+Tab from u_led, two rounds; u_f and Memo1 never come up,
    // and a box reached by the keyboard shows its whole text selected.
    void tabCycle_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("expected");
        // Lists where each key press lands, not where it starts. The focus begins on u_led, so
        // u_led comes last in the round; the second round proves that the cycle closes.
        const QStringList round{"i_led", "r_sense", "u_in", "Lin", "EndeButton", "u_led"};
        QStringList back{"EndeButton", "Lin", "u_in", "r_sense", "i_led", "u_led"};
        QTest::newRow("Tab") << false << round + round;
        QTest::newRow("Shift+Tab") << true << back + back;
    }
    void tabCycle() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, expected);
        form().show();
        // Key focus exists only in the active window. Without activation and the wait for it,
        // focusWidget() could be null and the loop would stop at its first check.
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        form().u_led->setFocus(Qt::MouseFocusReason);
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Asked again at each step, because the key has to go to the control that the previous
            // step reached.
            QWidget* from = QApplication::focusWidget();
            QVERIFY(from);
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
            // set; the test sends it in that form.
            QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* to = QApplication::focusWidget();
            visited << (to ? to->objectName() : QString());
            // The cast gives null for the End button and for a lost focus, so only line edits are
            // held to having their whole text selected.
            if (auto* box = qobject_cast<QLineEdit*>(to)) QCOMPARE(box->selectedText(), box->text());
        }
        QCOMPARE(visited, expected);
    }

    // The window is built with its design texts before any rule is bound:
    // no change rule stores anything while it is built.
    void buildingRunsNoRule() {
        // None of the design texts reads as -1, so a rule that stored its box's value during
        // construction would replace the marker and be seen.
        TDesignState untouched;
        untouched.V_in = untouched.V_led_total = untouched.V_f = -1;
        untouched.I_led = untouched.R_sense = untouched.L = -1;
        TDesignState state = untouched;
        TForm1 built(state);
        QCOMPARE(state.V_in, -1.0);
        QCOMPARE(state.V_led_total, -1.0);
        QCOMPARE(state.V_f, -1.0);
        QCOMPARE(state.I_led, -1.0);
        QCOMPARE(state.R_sense, -1.0);
        QCOMPARE(state.L, -1.0);
        // Shows that the box did receive its design text, so the untouched state isn't merely the
        // result of empty boxes. StartUp later changes this text to 0.280.
        QCOMPARE(built.r_sense->text(), QStringLiteral("0.287"));
    }

    // The start-up with either decimal separator: only boxes whose text
    // changes run their change rule; no recalculation runs.
    void startUp_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("texts");    // u_in, u_led, u_f, i_led, r_sense, Lin
        QTest::addColumn<QList<int>>("changes");  // change notifications per box
        // With the full stop, five start-up texts equal the design texts, and QLineEdit sends no
        // textChanged when the text stays the same. Only r_sense goes from 0.287 to 0.280, hence
        // the single 1.
        QTest::newRow("point") << "." << QStringList{"12.00", "6.80", "0.60", "0.700", "0.280", "47.0"}
                               << QList<int>{0, 0, 0, 0, 1, 0};
        // With the comma every text differs from its design text, so each box reports one change.
        QTest::newRow("comma") << "," << QStringList{"12,00", "6,80", "0,60", "0,700", "0,280", "47,0"}
                               << QList<int>{1, 1, 1, 1, 1, 1};
    }
    void startUp() {
        QFETCH(QString, separator);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, changes);
        // The separator must be set before StartUp, which writes the box texts with it.
        form().UseDecimalSeparator(TDecimalSeparator(separator.toStdString()));
        TDesignState& state = window_->state;
        // Set after the window is built and before the start-up, so any other value found later
        // was stored by a change rule during StartUp.
        state.V_in = state.V_led_total = state.V_f = state.I_led = state.R_sense = state.L = -1;

        const QList<QLineEdit*> boxes{form().u_in, form().u_led, form().u_f, form().i_led, form().r_sense, form().Lin};
        QList<std::shared_ptr<QSignalSpy>> spies;
        // The spies have to be connected before StartUp to count its changes. They are held by
        // shared pointer because a QSignalSpy can't be copied, as a QList element must be.
        for (QLineEdit* box : boxes) spies << std::make_shared<QSignalSpy>(box, &QLineEdit::textChanged);

        StartUp(form());
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowExposed(&form()));

        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i]->text(), texts[i]);
            QCOMPARE(spies[i]->count(), changes[i]);
            QCOMPARE(boxes[i]->palette().color(QPalette::Base), clInfoBk());
        }
        // Boxes whose change rule ran hold the default; the others keep what
        // they held before.
        const TDesignState defaults;
        // Both arrays follow the order of boxes, texts and changes; a different order in one of
        // them would pair a value with the wrong box.
        const double fresh[] = {defaults.V_in, defaults.V_led_total, defaults.V_f,
                                defaults.I_led, defaults.R_sense, defaults.L};
        const double held[] = {state.V_in, state.V_led_total, state.V_f, state.I_led, state.R_sense, state.L};
        // In the "point" row only R_sense takes its default and the other five stay at -1; in the
        // "comma" row all six take theirs.
        for (int i = 0; i < 6; ++i) QCOMPARE(held[i], changes[i] ? fresh[i] : -1.0);
        // Still the initial value, although the output field shows "500 kHz": that label holds its
        // start text, not a calculated result.
        QCOMPARE(state.f_mic3201, 0.0);  // no recalculation

        QCOMPARE(form().r_sense_calc->text(), QStringLiteral("0.282 Ohm"));
        QCOMPARE(form().f_mic3201->text(), QStringLiteral("500 kHz"));
        QCOMPARE(form().Memo1->toPlainText(),
                 QStringLiteral("Enter your design parameters into the relevant boxes and continue using \nTAB \n..."));

        QVERIFY(form().isVisible());
        // Asks the form for its own focus child, which is known even if the window system hasn't
        // made the window active.
        QCOMPARE(form().focusWidget(), form().u_led);
        QCOMPARE(form().u_led->selectedText(), form().u_led->text());
        // The whole window, frame included, stands in the middle of the screen.
        const QPointF offset = QRectF(form().frameGeometry()).center() -
                               QRectF(form().screen()->availableGeometry()).center();
        // One pixel of play allows for rounding. A frame 497 px wide on a screen 1920 px wide
        // would need its left edge at 711.5, so a whole pixel position is off by half. The centres
        // are taken as QRectF to keep such halves.
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }
};

// Supplies main(): it creates the QApplication that initTestCase() looks up, then runs the slots.
// The moc include after it is needed because the Q_OBJECT class is declared in a source file, not
// in a header.
QTEST_MAIN(TWindowLayoutTest)
#include "window_layout_test.moc"
