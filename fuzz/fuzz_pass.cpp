// The box events and the recalculation on any six finite parameter values and
// any box texts: a pass completes or throws EFloatingPointError, every text
// written has its field's shape (never INF or NAN), only lines of the fixed
// message table appear, the prompt line ends exactly the completed passes,
// every field then shows its value, and every design quantity stays finite.
// The design aids then run on the last design: none after a stopped pass,
// else finite figures in their fields' shapes and suggestions within limits.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "box_events.h"
#include "design_aids.h"
#include "fp_error.h"
#include "fuzz_check.h"
#include "recalculate.h"
#include "standalone_view.h"
#include "support/field_check.h"

namespace {

// The stand-alone view, checking every text and line as it is handed over.
class TCheckingView : public TStandaloneView {
public:
    using TStandaloneView::TStandaloneView;

    void ShowFieldText(TField field, const std::string& text) override {
        // A box's change rule empties it when the text written cannot be read
        // back (beyond the double range); only then may a box become empty.
        const bool changeRuleClears =
            IsInputBox(field) && text.empty() && !StrToFloat(Text(field), DecimalSeparator()).has_value();
        FuzzCheck(changeRuleClears || field_check::IsFieldText(field, text, DecimalSeparator()),
                  "only field-shaped texts are written", std::string(FieldName(field)) + "=" + text);
        TStandaloneView::ShowFieldText(field, text);
    }

