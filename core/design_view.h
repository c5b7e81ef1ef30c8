#pragma once

#include <string>
#include <string_view>

// The sixteen fields of the window that the recalculation writes: six input
// boxes, then ten output fields, named as the window's controls.
enum class TField {
    u_in, u_led, u_f, i_led, r_sense, Lin,  // input boxes
    r_sense_calc, L_calc, f_mic3201, t_pwm, i_led_pp,
    i_sense_peak, i_led_real, PWM_duty, T_a, T_b,
};
constexpr int kFieldCount = 16;
constexpr int kInputBoxCount = 6;

constexpr bool IsInputBox(TField field) { return static_cast<int>(field) < kInputBoxCount; }

// The background colours the recalculation and the box rules set.
enum class TColor { clInfoBk, clFuchsia, clRed, clYellow, clLime };

std::string_view FieldName(TField field);
std::string_view ColorName(TColor color);

// What the recalculation sees of the window.
class TDesignView {
public:
    virtual ~TDesignView() = default;

    virtual void ClearMessages() = 0;
    virtual void AddMessage(std::string_view line) = 0;
    // Writing the text a field already shows does nothing; a changed text of
    // an input box runs that box's change rule before the call returns.
    virtual void SetFieldText(TField field, const std::string& text) = 0;
    virtual void SetFieldColor(TField field, TColor color) = 0;
};

// The text each field shows when the window is built, before the start-up
// writes the defaults into the boxes ("0.287" in r_sense is replaced at once).
// The output fields' texts are the results of the default design.
std::string_view DesignText(TField field);
