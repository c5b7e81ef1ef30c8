#pragma once

#include <string>
#include <string_view>

#include "design_state.h"
#include "fields.h"
#include "messages.h"
#include "number_text.h"
#include "text_shape.h"

// What a field may show after a pass, and which lines a pass may add: checked
// by the random-design test and the pass fuzz target alike. The shapes are
// written out by hand (text_shape.h), so FormatFloat is not judged by its own
// code; only the decimals and the unit come from the field table.
namespace field_check {

// A number in the field's pattern, or the general E form of huge values,
// then the unit of a result. Lin shows whole numbers from 99999 up.
inline bool IsFieldText(TField field, std::string_view text, TDecimalSeparator separator) {
    const std::string sep(separator.Text());
    std::string_view number = text;
    if (!IsInputBox(field)) {
        const std::string unit = std::string(" ") + std::string(Facts(field).unit);
        if (!number.ends_with(unit)) return false;
        number.remove_suffix(unit.size());
    }
    if (field == TField::Lin && shape::IsPatternText(number, 0, sep))
        return TextToField(number, separator) >= 99999;
    return shape::IsPatternText(number, Decimals(Facts(field).pattern), sep) ||
           shape::IsGeneralForm(number, sep);
}

inline bool IsKnownLine(std::string_view line) {
    for (const char* known : msg::All)
        if (line == known) return true;
    return false;
}

// A field shows its value after a completed pass. A box holds the value its
// text shows (0 for a negative text in a box that clamps it), or the value
// whose text it shows when the last write left the text unchanged.
inline bool ShowsValue(const TDesignState& state, TField field, std::string_view text,
                       TDecimalSeparator separator) {
    const double value = Value(state, field);
    if (!IsInputBox(field)) return FieldText(field, value, separator) == text;
    double read = TextToField(text, separator);
    if (Facts(field).box.typingClampsNegative && read < 0) read = 0;
    if (read == value) return true;
    if (field == TField::Lin)  // written "0.0" by the frequency tests whatever its size
        return FormatFloat(TPattern::p0, value, separator) == text ||
               FormatFloat(TPattern::p0_0, value, separator) == text;
    return FieldText(field, value, separator) == text;
}

}  // namespace field_check
