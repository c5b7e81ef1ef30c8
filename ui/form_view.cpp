/*
 * Hands the results of a pass to the controls, the message window, the announcer and the screen
 * reader descriptions. ClearMessages must come first in a pass, because it saves the told states
 * that SetFieldState falls back on and starts the announcer's new set of lines.
 */
#include "form_view.h"

#include <QAnyStringView>

#include "accessibility.h"
#include "colors.h"
#include "control_text.h"

void TFormView::ClearMessages() {
    messages_->clear();
    announcer_->Clear();
    toldBeforePass_ = toldStates_;  // a pass starts
}

void TFormView::AddMessage(std::string_view line) {
    const QString text = control_text::FromUtf8(line);
    messages_->appendPlainText(text);
    announcer_->AddLine(text);
}

bool TFormView::ShowsText(TField field, std::string_view text) const {
    const QString shown = IsInputBox(field) ? Box(field)->text() : Result(field)->text();
    // Compares the control's UTF-16 text with the UTF-8 one directly, without building a converted
    // copy.
    return QAnyStringView::equal(shown, QUtf8StringView(text.data(), static_cast<qsizetype>(text.size())));
}

void TFormView::ShowFieldText(TField field, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (IsInputBox(field))
        control_text::SetBoxText(Box(field), qtext);
    else
        control_text::SetLabelText(Result(field), qtext);
}

void TFormView::SetFieldColor(TField field, TColor color) {
    colors::SetBackground(Control(field), colors::FromDesign(color));
}

void TFormView::SetFieldState(TField field, TFieldState state) {
    const int i = static_cast<int>(field);
    // A field the failed pass did not reach still shows the text and colour
    // it had, so it keeps the state told with them.
    if (state == TFieldState::NotComputed) state = toldBeforePass_[i];
    // Stands before the check for an unchanged state, so a box replaced in two passes running is
    // announced in both, although its description is already right.
    if ((state == TFieldState::Replaced || state == TFieldState::Flagged) && IsInputBox(field))
        announcer_->AddMarked(control_text::FromUtf8(Facts(field).symbol), control_text::FromUtf8(StateName(state)));
    if (state == toldStates_[i]) return;
    toldStates_[i] = state;
    accessibility::ShowState(Control(field), field, state);
}

QWidget* TFormView::Control(TField field) const {
    if (IsInputBox(field)) return Box(field);
    return Result(field);
}
