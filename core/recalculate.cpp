#include "recalculate.h"

#include <bitset>
#include <initializer_list>

#include "box_rules.h"
#include "formulas.h"
#include "fp_error.h"
#include "messages.h"

namespace {

// One pass over a design and its view. Run lists the steps in the order the
// circuit is checked; each step tests or computes one part of it, corrects
// what cannot work, explains the correction and shows the result.
class TPass {
public:
    TPass(TDesignState& state, TDesignView& view) : s(state), v(view) {}

    // A fault stops the pass: what it did not write is not computed.
    void Run() {
        try {
            Steps();
        } catch (const EFloatingPointError&) {
            for (int i = 0; i < kFieldCount; ++i)
                if (!written_[i]) v.SetFieldState(static_cast<TField>(i), TFieldState::NotComputed);
            throw;
        }
    }

private:
    TDesignState& s;
    TDesignView& v;
    const TDecimalSeparator separator_ = v.DecimalSeparator();  // asked once, not per field
    const bool showsResults_ = v.ShowsResults();
    std::bitset<kFieldCount> written_;   // shown by this pass
    std::bitset<kFieldCount> replaced_;  // given another value by this pass

    void Steps() {
        v.ClearMessages();
        // Results tell only what this pass finds; most keep their colour from
        // the window's design, so none of them would otherwise leave the
        // state an earlier, failed pass gave it.
        for (int i = kInputBoxCount; i < kFieldCount; ++i)
            v.SetFieldState(static_cast<TField>(i), TFieldState::Normal);
        SenseThresholds();
        LedVoltage();
        Diode();
        LedCurrent();
        SwitchVoltage();
        ProposeInductance();
        Show(TField::i_led);  // the write-back may round I_led to three decimals
        CalculatedSenseResistor();
        SenseResistor();
        SupplyVoltage();
        InductanceProposalLimit();
        Inductance();
        RippleCurrent();
        FrequencyTests();
        ActualCurrent();
        PeakCurrent();
        SwitchingFrequency();
        CycleTime();
        DimmingTimes();
        v.AddMessage(msg::Prompt);
    }

    // Shows a field's parameter or result in its pattern; a box whose text
    // changes stores the value as its text reads.
    void Show(TField field) {
        written_.set(static_cast<int>(field));
        if (!showsResults_ && !IsInputBox(field)) return;  // a box's text still feeds its value back
        ShowFieldValue(s, v, field, Value(s, field), separator_);
    }

    // Fuchsia: replaced when this pass gave the field another value, else flagged.
    void Fuchsia(TField field) {
        if (replaced_[static_cast<int>(field)])
            MarkReplaced(v, field);
        else
            Mark(v, field, TColor::clFuchsia);
    }

    // Explains a finding and marks the field, whose value is kept.
    void Flag(TField field, std::initializer_list<const char*> lines) {
        for (const char* line : lines) v.AddMessage(line);
        Fuchsia(field);
    }

    // Explains a correction and marks the field the check gave another value.
    void Replace(TField field, std::initializer_list<const char*> lines) {
        replaced_.set(static_cast<int>(field));
        Flag(field, lines);
    }

    void SenseThresholds() {
        s.V_sense_avg = Checked(formula::V_sense_avg, s.V_sense_high, s.V_sense_low);
        s.V_sense_hyst = Checked(formula::V_sense_hyst, s.V_sense_high, s.V_sense_low);
    }

    void LedVoltage() {
        Mark(v, TField::u_led, TColor::clInfoBk);
        if (s.V_led_total == 0) Flag(TField::u_led, {msg::NoLeds, msg::ShortedLeds});
        Show(TField::u_led);
    }

    void Diode() {
        Mark(v, TField::u_f, TColor::clInfoBk);
        if (!(s.V_f > 0)) {
            s.V_f = 0.01;
            Replace(TField::u_f, {msg::IdealDiode});
        }
        Show(TField::u_f);
    }

