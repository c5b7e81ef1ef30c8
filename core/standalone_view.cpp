/*
 * Keeps in memory what a window would show, in arrays indexed by the field's number. A pass begins
 * with ClearMessages, which resets the message count and the replaced marks, while texts, colours
 * and states stay until overwritten. A new text drops the note of the value it was written for, so
 * NoteTextOf has to follow ShowFieldText.
 */
#include "standalone_view.h"

#include <cstring>

TStandaloneView::TStandaloneView(TDecimalSeparator separator, THistory history, TResults results)
    : separator_(separator), keepsHistory_(history == THistory::Kept), showsResults_(results == TResults::Shown) {
    for (int i = 0; i < kFieldCount; ++i) texts[i] = Facts(static_cast<TField>(i)).startText;
    // Only the input boxes start with a colour; the other fields have none until SetFieldColor.
    for (int i = 0; i < kInputBoxCount; ++i) colors[i] = TColor::clInfoBk;
}

void TStandaloneView::ClearMessages() {
    // Only the count goes back to zero; the strings stay in lines_ for AddMessage to reuse their
    // storage.
    lineCount_ = 0;
    replacedInPass_.reset();  // a pass starts
    if (keepsHistory_) history.emplace_back("clear");
}

void TStandaloneView::AddMessage(std::string_view line) {
    if (lineCount_ == lines_.size()) lines_.emplace_back();
    lines_[lineCount_++].assign(line);
}

void TStandaloneView::ShowFieldText(TField field, const std::string& text) {
    texts[static_cast<int>(field)] = text;
    textOfNoted_.reset(static_cast<int>(field));
    if (keepsHistory_) history.push_back(std::string(FieldName(field)) + '=' + text);
}

void TStandaloneView::SetFieldColor(TField field, TColor color) {
    colors[static_cast<int>(field)] = color;
    if (keepsHistory_) history.push_back(std::string(FieldName(field)) + ':' + std::string(ColorName(color)));
}

void TStandaloneView::SetFieldState(TField field, TFieldState state) {
    states_[static_cast<int>(field)] = state;
    // Only set here, so a later state in the same pass does not undo the mark.
    if (state == TFieldState::Replaced) replacedInPass_.set(static_cast<int>(field));
}

namespace {

// Bits, not values: -0 and 0, or two NaNs, are not the same text.
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

bool TStandaloneView::ShowsTextOf(TField field, double value) const {
    const int i = static_cast<int>(field);
    // The flag has to be tested as well: an unnoted entry holds zero bits, which are also those of
    // 0.0.
    return textOfNoted_[i] && textOf_[i] == BitsOf(value);
}

void TStandaloneView::NoteTextOf(TField field, double value, std::string_view text) {
    const int i = static_cast<int>(field);
    // No note is taken when the field shows something else, or ShowsTextOf would vouch for a text
    // that is not there.
    if (texts[i] != text) return;
    textOf_[i] = BitsOf(value);
    textOfNoted_.set(i);
}

void TStandaloneView::ShowAs(const TStandaloneView& other) {
    texts = other.texts;
    // The notes hold for the other view's separator only.
    textOf_ = other.textOf_;
    textOfNoted_ = separator_ == other.separator_ ? other.textOfNoted_ : std::bitset<kFieldCount>();
    colors = other.colors;
    states_ = other.states_;
    replacedInPass_ = other.replacedInPass_;
    lineCount_ = 0;
}