    void AddMessage(std::string_view line) override {
        FuzzCheck(field_check::IsKnownLine(line), "only lines of the message table appear", line);
        TStandaloneView::AddMessage(line);
    }
};

bool AllFinite(const TDesignState& s) {
    for (double x : {s.V_in, s.V_led_total, s.V_f, s.I_led, s.R_sense, s.L, s.V_sense_avg,
                     s.V_sense_hyst, s.V_switch, s.R_sense_calc, s.L_1MHz, s.f_mic3201,
                     s.T_mic3201, s.I_led_pp, s.I_sense_peak, s.I_led_actual, s.T_r, s.T_f,
                     s.duty_cycle})
        if (!std::isfinite(x)) return false;
    return true;
}

// Runs one event that recalculates and checks what it leaves; false when the
// pass faulted.
template <typename Event>
bool CheckedPass(TDesignState& state, TCheckingView& view, Event&& event, std::string& fault) {
    bool completed = true;
    try {
        event();
    } catch (const EFloatingPointError& e) {
        completed = false;
        fault = ErrorBoxText(e.what());
        const std::string_view message = e.what();
        FuzzCheck(message == "Gleitkommadivision durch Null" || message == "Gleitkommaüberlauf" ||
                      message == "Ungültige Gleitkommaoperation",
                  "a fault carries one of the three messages", message);
    }
    FuzzCheck(AllFinite(state), "every design quantity stays finite");
    bool prompt = false;
    for (const std::string& line : view.Messages()) prompt = prompt || line == msg::Prompt;
    FuzzCheck(prompt == completed, "the prompt line ends exactly the completed passes");
    if (!completed) return false;
    FuzzCheck(view.Messages().back() == msg::Prompt, "the prompt line comes last");
    for (int f = 0; f < kFieldCount; ++f) {
        const TField field = static_cast<TField>(f);
        FuzzCheck(field_check::ShowsValue(state, field, view.Text(field), view.DecimalSeparator()),
                  "a completed pass leaves every field showing its value",
                  std::string(FieldName(field)) + "=" + view.Text(field));
    }
    return true;
}

bool Finite(const TAidFigure& figure) { return std::isfinite(figure.value); }

void CheckSuggestion(const TSuggestion& s, const TDesignState& design, TDecimalSeparator separator) {
    FuzzCheck(s.value == StrToFloat(s.typed, separator), "a suggestion types its own value", s.typed);
    for (const TAidFigure& figure : s.figures) {
        FuzzCheck(Finite(figure), "suggestion figures are finite", figure.name);
        for (int f = 0; f < kFieldCount; ++f)
            if (FieldName(static_cast<TField>(f)) == figure.name)
                FuzzCheck(field_check::IsFieldText(static_cast<TField>(f), figure.text, separator),
                          "suggestion figures are field-shaped", figure.text);
    }
    FuzzCheck(s.figures[0].value == s.value, "the pass keeps the suggested value", s.typed);
    if (s.box == TField::r_sense) {
        const double ratio = s.value / design.R_sense_calc;
        FuzzCheck(ratio >= 0.85 && ratio <= 1.15, "sense resistors within 15 %", s.typed);
        return;
    }
    const double f = s.figures[1].value;
    FuzzCheck(f >= 20 && f <= 1000, "inductors keep 20 kHz to 1 MHz", s.typed);
}

// The aids on the design the last pass left; fault is that pass's error text.
void CheckAids(const TDesignState& design, const TStandaloneView& view, const std::string& fault) {
    const TDesignAids aids = ComputeDesignAids(TDesignSession(design, view), fault);
    if (!fault.empty()) {
        FuzzCheck(!aids.Computed() && aids.standardValues.senseResistors.empty() &&
                      aids.standardValues.inductors.empty(),
                  "no aids after a stopped pass");
        return;
    }
    if (!aids.Computed()) {
        FuzzCheck(aids.notComputed.starts_with("not computed: "), "a reason when not computed",
                  aids.notComputed);
        return;
    }
    // A negative LED voltage only comes from a parameter set past its box,
    // which clamps it at 0; LED power and efficiency then follow its sign.
    const bool boxHeldLeds = design.V_led_total >= 0;
    for (int i = 0; i < kStressCount; ++i) {
        const auto figure = static_cast<TStress>(i);
        FuzzCheck(std::isfinite(aids.stress.Value(figure)), "stress figures are finite",
                  Facts(figure).name);
        FuzzCheck(!boxHeldLeds || aids.stress.Value(figure) >= 0, "stress figures are not negative",
                  Facts(figure).name);
        const std::string text = aids.stress.Text(figure);
        FuzzCheck(text.find("INF") == std::string::npos && text.find("NAN") == std::string::npos,
                  "stress texts show numbers", text);
    }
    FuzzCheck(!boxHeldLeds || aids.stress.Value(TStress::efficiency_estimate) <= 100,
              "efficiency at most 100 %");
    FuzzCheck(aids.stress.Value(TStress::sense_resistor_rating) >=
                  2 * aids.stress.Value(TStress::sense_resistor_power),
              "the rating covers twice the dissipation");
    FuzzCheck(aids.standardValues.senseResistors.size() <= 4, "at most four sense resistors");
    FuzzCheck(aids.standardValues.inductors.size() <= 12, "at most three inductors a side");
    for (const auto* list : {&aids.standardValues.senseResistors, &aids.standardValues.inductors})
        for (const TSuggestion& s : *list) CheckSuggestion(s, design, view.DecimalSeparator());
}

// Input: a flags byte, six doubles (V_in, V_led_total, V_f, I_led, R_sense, L),
// then the six box texts in the same order, each ended by '\n', then an
// optional list of events, one byte each (byte % 8): 0-5 leave that box,
// 6 Enter, 7 the start-up writes. Without events, Enter once.
// Flags: bit 0 comma separator, bit 1 every event twice, bits 2-7 take that
// parameter from its box text instead of the double, as the change rule
// would. A parameter only ever comes from a text or a finite result, so a
// non-finite double is read from the text as well.
constexpr size_t kHeader = 1 + kInputBoxCount * sizeof(double);
constexpr size_t kMaxEvents = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader) return 0;
    const uint8_t flags = data[0];
    TDesignState state;
    TCheckingView view(TDecimalSeparator(flags & 1 ? "," : "."));
    std::string_view rest(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
    for (int b = 0; b < kInputBoxCount; ++b) {
        const size_t end = rest.find('\n');
        const std::string_view text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        view.texts[b] = std::string(text);
        double value;
        std::memcpy(&value, data + 1 + b * sizeof(double), sizeof value);
        if ((flags >> (2 + b)) & 1 || !std::isfinite(value)) value = TextToField(text, view.DecimalSeparator());
        Value(state, static_cast<TField>(b)) = value;
    }
    const std::string_view events = rest.empty() ? std::string_view("\6", 1)
                                                 : rest.substr(0, kMaxEvents);

    const int repeats = flags & 2 ? 2 : 1;
    std::string fault;
    bool passed = false;
    for (const char byte : events) {
        const int event = static_cast<unsigned char>(byte) % 8;
        for (int r = 0; r < repeats; ++r) {
            if (event == 7) {
                WriteStartValues(state, view);
                continue;
            }
            const bool completed = CheckedPass(state, view, [&] {
                if (event == 6) return BoxKeyPress(state, view, '\r');
                const TField box = static_cast<TField>(event);
                BoxExit(state, view, box, view.Text(box));
            }, fault);
            passed = true;
            if (!completed) {
                CheckAids(state, view, fault);
                return 0;
            }
        }
    }
    if (passed) CheckAids(state, view, fault);
    return 0;
}
