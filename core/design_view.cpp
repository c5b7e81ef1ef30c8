#include "design_view.h"

#include <array>

namespace {
struct TFieldInfo {
    std::string_view name;
    std::string_view designText;
};

constexpr std::array<TFieldInfo, kFieldCount> kFields{{
    {"u_in", "12.00"},
    {"u_led", "6.80"},
    {"u_f", "0.60"},
    {"i_led", "0.700"},
    {"r_sense", "0.287"},
    {"Lin", "47.0"},
    {"r_sense_calc", "0.282 Ohm"},
    {"L_calc", "23.7 µH"},
    {"f_mic3201", "500 kHz"},
    {"t_pwm", "2.0 µs"},
    {"i_led_pp", "0.125 A"},
    {"i_sense_peak", "0.768 A"},
    {"i_led_real", "0.705 A"},
    {"PWM_duty", "61 %"},
    {"T_a", "7.5 µs"},
    {"T_b", "4.8 µs"},
}};

constexpr std::array<std::string_view, 5> kColorNames{
    "clInfoBk", "clFuchsia", "clRed", "clYellow", "clLime"};
}  // namespace

std::string_view FieldName(TField field) { return kFields[static_cast<int>(field)].name; }

std::string_view DesignText(TField field) { return kFields[static_cast<int>(field)].designText; }

std::string_view ColorName(TColor color) { return kColorNames[static_cast<int>(color)]; }
