#include "form_view.h"

#include <QAnyStringView>

#include "accessibility.h"
#include "colors.h"
#include "control_text.h"

void TFormView::ClearMessages() {
    messages_->clear();
    announcer_->Clear();
}

void TFormView::AddMessage(std::string_view line) {
    const QString text = control_text::FromUtf8(line);
    messages_->appendPlainText(text);
    announcer_->AddLine(text);
}

bool TFormView::ShowsText(TField field, std::string_view text) const {
    const QString shown = IsInputBox(field) ? Box(field)->text() : Result(field)->text();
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
    TFieldState& shown = shownStates_[static_cast<int>(field)];
    const TFieldState state = StateOf(color);
    if (state == TFieldState::Replaced && IsInputBox(field))
        announcer_->AddReplaced(control_text::FromUtf8(Facts(field).symbol));
    if (state == shown) return;
    shown = state;
    accessibility::ShowState(Control(field), field, state);
}

QWidget* TFormView::Control(TField field) const {
    if (IsInputBox(field)) return Box(field);
    return Result(field);
}
