// A recalculation pass on any six finite parameter values and any box texts:
// it completes or throws EFloatingPointError, writes only pattern-shaped texts
// with the right suffix into every field, never INF or NAN, adds only lines of
// the fixed message table, and ends with the prompt line exactly when it
// completes. Every design quantity stays finite.
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "box_rules.h"
#include "fp_error.h"
#include "fuzz_check.h"
#include "messages.h"
#include "number_text.h"
#include "recalculate.h"
#include "standalone_view.h"
#include "text_shape.h"

namespace {

// Decimals of each field's pattern and its suffix, in TField order; Lin also
// shows "0" above 99999.
struct TFieldShape {
    int decimals;
    std::string_view suffix;
};
constexpr std::array<TFieldShape, kFieldCount> kShapes{{
    {2, ""}, {2, ""}, {2, ""}, {3, ""}, {3, ""}, {1, ""},
    {3, " Ohm"}, {1, " µH"}, {0, " kHz"}, {1, " µs"}, {3, " A"},
    {3, " A"}, {3, " A"}, {0, " %"}, {1, " µs"}, {1, " µs"},
}};

bool IsNumberText(std::string_view number, int decimals) {
    const std::string& sep = DecimalSeparator();
    return shape::IsPatternText(number, decimals, sep) || shape::IsGeneralForm(number, sep);
}

bool IsFieldText(TField field, const std::string& text) {
    const TFieldShape& s = kShapes[static_cast<int>(field)];
    if (!std::string_view(text).ends_with(s.suffix)) return false;
    const std::string_view number(text.data(), text.size() - s.suffix.size());
    if (field == TField::Lin && shape::IsPatternText(number, 0, DecimalSeparator()))
        return TextToField(number) >= 99999;
    return IsNumberText(number, s.decimals);
}

bool IsKnownLine(std::string_view line) {
    for (const char* known : msg::All)
        if (line == known) return true;
    return false;
}

// The stand-alone view, checking every text and line as the pass hands it over.
class TCheckingView : public TStandaloneView {
public:
    using TStandaloneView::TStandaloneView;

    void SetFieldText(TField field, const std::string& text) override {
        // A box's change rule empties it when the text written cannot be read
        // back (beyond the double range); only that nested write may be empty.
        const bool changeRuleClears = depth_ > 0 && IsInputBox(field) && text.empty();
        FuzzCheck(changeRuleClears || IsFieldText(field, text),
                  "the pass writes only pattern-shaped texts", std::string(FieldName(field)) + "=" + text);
        if (depth_ == 0) written.set(static_cast<int>(field));
        ++depth_;
        TStandaloneView::SetFieldText(field, text);
        --depth_;
    }

    void AddMessage(std::string_view line) override {
        FuzzCheck(IsKnownLine(line), "the pass adds only lines of the message table", line);
        TStandaloneView::AddMessage(line);
    }

    std::bitset<kFieldCount> written;

private:
    int depth_ = 0;
};

bool AllFinite(const TDesignState& s) {
    for (double x : {s.V_in, s.V_led_total, s.V_f, s.I_led, s.R_sense, s.L, s.V_sense_avg,
                     s.V_sense_hyst, s.V_switch, s.R_sense_calc, s.L_1MHz, s.f_mic3201,
                     s.T_mic3201, s.I_led_pp, s.I_sense_peak, s.I_led_actual, s.T_r, s.T_f,
                     s.duty_cycle})
        if (!std::isfinite(x)) return false;
    return true;
}

// Input: a flags byte, six doubles (V_in, V_led_total, V_f, I_led, R_sense, L),
// then the six box texts in the same order, separated by '\n'.
// Flags: bit 0 comma separator, bit 1 a second pass, bits 2-7 take that
// parameter from its box text instead of the double, as the change rule would.
// A parameter only ever comes from a text or a finite result, so a non-finite
// double is read from the text as well.
constexpr size_t kHeader = 1 + kInputBoxCount * sizeof(double);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const uint8_t flags = data[0];
    SetDecimalSeparator(flags & 1 ? "," : ".");

    TDesignState state;
    TCheckingView view(state);
    std::string_view rest(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
    for (int b = 0; b < kInputBoxCount; ++b) {
        const size_t end = rest.find('\n');
        const std::string_view text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        view.texts[b] = std::string(text);
        double value;
        std::memcpy(&value, data + 1 + b * sizeof(double), sizeof value);
        if ((flags >> (2 + b)) & 1 || !std::isfinite(value)) value = TextToField(text);
        BoxParameter(state, static_cast<TField>(b)) = value;
    }

    const int passes = flags & 2 ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        view.written.reset();
        bool completed = true;
        try {
            Recalculate(state, view);
        } catch (const EFloatingPointError& e) {
            completed = false;
            const std::string_view message = e.what();
            FuzzCheck(message == "Gleitkommadivision durch Null" || message == "Gleitkommaüberlauf" ||
                          message == "Ungültige Gleitkommaoperation",
                      "a fault carries one of the three messages", message);
        }
        FuzzCheck(AllFinite(state), "every design quantity stays finite");
        bool prompt = false;
        for (const std::string& line : view.messages) prompt = prompt || line == msg::Prompt;
        FuzzCheck(prompt == completed, "the prompt line ends exactly the completed passes");
        if (!completed) break;
        FuzzCheck(view.messages.back() == msg::Prompt, "the prompt line comes last");
        FuzzCheck(view.written.all(), "a completed pass writes all sixteen fields");
    }
    return 0;
}