    void LedCurrent() {
        Mark(v, TField::i_led, TColor::clInfoBk);
        if (!(s.I_led > 0)) {
            s.I_led = 0.001;
            Replace(TField::i_led, {msg::NoCurrent});
        }
        if (s.I_led > 1) {
            s.I_led = 1;
            Replace(TField::i_led, {msg::CurrentTooLarge});
        }
    }

    void SwitchVoltage() { s.V_switch = Checked(formula::V_switch, s.R_switch, s.I_led); }

    // From the supply as entered: its test comes later.
    void ProposeInductance() {
        s.L_1MHz = Checked(formula::L_1MHz, s.V_in, s.V_led_total, s.V_f, s.I_led, s.V_sense_avg,
                           s.V_sense_hyst, s.V_switch);
        s.V_in_of_L_1MHz = s.V_in;
        Show(TField::L_calc);
    }

    void CalculatedSenseResistor() {
        s.R_sense_calc = Checked(formula::R_sense_calc, s.V_sense_avg, s.I_led);
        Show(TField::r_sense_calc);
    }

    void SenseResistor() {
        Mark(v, TField::r_sense, TColor::clInfoBk);
        bool replaced = false;
        if (!(s.R_sense > 0)) {
            s.R_sense = s.R_sense_calc;
            Replace(TField::r_sense, {msg::RSenseCalcUsed});
            replaced = true;
        }
        const double ratio = s.R_sense / s.R_sense_calc;
        if (ratio > 1.15 || ratio < 0.85) {
            s.R_sense = s.R_sense_calc;
            Replace(TField::r_sense, {msg::RSenseDiffers, msg::RSenseCalcUsed});
            replaced = true;
        }
        Show(TField::r_sense);  // its change rule resets the colour
        if (replaced) Fuchsia(TField::r_sense);
    }

    void SupplyVoltage() {
        Mark(v, TField::u_in, TColor::clInfoBk);
        if (s.V_in < 6) {
            s.V_in = 6;
            Replace(TField::u_in, {msg::VinBelow6});
        }
        if (s.V_in > 20) {
            s.V_in = 20;
            Replace(TField::u_in, {msg::VinAbove20});
        }
        const double V_in_min = Checked(formula::V_in_min, s.V_led_total, s.V_sense_high, s.V_switch);
        if (V_in_min > s.V_in) {
            s.V_in = V_in_min;
            Replace(TField::u_in, {msg::VinBelowMin, msg::VinMarginAdded});
        }
        if (s.V_in > 20) {  // the LED string needs more than the chip takes
            v.AddMessage(msg::VinAbove20);
            v.AddMessage(msg::ReduceVled);
            Mark(v, TField::u_in, TColor::clRed);
        }
        Show(TField::u_in);
    }

    void InductanceProposalLimit() {
        Mark(v, TField::Lin, TColor::clInfoBk);
        Mark(v, TField::L_calc, TColor::clYellow);
        if (s.L_1MHz < 0.1) {
            s.L_1MHz = 0.1;
            Replace(TField::L_calc, {msg::LSetTo01});
        } else if (replaced_[static_cast<int>(TField::u_in)] &&
                   FieldText(TField::u_in, s.V_in_of_L_1MHz, separator_) !=
                       FieldText(TField::u_in, s.V_in, separator_)) {
            // Proposed before the supply's test gave V_in another value, one
            // the box shows (7.72 raised to 7.725 still reads 7.72).
            v.SetFieldState(TField::L_calc, TFieldState::Stale);
        }
    }

    // An L far from the proposal is replaced by it; both are shown.
    void Inductance() {
        const double ratio = s.L / s.L_1MHz;
        const bool replaced = !(s.L > 0) || ratio > 100 || ratio < 0.01;
        if (replaced) {
            s.L = s.L_1MHz;
            Replace(TField::Lin, {msg::LDiffers, msg::L1MHzUsed});
        }
        Show(TField::L_calc);
        Show(TField::Lin);  // its change rule resets the colour
        if (replaced) Fuchsia(TField::Lin);
    }

