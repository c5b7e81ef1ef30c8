#include "form_view.h"

#include "colors.h"
#include "control_text.h"
#include "tform1.h"

void TFormView::ClearMessages() { form_.Memo1->clear(); }

void TFormView::AddMessage(std::string_view line) {
    form_.Memo1->appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void TFormView::SetFieldText(TField field, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (IsInputBox(field))
        control_text::SetBoxText(form_.box(field), qtext);
    else
        control_text::SetLabelText(form_.output(field), qtext);
}

void TFormView::SetFieldColor(TField field, TColor color) {
    QWidget* widget = IsInputBox(field) ? static_cast<QWidget*>(form_.box(field))
                                        : static_cast<QWidget*>(form_.output(field));
    colors::SetBackground(widget, colors::FromDesign(color));
}
