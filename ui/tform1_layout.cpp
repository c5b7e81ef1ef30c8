// The window's layout: every control with its place, size, design text, font,
// colours and tool tip, read from one table by one loop. Places and sizes are
// client pixels at 96 dpi; font sizes are character heights in pixels.

#include <QDate>
#include <QFrame>
#include <QStringList>
#include <vector>

#include "circuit_image.h"
#include "colors.h"
#include "control_text.h"
#include "tform1.h"

namespace {

enum class TKind {
    Picture,     // the circuit picture
    Bevel,       // sunken frame around the message window
    Label,       // transparent text that sizes itself to its text
    Output,      // opaque label whose background covers exactly its text
    StaticText,  // text on the window background, sized to its text + 4 px
    Edit,        // input box
    Memo,        // message window
    Button,
};

// Windowed controls stand above labels, bevel and picture.
bool IsWindowed(TKind kind) {
    return kind == TKind::StaticText || kind == TKind::Edit || kind == TKind::Memo ||
           kind == TKind::Button;
}

using TColorFn = QColor (*)();

struct TControlRow {
    const char* name;
    TKind kind;
    int x, y, w, h;  // labels keep x and y and take the size of their text
    QString text;
    QStringList family;
    int pixelSize;
    bool bold, italic;
    TColorFn textColor;   // nullptr: clWindowText
    TColorFn background;  // nullptr: the window's background shows
    const char* toolTip;
    int typingLimit;  // edits only
};

// Arial is replaced by Liberation Sans through fontconfig's metric aliases.
const QStringList kArial{QStringLiteral("Arial")};
// The rounded heading font; Comfortaa is the rounded sans installed with the program.
const QStringList kRounded{QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Comfortaa")};

QString Design(TField field) {
    const std::string_view text = DesignText(field);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CopyrightLine() { return QStringLiteral("© %1").arg(QDate::currentDate().year()); }

// The table. Rows run from the heading down to the End button.
std::vector<TControlRow> ControlTable() {
    using K = TKind;
    using namespace colors;
    constexpr TColorFn none = nullptr;
    return {
        // Heading, notes and credits above the picture.
        {"Label1", K::Label, 16, 8, 272, 37, "MIC3201 Korvane", kRounded, 32, true, false, clBlue, none, nullptr, 0},
        {"Label7", K::Label, 16, 63, 216, 17, "Minimized MIC3201 circuit shown", kArial, 15, false, false, none, none, nullptr, 0},
        {"Label4", K::Label, 16, 79, 180, 17, "Ideal components assumed", kArial, 15, false, false, none, none, nullptr, 0},
        {"Label31", K::Label, 340, 79, 144, 18, "No liability assumed!", kArial, 15, true, false, none, none, nullptr, 0},
        {"StaticText3", K::StaticText, 355, 16, 76, 18, "MIC3201 Korvane", kArial, 11, false, false, none, none, nullptr, 0},
        // A Symbol font has no Latin substitute here: the sign and year use Arial.
        {"StaticText1", K::StaticText, 451, 16, 37, 19, CopyrightLine(), kArial, 12, false, false, none, none, nullptr, 0},
        {"StaticText4", K::StaticText, 384, 32, 100, 18, "V1.01 - 11APR2010", kArial, 11, false, false, none, none, nullptr, 0},
        {"Label42", K::Label, 265, 50, 219, 24, "korvane.example", kRounded, 21, true, true, clRed, none,
         "https://korvane.example/", 0},

        {"Image1", K::Picture, 35, 104, 438, 401, {}, {}, 0, false, false, none, none, nullptr, 0},

        // Input boxes with their captions and units.
        {"u_led", K::Edit, 312, 150, 41, 24, Design(TField::u_led), kArial, 13, false, false, none, clInfoBk,
         "total LED voltage - sum of all LED voltage drops!", 5},
        {"i_led", K::Edit, 272, 215, 41, 24, Design(TField::i_led), kArial, 13, false, false, none, clInfoBk,
         "wanted average LED current", 5},
        {"r_sense", K::Edit, 122, 214, 55, 24, Design(TField::r_sense), kArial, 13, false, false, none, clInfoBk,
         "selected current sense resistor value - use a low inductance version!", 5},
        {"u_in", K::Edit, 70, 140, 41, 24, Design(TField::u_in), kArial, 13, false, false, none, clInfoBk,
         "supply voltage of MIC3201 LED driver", 6},
        {"Lin", K::Edit, 370, 199, 53, 24, Design(TField::Lin), kArial, 13, false, false, none, clInfoBk,
         "selected inductance (larger L results in lower switching frequency)", 6},
        {"u_f", K::Edit, 408, 141, 33, 24, Design(TField::u_f), kArial, 13, false, false, none, clInfoBk,
         "diode voltage drop (0.01V to 2V) - fast recovery diode required", 4},
        {"Label10", K::Label, 38, 143, 30, 16, "V_in:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label8", K::Label, 114, 144, 9, 16, "V", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label16", K::Label, 240, 153, 69, 16, "V_led_total:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label13", K::Label, 355, 154, 9, 16, "V", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label17", K::Label, 239, 218, 31, 16, "I_led:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label18", K::Label, 315, 219, 9, 16, "A", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label11", K::Label, 383, 144, 23, 16, "U_f:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label12", K::Label, 443, 144, 9, 16, "V", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label21", K::Label, 356, 202, 11, 16, "L:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label22", K::Label, 425, 202, 16, 16, "µH", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label24", K::Label, 123, 196, 55, 16, "R_sense:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label23", K::Label, 178, 217, 28, 16, "Ohm", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label9", K::Label, 50, 163, 59, 16, "[6V...20V]", kArial, 13, false, false, none, none, nullptr, 0},

        // Output fields with their captions.
        {"r_sense_calc", K::Output, 124, 257, 64, 16, Design(TField::r_sense_calc), kArial, 13, false, false, none,
         clYellow, "calculated current sense resistor - use a similar value for R_sense!", 0},
        {"L_calc", K::Output, 385, 223, 45, 16, Design(TField::L_calc), kArial, 13, false, false, none, clYellow,
         "(minimum) inductance calculated from given parameters for 1 MHz switching frequency", 0},
        {"i_led_real", K::Output, 272, 240, 45, 16, Design(TField::i_led_real), kArial, 13, false, false, none,
         clLime, "actual average LED current", 0},
        {"i_sense_peak", K::Output, 325, 258, 45, 16, Design(TField::i_sense_peak), kArial, 13, false, false, none,
         clAqua, "actual LED peak current (also in the inductor, the LX output and the free-wheeling diode)", 0},
        {"i_led_pp", K::Output, 325, 274, 45, 16, Design(TField::i_led_pp), kArial, 13, false, false, none, clAqua,
         "actual LED ripple current (independent on L)", 0},
        {"f_mic3201", K::Output, 385, 298, 48, 16, Design(TField::f_mic3201), kArial, 13, false, false, none, clLime,
         "switching frequency of MIC3201 (20kHz...1MHz)", 0},
        {"PWM_duty", K::Output, 385, 316, 30, 16, Design(TField::PWM_duty), kArial, 13, false, false, none, clLime,
         "duty cycle of switching frequency (LX active)", 0},
        {"t_pwm", K::Output, 385, 349, 36, 16, Design(TField::t_pwm), kArial, 13, false, false, none, clLime,
         "cycle time of switching frequency", 0},
        {"T_a", K::Output, 317, 452, 36, 16, Design(TField::T_a), kArial, 13, false, false, none, clLime,
         "rise time during PWM dimming", 0},
        {"T_b", K::Output, 380, 452, 36, 16, Design(TField::T_b), kArial, 13, false, false, none, clLime,
         "fall time during PWM dimming", 0},
        {"Label25", K::Label, 123, 240, 86, 16, "R_sense_calc:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label2", K::Label, 330, 223, 52, 16, "L_1MHz:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label29", K::Label, 230, 240, 39, 16, "actual:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label15", K::Label, 238, 258, 84, 16, "I_sense_peak:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label30", K::Label, 270, 273, 52, 16, "I_led_pp:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label6", K::Label, 319, 299, 63, 16, "f_mic3201:", kArial, 13, false, false, none, none, nullptr, 0},
        {"duty_txt", K::Label, 316, 316, 66, 16, "Duty cycle:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label14", K::Label, 315, 349, 67, 16, "T_mic3201:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label19", K::Label, 292, 452, 22, 16, "T_r:", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label33", K::Label, 356, 452, 21, 16, "T_f:", kArial, 13, false, false, none, none, nullptr, 0},

        // Further labels on the picture.
        {"Label3", K::Label, 372, 273, 81, 16, "(approx. ±9%)", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label20", K::Label, 435, 448, 4, 16, "t", kArial, 13, false, false, none, none, nullptr, 0},
        {"Label39", K::Label, 329, 479, 65, 19, "MIC3201", kArial, 16, true, false, none, none, nullptr, 0},
        {"Label5", K::Label, 397, 480, 43, 16, "(Micrel)", kArial, 13, false, false, none, none, nullptr, 0},

        // Message window and End button below the picture.
        {"info_fenster", K::Label, 16, 520, 116, 17, "Message window:", kArial, 15, false, false, none, none, nullptr, 0},
        {"Bevel1", K::Bevel, 16, 544, 465, 105, {}, {}, 0, false, false, none, none, nullptr, 0},
        // The first two lines end in a blank.
        {"Memo1", K::Memo, 24, 552, 449, 89,
         "Enter your design parameters into the relevant boxes and continue using \nTAB \n...", kArial, 13, false,
         false, clBlue, clInfoBk, "message window - you can copy the text using cut&paste!", 0},
        {"EndeButton", K::Button, 376, 512, 105, 25, "&End", kArial, 15, false, false, none, none,
         "finish the program!", 0},
    };
}

QWidget* CreateControl(const TControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case TKind::Picture:
            return new TCircuitImage(parent);
        case TKind::Bevel: {
            auto* bevel = new QFrame(parent);
            bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bevel->setLineWidth(1);
            return bevel;
        }
        case TKind::Label:
        case TKind::Output:
        case TKind::StaticText: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(false);
            label->setFocusPolicy(Qt::NoFocus);
            if (row.kind == TKind::StaticText) {
                label->setMargin(2);  // 2 px on every side: text + 4 px each way
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            return label;
        }
        case TKind::Edit: {
            auto* box = new QLineEdit(parent);
            box->setFrame(true);
            box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            return box;
        }
        case TKind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setReadOnly(true);
            memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            memo->setTabChangesFocus(true);
            memo->setFocusPolicy(Qt::ClickFocus);
            return memo;
        }
        case TKind::Button: {
            auto* button = new QPushButton(parent);
            // Enter presses the button only while it has the focus.
            button->setAutoDefault(false);
            button->setDefault(false);
            button->setFocusPolicy(Qt::StrongFocus);
            return button;
        }
    }
    return nullptr;
}

QFont DesignFont(const TControlRow& row) {
    QFont font;
    font.setFamilies(row.family);
    font.setPixelSize(row.pixelSize);
    font.setBold(row.bold);
    font.setItalic(row.italic);
    return font;
}

// The text goes in last: labels size themselves to it in their own font, and
// a box's typing limit allows for its design text.
void SetDesignText(QWidget* widget, const TControlRow& row) {
    switch (row.kind) {
        case TKind::Label:
        case TKind::Output:
        case TKind::StaticText:
            control_text::SetLabelText(static_cast<QLabel*>(widget), row.text);
            break;
        case TKind::Edit: {
            auto* box = static_cast<QLineEdit*>(widget);
            box->setText(row.text);
            control_text::SetTypingLimit(box, row.typingLimit);
            break;
        }
        case TKind::Memo:
            static_cast<QPlainTextEdit*>(widget)->setPlainText(row.text);
            break;
        case TKind::Button:
            static_cast<QPushButton*>(widget)->setText(row.text);
            break;
        case TKind::Picture:
        case TKind::Bevel:
            break;
    }
}

}  // namespace

void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("MIC3201 Korvane - English Version"));
    // A fixed frame with system menu, minimise and close; no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(497, 663);
    colors::SetBackground(this, colors::clBtnFace());

