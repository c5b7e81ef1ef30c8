// The window's controls built from the core's layout table (window_layout.h):
// each row becomes a widget with its place, size, design text, font,
// colours and tool tip. Only the toolkit's side lives here.

#include <QDate>
#include <QFrame>
#include <QStringList>
#include <vector>

#include "accessibility.h"
#include "circuit_image.h"
#include "colors.h"
#include "control_text.h"
#include "tform1.h"
#include "window_layout.h"

namespace {

using TKind = TControlKind;

// Windowed controls stand above labels, bevel and picture.
bool IsWindowed(TKind kind) {
    return kind == TKind::StaticText || kind == TKind::Box || kind == TKind::Memo || kind == TKind::Button;
}

// Arial is replaced by Liberation Sans through fontconfig's metric aliases.
// Comfortaa is the rounded sans installed with the program.
const QStringList& Families(TFontFace face) {
    static const QStringList arial{QStringLiteral("Arial")};
    static const QStringList rounded{QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Comfortaa")};
    return face == TFontFace::Rounded ? rounded : arial;
}

QString DesignText(const TControlRow& row) {
    const QString text = control_text::FromUtf8(row.text);
    if (!row.yearAfterText) return text;
    return text + QLatin1Char(' ') + QString::number(QDate::currentDate().year());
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
        case TKind::Heading:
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
        case TKind::Box: {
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

QFont DesignFont(const TControlFont& design) {
    QFont font;
    font.setFamilies(Families(design.face));
    font.setPixelSize(design.pixelSize);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

// The text goes in last: labels size themselves to it in their own font, and
// a box's typing limit allows for its design text.
void SetDesignText(QWidget* widget, const TControlRow& row) {
    switch (row.kind) {
        case TKind::Heading:
        case TKind::Label:
        case TKind::Output:
        case TKind::StaticText:
            control_text::SetLabelText(static_cast<QLabel*>(widget), DesignText(row));
            break;
        case TKind::Box: {
            auto* box = static_cast<QLineEdit*>(widget);
            box->setText(DesignText(row));
            control_text::SetTypingLimit(box, Facts(*row.field).box.maxLength);
            break;
        }
        case TKind::Memo:
            static_cast<QPlainTextEdit*>(widget)->setPlainText(DesignText(row));
            break;
        case TKind::Button:
            static_cast<QPushButton*>(widget)->setText(DesignText(row));
            break;
        case TKind::Picture:
        case TKind::Bevel:
            break;
    }
}

// The window's members that name the boxes and result fields, in the field order.
constexpr QLineEdit* TForm1::*kBoxMembers[kInputBoxCount] = {
    &TForm1::u_in, &TForm1::u_led, &TForm1::u_f, &TForm1::i_led, &TForm1::r_sense, &TForm1::Lin};
constexpr QLabel* TForm1::*kOutputMembers[kFieldCount - kInputBoxCount] = {
    &TForm1::r_sense_calc, &TForm1::L_calc,     &TForm1::f_mic3201,    &TForm1::t_pwm, &TForm1::i_led_pp,
    &TForm1::i_sense_peak, &TForm1::i_led_real, &TForm1::PWM_duty,     &TForm1::T_a,   &TForm1::T_b};

}  // namespace

void TForm1::CreateControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("MIC3201 Korvane - English Version"));
    // A fixed frame with system menu, minimise and close; no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    setPalette(colors::LightScheme());
    colors::SetBackground(this, colors::clBtnFace());

    QWidget* picture = nullptr;
    std::vector<QWidget*> windowed;
    for (const TControlRow& row : WindowLayout()) {
        QWidget* widget = CreateControl(row, this);
        widget->setObjectName(control_text::FromUtf8(row.name));
        if (row.font.face != TFontFace::None) widget->setFont(DesignFont(row.font));
        if (row.textColor) colors::SetTextColor(widget, colors::FromDesign(*row.textColor));
        if (row.background) colors::SetBackground(widget, colors::FromDesign(*row.background));
        if (!row.toolTip.empty()) widget->setToolTip(control_text::FromUtf8(row.toolTip));
        if (!row.accessibleName.empty()) widget->setAccessibleName(control_text::FromUtf8(row.accessibleName));
        if (row.field) accessibility::DescribeField(widget, *row.field);
        widget->setGeometry(row.place.x, row.place.y, row.place.width, row.place.height);
        SetDesignText(widget, row);
        if (row.field && IsInputBox(*row.field)) {
            const int i = static_cast<int>(*row.field);
            boxes_[i] = this->*kBoxMembers[i] = static_cast<QLineEdit*>(widget);
        } else if (row.field) {
            const int i = static_cast<int>(*row.field) - kInputBoxCount;
            outputs_[i] = this->*kOutputMembers[i] = static_cast<QLabel*>(widget);
        }
        if (row.kind == TKind::Memo) Memo1 = static_cast<QPlainTextEdit*>(widget);
        if (row.kind == TKind::Button) EndeButton = static_cast<QPushButton*>(widget);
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
