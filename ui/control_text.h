#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string_view>

// How the program writes into a control.
namespace control_text {

// A text of the design (UTF-8) as Qt holds it.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The most characters the user may type into a box; the program may write
// more. Qt's maxLength truncates program writes too, so it is kept at
// max(limit, current length): typing stops at the limit, a longer text
// written by the program shows whole.
void SetTypingLimit(QLineEdit* box, int limit);
int TypingLimit(const QLineEdit* box);
void FitTypingLimit(QLineEdit* box);

// Shows a text in a box as the program writes it, whatever the typing limit;
// no change rule runs (the rules listen to the user's edits only).
void SetBoxText(QLineEdit* box, const QString& text);

// Labels size themselves to their text with the left and top edge fixed.
void SetLabelText(QLabel* label, const QString& text);

}  // namespace control_text
