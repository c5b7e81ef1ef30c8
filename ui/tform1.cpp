/*
 * Joins the window's controls to the core's box rules. The constructor builds the controls, then
 * the view over them, then the connections. A table pairs each input box with its change, exit and
 * key rules: user edits arrive by signal, while focus changes and key presses pass through
 * eventFilter, which finds the box's row and runs the matching member. Those members pass the
 * shared design state and the view on to the core. Once closing starts, exit rules no longer run.
 */
#include "tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "application.h"
#include "box_events.h"
#include "box_rules.h"
#include "control_text.h"
#include "form_view.h"
#include "system_locale.h"

namespace {

// Which rules each box's events run.
struct TBoxBinding {
    TField field;
    void (TForm1::*change)(QObject*);
    void (TForm1::*exit)(QObject*);
    void (TForm1::*keyPress)(QObject*, char&);
};

// One row for each input box. BindRules and eventFilter both walk this table, so a box without a
// row would get no change rule, typing limit or event filter.
constexpr TBoxBinding kBindings[] = {
    {TField::u_in, &TForm1::u_inChange, &TForm1::u_inExit, &TForm1::u_inKeyPress},
    {TField::u_led, &TForm1::u_ledChange, &TForm1::u_ledExit, &TForm1::u_ledKeyPress},
    {TField::u_f, &TForm1::u_fChange, &TForm1::u_fExit, &TForm1::u_fKeyPress},
    {TField::i_led, &TForm1::i_ledChange, &TForm1::i_ledExit, &TForm1::i_ledKeyPress},
    {TField::r_sense, &TForm1::r_senseChange, &TForm1::r_senseExit,
     &TForm1::r_senseKeyPress},
    {TField::Lin, &TForm1::LinChange, &TForm1::LinExit, &TForm1::LinKeyPress},
};

std::string TextOf(QObject* box) { return static_cast<QLineEdit*>(box)->text().toStdString(); }

// The character a key press delivers to a box; Enter is character 13.
char KeyCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return '\r';
    const QString text = key.text();
    // Arrow keys carry no text and a character outside Latin-1, such as the euro sign, converts to
    // 0; both give '\0', for which eventFilter runs no key rule.
    return text.size() == 1 ? text.at(0).toLatin1() : '\0';
}

// Focus that moves to another control of the window, not focus lost to
// another program or to the box's own context menu.
bool FocusMovedWithinWindow(const QFocusEvent& event, const QWidget* window) {
    if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason)
        return false;
    // Qt has already recorded the new focus widget when it delivers FocusOut, so this is where the
    // focus goes, or null if it goes nowhere in the program.
    const QWidget* next = QApplication::focusWidget();
    // isAncestorOf looks through all levels, so it still holds for controls that were moved into a
    // scroll area.
    return next && next != window && window->isAncestorOf(next);
}

}  // namespace

TForm1::TForm1(TDesignState& state, QWidget* parent) : QWidget(parent), state_(state) {
    CreateControls();
    // The view takes the boxes, outputs and memo that CreateControls has just filled in, and the
    // rules bound next use the view.
    view_ = std::make_unique<TFormView>(boxes_, outputs_, Memo1, SystemDecimalSeparator());
    BindRules();
}

// Defined here because the header only declares TFormView, and unique_ptr needs the complete type
// to delete it.
TForm1::~TForm1() = default;

TDesignView& TForm1::view() { return *view_; }

void TForm1::UseDecimalSeparator(TDecimalSeparator separator) { view_->SetDecimalSeparator(separator); }

TField TForm1::field(const QLineEdit* box) const {
    // A box's index in boxes_ is its TField value. A pointer not found there would give
    // kInputBoxCount, which is the first output field's number.
    const auto found = std::find(boxes_.begin(), boxes_.end(), box);
    return static_cast<TField>(found - boxes_.begin());
}

