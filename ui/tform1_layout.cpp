// The window's layout: every control with its place, size, design text, font,
// colours and tool tip, read from one table by one loop. Places and sizes are
// client pixels at 96 dpi; font sizes are character heights in pixels.

#include <QDate>
#include <QFrame>
#include <QStringList>
#include <optional>
#include <type_traits>
#include <vector>

#include "accessibility.h"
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

struct TFont {
    const QStringList* families;
    int pixelSize;
    bool bold = false;
    bool italic = false;
};

// Arial is replaced by Liberation Sans through fontconfig's metric aliases.
const QStringList kArial{QStringLiteral("Arial")};
// The rounded heading font; Comfortaa is the rounded sans installed with the program.
const QStringList kRounded{QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Comfortaa")};
const TFont kText{&kArial, 13};

// Hands a built control to the window's typed member that names it.
using TKeep = void (*)(TForm1& form, QWidget* control);
template <auto Member>
void Keep(TForm1& form, QWidget* control) {
    using TControl = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    form.*Member = static_cast<TControl*>(control);
}

struct TControlRow {
    const char* name;
    TKind kind;
    QRect place;  // labels keep the top-left corner and take the size of their text
    QString text{};
    TFont font{nullptr, 0};         // no families: the window's font
    TColorFn textColor = nullptr;   // nullptr: the palette's window text
    TColorFn background = nullptr;  // nullptr: the window's background shows
    const char* toolTip = nullptr;
    const char* accessibleName = nullptr;  // nullptr: the toolkit's (a label's text)
    int typingLimit = 0;            // input boxes only
    std::optional<TField> field{};  // the box or result field it is
    TKeep keep = nullptr;
};

// A caption or unit beside a box or field, in the usual 13-pixel text.
TControlRow Caption(const char* name, int x, int y, int w, const char* text) {
    return {.name = name, .kind = TKind::Label, .place = {x, y, w, 16}, .text = text, .font = kText};
}

// An input box; its name, start text and typing limit come from the field table.
template <auto Member>
TControlRow Box(TField field, int x, int y, int w, const char* toolTip) {
    const TFieldFacts& facts = Facts(field);
    return {.name = facts.name.data(), .kind = TKind::Edit, .place = {x, y, w, 24},
            .text = control_text::FromUtf8(facts.startText), .font = kText, .background = colors::clInfoBk,
            .toolTip = toolTip, .typingLimit = facts.box.maxLength, .field = field,
            .keep = &Keep<Member>};
}

// A result field: its start text on an opaque coloured background.
template <auto Member>
TControlRow Output(TField field, int x, int y, int w, TColorFn background, const char* toolTip) {
    const TFieldFacts& facts = Facts(field);
    return {.name = facts.name.data(), .kind = TKind::Output, .place = {x, y, w, 16},
            .text = control_text::FromUtf8(facts.startText), .font = kText, .background = background,
            .toolTip = toolTip, .field = field, .keep = &Keep<Member>};
}

QString CopyrightLine() { return QStringLiteral("© %1").arg(QDate::currentDate().year()); }

// The table. Rows run from the heading down to the End button.
std::vector<TControlRow> ControlTable() {
    using K = TKind;
    using F = TField;
    using namespace colors;
    return {
        // Heading, notes and credits above the picture.
        {.name = "Label1", .kind = K::Label, .place = {16, 8, 272, 37}, .text = "MIC3201 Korvane",
         .font = {&kRounded, 32, true}, .textColor = clBlue},
        {.name = "Label7", .kind = K::Label, .place = {16, 63, 216, 17},
         .text = "Minimized MIC3201 circuit shown", .font = {&kArial, 15}},
        {.name = "Label4", .kind = K::Label, .place = {16, 79, 180, 17},
         .text = "Ideal components assumed", .font = {&kArial, 15}},
        {.name = "Label31", .kind = K::Label, .place = {340, 79, 144, 18},
         .text = "No liability assumed!", .font = {&kArial, 15, true}},
        {.name = "StaticText3", .kind = K::StaticText, .place = {355, 16, 76, 18},
         .text = "MIC3201 Korvane", .font = {&kArial, 11}},
        // A Symbol font has no Latin substitute here: the sign and year use Arial.
        {.name = "StaticText1", .kind = K::StaticText, .place = {451, 16, 37, 19},
         .text = CopyrightLine(), .font = {&kArial, 12}},
        {.name = "StaticText4", .kind = K::StaticText, .place = {384, 32, 100, 18},
         .text = "V1.01 - 11APR2010", .font = {&kArial, 11}},
        {.name = "Label42", .kind = K::Label, .place = {265, 50, 219, 24}, .text = "korvane.example",
         .font = {&kRounded, 21, true, true}, .textColor = clRed, .toolTip = "https://korvane.example/"},

        {.name = "Image1", .kind = K::Picture, .place = {35, 104, 438, 401}},

        // Input boxes with their captions and units.
        Box<&TForm1::u_led>(F::u_led, 312, 150, 41, "total LED voltage - sum of all LED voltage drops!"),
        Box<&TForm1::i_led>(F::i_led, 272, 215, 41, "wanted average LED current"),
        Box<&TForm1::r_sense>(F::r_sense, 122, 214, 55,
                              "selected current sense resistor value - use a low inductance version!"),
        Box<&TForm1::u_in>(F::u_in, 70, 140, 41, "supply voltage of MIC3201 LED driver"),
        Box<&TForm1::Lin>(F::Lin, 370, 199, 53,
                          "selected inductance (larger L results in lower switching frequency)"),
        Box<&TForm1::u_f>(F::u_f, 408, 141, 33,
                          "diode voltage drop (0.01V to 2V) - fast recovery diode required"),
        Caption("Label10", 38, 143, 30, "V_in:"),
        Caption("Label8", 114, 144, 9, "V"),
        Caption("Label16", 240, 153, 69, "V_led_total:"),
        Caption("Label13", 355, 154, 9, "V"),
        Caption("Label17", 239, 218, 31, "I_led:"),
        Caption("Label18", 315, 219, 9, "A"),
        Caption("Label11", 383, 144, 23, "U_f:"),
        Caption("Label12", 443, 144, 9, "V"),
        Caption("Label21", 356, 202, 11, "L:"),
        Caption("Label22", 425, 202, 16, "µH"),
        Caption("Label24", 123, 196, 55, "R_sense:"),
        Caption("Label23", 178, 217, 28, "Ohm"),
        Caption("Label9", 50, 163, 59, "[6V...20V]"),

        // Output fields with their captions.
        Output<&TForm1::r_sense_calc>(F::r_sense_calc, 124, 257, 64, clYellow,
            "calculated current sense resistor - use a similar value for R_sense!"),
        Output<&TForm1::L_calc>(F::L_calc, 385, 223, 45, clYellow,
            "(minimum) inductance calculated from given parameters for 1 MHz switching frequency"),
        Output<&TForm1::i_led_real>(F::i_led_real, 272, 240, 45, clLime, "actual average LED current"),
        Output<&TForm1::i_sense_peak>(F::i_sense_peak, 325, 258, 45, clAqua,
            "actual LED peak current (also in the inductor, the LX output and the free-wheeling diode)"),
        Output<&TForm1::i_led_pp>(F::i_led_pp, 325, 274, 45, clAqua,
            "actual LED ripple current (independent on L)"),
        Output<&TForm1::f_mic3201>(F::f_mic3201, 385, 298, 48, clLime,
            "switching frequency of MIC3201 (20kHz...1MHz)"),
        Output<&TForm1::PWM_duty>(F::PWM_duty, 385, 316, 30, clLime,
            "duty cycle of switching frequency (LX active)"),
        Output<&TForm1::t_pwm>(F::t_pwm, 385, 349, 36, clLime, "cycle time of switching frequency"),
        Output<&TForm1::T_a>(F::T_a, 317, 452, 36, clLime, "rise time during PWM dimming"),
        Output<&TForm1::T_b>(F::T_b, 380, 452, 36, clLime, "fall time during PWM dimming"),
        Caption("Label25", 123, 240, 86, "R_sense_calc:"),
        Caption("Label2", 330, 223, 52, "L_1MHz:"),
        Caption("Label29", 230, 240, 39, "actual:"),
        Caption("Label15", 238, 258, 84, "I_sense_peak:"),
        Caption("Label30", 270, 273, 52, "I_led_pp:"),
        Caption("Label6", 319, 299, 63, "f_mic3201:"),
        Caption("duty_txt", 316, 316, 66, "Duty cycle:"),
        Caption("Label14", 315, 349, 67, "T_mic3201:"),
        Caption("Label19", 292, 452, 22, "T_r:"),
        Caption("Label33", 356, 452, 21, "T_f:"),

        // Further labels on the picture.
        Caption("Label3", 372, 273, 81, "(approx. ±9%)"),
        Caption("Label20", 435, 448, 4, "t"),
        {.name = "Label39", .kind = K::Label, .place = {329, 479, 65, 19}, .text = "MIC3201",
         .font = {&kArial, 16, true}},
        Caption("Label5", 397, 480, 43, "(Micrel)"),

        // Message window and End button below the picture.
        {.name = "info_fenster", .kind = K::Label, .place = {16, 520, 116, 17},
         .text = "Message window:", .font = {&kArial, 15}},
        {.name = "Bevel1", .kind = K::Bevel, .place = {16, 544, 465, 105}},
        // The first two lines end in a blank.
        {.name = "Memo1", .kind = K::Memo, .place = {24, 552, 449, 89},
         .text = "Enter your design parameters into the relevant boxes and continue using \nTAB \n...",
         .font = kText, .textColor = clBlue, .background = clInfoBk,
         .toolTip = "message window - you can copy the text using cut&paste!",
         .accessibleName = "Message window", .keep = &Keep<&TForm1::Memo1>},
        {.name = "EndeButton", .kind = K::Button, .place = {376, 512, 105, 25}, .text = "&End",
         .font = {&kArial, 15}, .toolTip = "finish the program!", .keep = &Keep<&TForm1::EndeButton>},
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

QFont DesignFont(const TFont& design) {
    QFont font;
    font.setFamilies(*design.families);
    font.setPixelSize(design.pixelSize);
    font.setBold(design.bold);
    font.setItalic(design.italic);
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
    setPalette(colors::LightScheme());
    colors::SetBackground(this, colors::clBtnFace());

    QWidget* picture = nullptr;
    std::vector<QWidget*> windowed;
    for (const TControlRow& row : ControlTable()) {
        QWidget* widget = CreateControl(row, this);
        widget->setObjectName(QString::fromLatin1(row.name));
        if (row.font.families) widget->setFont(DesignFont(row.font));
        if (row.textColor) colors::SetTextColor(widget, row.textColor());
        if (row.background) colors::SetBackground(widget, row.background());
        if (row.toolTip) widget->setToolTip(QString::fromUtf8(row.toolTip));
        if (row.accessibleName) widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
        if (row.field) accessibility::DescribeField(widget, *row.field);
        widget->setGeometry(row.place);
        SetDesignText(widget, row);
        if (row.keep) row.keep(*this, widget);
        if (row.field && IsInputBox(*row.field))
            boxes_[static_cast<int>(*row.field)] = static_cast<QLineEdit*>(widget);
        else if (row.field)
            outputs_[static_cast<int>(*row.field) - kInputBoxCount] = static_cast<QLabel*>(widget);
        if (row.kind == TKind::Picture) picture = widget;
        if (IsWindowed(row.kind)) windowed.push_back(widget);
    }
    for (QWidget* widget : windowed) widget->raise();
    picture->lower();

    // Tab cycles six of them; u_f and the message window take the focus only
    // by a click, but hold their places in the order, so that Tab and
    // Shift+Tab leave them for their neighbours there.
    u_f->setFocusPolicy(Qt::ClickFocus);
    std::vector<QWidget*> order;
    for (const TField field : kBoxTabOrder) order.push_back(box(field));
    order.push_back(EndeButton);
    order.push_back(Memo1);
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
