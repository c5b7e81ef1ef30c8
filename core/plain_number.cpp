#include "plain_number.h"

#include "number_text.h"

TPlainNumber ReadPlainNumber(std::string_view text) {
    TPlainNumber read;
    read.text = WithoutBlanks(text);
    read.parts = ScanNumber(read.text, 0, ".");
    const TNumberScan& s = read.parts;
    if (!s.HasDigits() || (s.hasExponent && s.exponentDigits == 0) || s.end != read.text.size())
        return read;
    // The grammar holds: only the range of a double can refuse the value.
    const std::optional<double> value = s.exponentTooLong ? std::nullopt : StrToFloat(read.text);
    read.kind = value ? TPlainNumber::TKind::Number : TPlainNumber::TKind::OutOfRange;
    read.value = value.value_or(0);
    return read;
}
