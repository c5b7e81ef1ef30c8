/*
 * Writes texts into boxes and labels, skipping unchanged ones, and keeps each box's typing limit
 * in a dynamic property beside its maxLength.
 */
#include "control_text.h"

#include <algorithm>

namespace control_text {

namespace {
constexpr const char* kTypingLimit = "typingLimit";
}

void SetTypingLimit(QLineEdit* box, int limit) {
    box->setProperty(kTypingLimit, limit);
    FitTypingLimit(box);
}

int TypingLimit(const QLineEdit* box) { return box->property(kTypingLimit).toInt(); }

void FitTypingLimit(QLineEdit* box) {
    // With a limit of 8, a text of 12 characters gives 12; once the text is down to 5, the next
    // call gives 8 again.
    const int limit = std::max<int>(TypingLimit(box), box->text().size());
    if (box->maxLength() != limit) box->setMaxLength(limit);
}

void SetBoxText(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    if (box->maxLength() < text.size()) box->setMaxLength(text.size());
    box->setText(text);
}

void SetLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    label->adjustSize();
}

}  // namespace control_text
