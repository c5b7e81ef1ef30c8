#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "design_state.h"
#include "number_text.h"

// The sixteen fields of the window: six input boxes, each holding one
// parameter of the design, then ten result fields. Everything the program
// knows about a field sits in its row of one table: the pass, the box rules
// and the window all read it there.
enum class TField {
    u_in, u_led, u_f, i_led, r_sense, Lin,  // input boxes
    r_sense_calc, L_calc, f_mic3201, t_pwm, i_led_pp,
    i_sense_peak, i_led_real, PWM_duty, T_a, T_b,
};
constexpr int kFieldCount = 16;
constexpr int kInputBoxCount = 6;

constexpr bool IsInputBox(TField field) { return static_cast<int>(field) < kInputBoxCount; }

// The order Tab walks the boxes from the start-up focus in u_led. u_f holds
// its place after Lin, though only a click takes the focus there.
inline constexpr std::array<TField, kInputBoxCount> kBoxTabOrder{
    TField::u_led, TField::i_led, TField::r_sense, TField::u_in, TField::Lin, TField::u_f};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A value past `beyond` becomes `to`.
struct TClamp {
    double beyond;
    double to;
};

// What an input box does with its value besides storing it.
struct TBoxRules {
    int maxLength = 0;  // characters the user may type
    // While typing: red when out of range; in range the colour goes back to
    // normal, or stays as it is for a box that keeps it. No rule: no colour.
    bool (*outOfRange)(double) = nullptr;
    bool keepsColourInRange = false;
    bool typingClampsNegative = false;  // stored as 0, shown as typed
    // On leaving the box, before it is written back.
    TClamp exitLow{-kNoLimit, 0};
    TClamp exitHigh{kNoLimit, 0};
};

struct TFieldFacts {
    std::string_view name;     // the control's name
    std::string_view symbol;   // the quantity's symbol on the circuit picture
    std::string_view meaning;  // what the quantity is, in words
    std::string_view unit;     // results show it after the number
    std::string_view unitInWords;  // the unit as it is spoken: "volts", "microhenries"
    double TDesignState::*value;  // the parameter or result the field shows
    TPattern pattern;
    double wholeNumbersAbove = kNoLimit;  // pattern "0" for larger values
    std::string_view startText;  // shown when the window is built
    TBoxRules box{};             // input boxes only
};

const TFieldFacts& Facts(TField field);
inline std::string_view FieldName(TField field) { return Facts(field).name; }
inline double& Value(TDesignState& state, TField field) { return state.*Facts(field).value; }
inline double Value(const TDesignState& state, TField field) { return state.*Facts(field).value; }

// The pattern a field writes a value in.
TPattern PatternOf(TField field, double value);

// What a screen reader calls an input box: its symbol, what it is and its
// unit in words, e.g. "V_in, supply voltage, volts".
std::string SpokenName(TField field);

// A value as the field shows it: its number in the field's pattern, then the
// unit for a result.
std::string FieldText(TField field, double value, TDecimalSeparator separator = {});