    const std::vector<TControlRow> table = ControlTable();
    QWidget* picture = nullptr;
    for (const TControlRow& row : table) {
        QWidget* widget = CreateControl(row, this);
        widget->setObjectName(QString::fromLatin1(row.name));
        if (row.pixelSize > 0) widget->setFont(DesignFont(row));
        if (row.textColor) colors::SetTextColor(widget, row.textColor());
        if (row.background) colors::SetBackground(widget, row.background());
        if (row.toolTip) widget->setToolTip(QString::fromUtf8(row.toolTip));
        widget->setGeometry(row.x, row.y, row.w, row.h);
        SetDesignText(widget, row);
        if (row.kind == TKind::Picture) picture = widget;
    }
    for (const TControlRow& row : table) {
        if (IsWindowed(row.kind)) findChild<QWidget*>(QString::fromLatin1(row.name))->raise();
    }
    picture->lower();

    const auto edit = [this](const char* name) { return findChild<QLineEdit*>(QString::fromLatin1(name)); };
    const auto field = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };
    u_in = edit("u_in");
    u_led = edit("u_led");
    u_f = edit("u_f");
    i_led = edit("i_led");
    r_sense = edit("r_sense");
    Lin = edit("Lin");
    r_sense_calc = field("r_sense_calc");
    L_calc = field("L_calc");
    f_mic3201 = field("f_mic3201");
    t_pwm = field("t_pwm");
    i_led_pp = field("i_led_pp");
    i_sense_peak = field("i_sense_peak");
    i_led_real = field("i_led_real");
    PWM_duty = field("PWM_duty");
    T_a = field("T_a");
    T_b = field("T_b");
    Memo1 = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EndeButton = findChild<QPushButton*>(QStringLiteral("EndeButton"));

    // Tab cycles these six; u_f and the message window take the focus only by a click.
    u_f->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(u_led, i_led);
    setTabOrder(i_led, r_sense);
    setTabOrder(r_sense, u_in);
    setTabOrder(u_in, Lin);
    setTabOrder(Lin, EndeButton);
}