void TForm1::BindRules() {
    for (const TBoxBinding& b : kBindings) {
        QLineEdit* edit = box(b.field);
        // The user's edits (typing, paste, cut, undo, drop) run the change
        // rule; the program's writes run it in the core.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, change = b.change] {
            (this->*change)(edit);
        });
        // Unlike textEdited, textChanged also fires when the program sets the text, so the typing
        // limit is refitted after both kinds of change.
        connect(edit, &QLineEdit::textChanged, edit, [edit] { control_text::FitTypingLimit(edit); });
        edit->installEventFilter(this);
    }
    connect(EndeButton, &QPushButton::clicked, this, [this] { EndeButtonClick(EndeButton); });
    EndeButton->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EndeButton) {
        if (event->type() == QEvent::Shortcut) {
            // Alt+E presses the button where the focus is; Qt's mnemonic would
            // move the focus to it first and so run the box's exit rule.
            EndeButton->click();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The button is no auto-default button, so Enter is turned into a click here; other
            // keys, such as Space, go on to Qt's own handling.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                EndeButton->click();
                return true;
            }
        }
        return false;
    }
    for (const TBoxBinding& b : kBindings) {
        if (watched != box(b.field)) continue;
        if (event->type() == QEvent::FocusOut && !closing_ &&
            FocusMovedWithinWindow(*static_cast<QFocusEvent*>(event), this)) {
            application::Dispatch([&] { (this->*b.exit)(watched); });
        } else if (event->type() == QEvent::KeyPress) {
            // The rule gets a reference to this local copy: what it writes there does not alter
            // the event that the box goes on to handle.
            char key = KeyCharacter(*static_cast<QKeyEvent*>(event));
            if (key != '\0') application::Dispatch([&] { (this->*b.keyPress)(watched, key); });
        }
        return false;  // the box handles every event itself as well
    }
    return false;
}

void TForm1::changeEvent(QEvent* event) {
    // Only the view's separator changes here; the base class still gets the event afterwards.
    if (event->type() == QEvent::LocaleChange) UseDecimalSeparator(SystemDecimalSeparator());
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    closing_ = true;  // the focus leaving a box while the window goes runs no rule
    QWidget::closeEvent(event);
}

// The rules: each forwards to the box rules of the design.

void TForm1::u_inChange(QObject* Sender) { BoxChange(state_, *view_, TField::u_in, TextOf(Sender)); }
void TForm1::u_ledChange(QObject* Sender) { BoxChange(state_, *view_, TField::u_led, TextOf(Sender)); }
void TForm1::u_fChange(QObject* Sender) { BoxChange(state_, *view_, TField::u_f, TextOf(Sender)); }
void TForm1::i_ledChange(QObject* Sender) { BoxChange(state_, *view_, TField::i_led, TextOf(Sender)); }
void TForm1::r_senseChange(QObject* Sender) {
    BoxChange(state_, *view_, TField::r_sense, TextOf(Sender));
}
void TForm1::LinChange(QObject* Sender) { BoxChange(state_, *view_, TField::Lin, TextOf(Sender)); }

// The text is read from the box at the moment the focus leaves it and goes to the core with the
// field it belongs to.
void TForm1::u_inExit(QObject* Sender) { BoxExit(state_, *view_, TField::u_in, TextOf(Sender)); }
void TForm1::u_ledExit(QObject* Sender) { BoxExit(state_, *view_, TField::u_led, TextOf(Sender)); }
void TForm1::u_fExit(QObject* Sender) { BoxExit(state_, *view_, TField::u_f, TextOf(Sender)); }
void TForm1::i_ledExit(QObject* Sender) { BoxExit(state_, *view_, TField::i_led, TextOf(Sender)); }
void TForm1::r_senseExit(QObject* Sender) { BoxExit(state_, *view_, TField::r_sense, TextOf(Sender)); }
void TForm1::LinExit(QObject* Sender) { BoxExit(state_, *view_, TField::Lin, TextOf(Sender)); }

// The key rule is told neither field nor text, so the same call serves all six boxes.
void TForm1::u_inKeyPress(QObject*, char& Key) { BoxKeyPress(state_, *view_, Key); }
void TForm1::u_ledKeyPress(QObject*, char& Key) { BoxKeyPress(state_, *view_, Key); }
void TForm1::u_fKeyPress(QObject*, char& Key) { BoxKeyPress(state_, *view_, Key); }
void TForm1::i_ledKeyPress(QObject*, char& Key) { BoxKeyPress(state_, *view_, Key); }
void TForm1::r_senseKeyPress(QObject*, char& Key) { BoxKeyPress(state_, *view_, Key); }
void TForm1::LinKeyPress(QObject*, char& Key) { BoxKeyPress(state_, *view_, Key); }

// close() leads to closeEvent, so the button sets closing_ just as the title bar's close does.
void TForm1::EndeButtonClick(QObject*) { close(); }

// The leading :: picks the core's free function, which this member's name would otherwise hide.
void TForm1::WriteStartValues() { ::WriteStartValues(state_, *view_); }
