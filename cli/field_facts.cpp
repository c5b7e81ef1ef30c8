/*
 * Holds one fixed row of words for each field and hands it out by the field's number.
 */
#include "field_facts.h"

#include <array>

namespace {
// The rows must stand in the order of TField, since Facts takes the field's number as the index;
// two rows swapped would still compile and give each field the other's name and value. The last
// column is a pointer to member, so state.*Facts(field).value reads the number: for u_f that is
// V_f.
constexpr std::array<TFieldFacts, kFieldCount> kFacts{{
    {"u_in", "V_in", "supply voltage", "V", &TDesignState::V_in},
    {"u_led", "V_led_total", "total forward voltage of the LED string", "V", &TDesignState::V_led_total},
    {"u_f", "U_f", "forward drop of the free-wheeling diode", "V", &TDesignState::V_f},
    {"i_led", "I_led", "wanted average LED current", "A", &TDesignState::I_led},
    {"r_sense", "R_sense", "selected current-sense resistor", "Ohm", &TDesignState::R_sense},
    {"Lin", "L", "selected inductance", "µH", &TDesignState::L},
    {"r_sense_calc", "R_sense_calc", "sense resistor for the wanted current", "Ohm", &TDesignState::R_sense_calc},
    {"L_calc", "L_1MHz", "inductance for 1 MHz switching", "µH", &TDesignState::L_1MHz},
    {"f_mic3201", "f_mic3201", "switching frequency", "kHz", &TDesignState::f_mic3201},
    {"t_pwm", "T_mic3201", "switching period", "µs", &TDesignState::T_mic3201},
    {"i_led_pp", "I_led_pp", "peak-to-peak LED ripple current", "A", &TDesignState::I_led_pp},
    {"i_sense_peak", "I_sense_peak", "peak current in sense resistor and LEDs", "A", &TDesignState::I_sense_peak},
    {"i_led_real", "I_led actual", "actual average LED current", "A", &TDesignState::I_led_actual},
    {"PWM_duty", "Duty cycle", "duty cycle", "%", &TDesignState::duty_cycle},
    {"T_a", "T_r", "rise time of the LED current", "µs", &TDesignState::T_r},
    {"T_b", "T_f", "fall time of the LED current", "µs", &TDesignState::T_f},
}};
}  // namespace

// The field must be below kFieldCount. The reference is to static data and stays good until the
// program ends.
const TFieldFacts& Facts(TField field) { return kFacts[static_cast<int>(field)]; }