    void RippleCurrent() {
        s.I_led_pp = Checked(formula::I_led_pp, s.V_sense_hyst, s.R_sense);
        Show(TField::i_led_pp);
    }

    double Frequency() {
        return Checked(formula::f_mic3201, s.V_in, s.V_led_total, s.V_f, s.R_sense, s.L,
                       s.V_sense_avg, s.V_sense_hyst, s.V_switch);
    }

    // All four tests decide on the frequency of the L shown in Lin.
    void FrequencyTests() {
        const double f = s.f_mic3201 = Frequency();
        Mark(v, TField::f_mic3201, TColor::clLime);
        if (f > 1150) {
            s.L = Checked(formula::L_1150kHz, s.L_1MHz);
            replaced_.set(static_cast<int>(TField::Lin));
            v.AddMessage(msg::FAbove1150);
            v.AddMessage(msg::L1150kHzUsed);
            ShowCorrectedL();
            Mark(v, TField::f_mic3201, TColor::clFuchsia);
        } else if (f > 1000) {
            v.AddMessage(msg::FAbove1000);
            ShowCorrectedL();  // the L is kept: flagged
            Mark(v, TField::f_mic3201, TColor::clFuchsia);
        }
        if (f < 15) {
            s.L = Checked(formula::L_15kHz, s.V_in, s.V_led_total, s.V_f, s.I_led, s.V_sense_avg,
                          s.V_sense_hyst, s.V_switch);
            replaced_.set(static_cast<int>(TField::Lin));
            v.AddMessage(msg::FBelow15);
            v.AddMessage(msg::FAudible);
            ShowCorrectedL();
        }
        if (f < 20) Mark(v, TField::f_mic3201, TColor::clFuchsia);
    }

    // A corrected L is shown with one decimal whatever its size: unlike the
    // write-back of Lin in Inductance, it never switches to whole numbers
    // above 99999.
    void ShowCorrectedL() {
        written_.set(static_cast<int>(TField::Lin));
        WriteField(s, v, TField::Lin, FormatFloat(TPattern::p0_0, s.L, separator_));
        Fuchsia(TField::Lin);
    }

    void ActualCurrent() {
        s.I_led_actual = Checked(formula::I_led_actual, s.V_sense_avg, s.R_sense);
        Show(TField::i_led_real);
    }

    void PeakCurrent() {
        s.I_sense_peak = Checked(formula::I_sense_peak, s.V_sense_high, s.R_sense);
        Show(TField::i_sense_peak);
    }

    // With the L the frequency tests left.
    void SwitchingFrequency() {
        s.f_mic3201 = Frequency();
        Show(TField::f_mic3201);
    }

    void CycleTime() {
        s.T_mic3201 = Checked(formula::T_mic3201, s.f_mic3201);
        Show(TField::t_pwm);
    }

    void DimmingTimes() {
        s.T_r = Checked(formula::T_r, s.L, s.I_sense_peak, s.V_in, s.V_led_total, s.V_sense_avg,
                        s.V_switch);
        s.T_f = Checked(formula::T_f, s.L, s.I_sense_peak, s.V_led_total, s.V_f, s.V_sense_avg);
        s.duty_cycle = Checked(formula::duty_cycle, s.T_r, s.T_f);
        Show(TField::PWM_duty);
        Show(TField::T_a);
        Show(TField::T_b);
    }
};

}  // namespace

void Recalculate(TDesignState& state, TDesignView& view) { TPass(state, view).Run(); }

std::string StaleProposalNote(const TDesignState& state, TDecimalSeparator separator) {
    return "from V_in as typed, " + FieldText(TField::u_in, state.V_in_of_L_1MHz, separator) +
           " V; the next pass uses " + FieldText(TField::u_in, state.V_in, separator) + " V";
}
