#include "recalculate.h"

#include "box_rules.h"
#include "formulas.h"
#include "fp_error.h"
#include "messages.h"
#include "number_text.h"

namespace {

struct TOutputFormat {
    TPattern pattern;
    const char* suffix;
};

TOutputFormat OutputFormat(TField field) {
    switch (field) {
        case TField::r_sense_calc: return {TPattern::p0_000, " Ohm"};
        case TField::L_calc: return {TPattern::p0_0, " µH"};
        case TField::f_mic3201: return {TPattern::p0, " kHz"};
        case TField::t_pwm: return {TPattern::p0_0, " µs"};
        case TField::PWM_duty: return {TPattern::p0, " %"};
        case TField::T_a:
        case TField::T_b: return {TPattern::p0_0, " µs"};
        default: return {TPattern::p0_000, " A"};  // the three currents
    }
}

// One pass over a design and its view; each step is a method, in pass order.
class TPass {
public:
    TPass(TDesignState& state, TDesignView& view) : s(state), v(view) {}

    void Run() {
        v.ClearMessages();
        SenseThresholds();
        LedVoltage();
        Diode();
        LedCurrent();
        s.V_switch = Checked([&] { return formula::V_switch(s.R_switch, s.I_led); });
        ProposeInductance();
        Write(TField::i_led, s.I_led);  // may round I_led to three decimals
        CalculatedSenseResistor();
        SenseResistor();
        SupplyVoltage();
        InductanceProposalLimit();
        const bool replacedL = Inductance();
        Write(TField::L_calc, s.L_1MHz);
        Write(TField::Lin, s.L);
        if (replacedL) v.SetFieldColor(TField::Lin, TColor::clFuchsia);
        s.I_led_pp = Checked([&] { return formula::I_led_pp(s.V_sense_hyst, s.R_sense); });
        Write(TField::i_led_pp, s.I_led_pp);
        FrequencyTests();
        s.I_led_actual = Checked([&] { return formula::I_led_actual(s.V_sense_avg, s.R_sense); });
        Write(TField::i_led_real, s.I_led_actual);
        s.I_sense_peak = Checked([&] { return formula::I_sense_peak(s.V_sense_high, s.R_sense); });
        Write(TField::i_sense_peak, s.I_sense_peak);
        s.f_mic3201 = Frequency();  // with the L the frequency tests left
        Write(TField::f_mic3201, s.f_mic3201);
        s.T_mic3201 = Checked([&] { return formula::T_mic3201(s.f_mic3201); });
        Write(TField::t_pwm, s.T_mic3201);
        DimmingTimes();
        v.AddMessage(msg::Prompt);
    }

private:
    TDesignState& s;
    TDesignView& v;

    void Write(TField field, double value) {
        if (IsInputBox(field)) {
            v.SetFieldText(field, FormatFloat(BoxPattern(field, value), value));
        } else {
            const TOutputFormat format = OutputFormat(field);
            v.SetFieldText(field, FormatFloat(format.pattern, value) + format.suffix);
        }
    }

    void Flag(TField field, std::initializer_list<const char*> lines) {
        for (const char* line : lines) v.AddMessage(line);
        v.SetFieldColor(field, TColor::clFuchsia);
    }

    void SenseThresholds() {
        s.V_sense_avg = Checked([&] { return formula::V_sense_avg(s.V_sense_high, s.V_sense_low); });
        s.V_sense_hyst = Checked([&] { return formula::V_sense_hyst(s.V_sense_high, s.V_sense_low); });
    }

    void LedVoltage() {
        v.SetFieldColor(TField::u_led, TColor::clInfoBk);
        if (s.V_led_total == 0) Flag(TField::u_led, {msg::NoLeds, msg::ShortedLeds});
        Write(TField::u_led, s.V_led_total);
    }

    void Diode() {
        v.SetFieldColor(TField::u_f, TColor::clInfoBk);
        if (!(s.V_f > 0)) {
            s.V_f = 0.01;
            Flag(TField::u_f, {msg::IdealDiode});
        }
        Write(TField::u_f, s.V_f);
    }

    void LedCurrent() {
        v.SetFieldColor(TField::i_led, TColor::clInfoBk);
        if (!(s.I_led > 0)) {
            s.I_led = 0.001;
            Flag(TField::i_led, {msg::NoCurrent});
        }
        if (s.I_led > 1) {
            s.I_led = 1;
            Flag(TField::i_led, {msg::CurrentTooLarge});
        }
    }

    // From the supply as entered: its test comes later.
    void ProposeInductance() {
        s.L_1MHz = Checked([&] {
            return formula::L_1MHz(s.V_in, s.V_led_total, s.V_f, s.I_led, s.V_sense_avg,
                                   s.V_sense_hyst, s.V_switch);
        });
        Write(TField::L_calc, s.L_1MHz);
    }

    void CalculatedSenseResistor() {
        s.R_sense_calc = Checked([&] { return formula::R_sense_calc(s.V_sense_avg, s.I_led); });
        Write(TField::r_sense_calc, s.R_sense_calc);
    }

    void SenseResistor() {
        v.SetFieldColor(TField::r_sense, TColor::clInfoBk);
        bool replaced = false;
        if (!(s.R_sense > 0)) {
            s.R_sense = s.R_sense_calc;
            Flag(TField::r_sense, {msg::RSenseCalcUsed});
            replaced = true;
        }
        const double ratio = s.R_sense / s.R_sense_calc;
        if (ratio > 1.15 || ratio < 0.85) {
            s.R_sense = s.R_sense_calc;
            Flag(TField::r_sense, {msg::RSenseDiffers, msg::RSenseCalcUsed});
            replaced = true;
        }
        Write(TField::r_sense, s.R_sense);  // the write-back resets the colour
        if (replaced) v.SetFieldColor(TField::r_sense, TColor::clFuchsia);
    }

    void SupplyVoltage() {
        v.SetFieldColor(TField::u_in, TColor::clInfoBk);
        if (s.V_in < 6) {
            s.V_in = 6;
            Flag(TField::u_in, {msg::VinBelow6});
        }
        if (s.V_in > 20) {
            s.V_in = 20;
            Flag(TField::u_in, {msg::VinAbove20});
        }
        const double V_in_min =
            Checked([&] { return formula::V_in_min(s.V_led_total, s.V_sense_high, s.V_switch); });
        if (V_in_min > s.V_in) {
            s.V_in = V_in_min;
            Flag(TField::u_in, {msg::VinBelowMin, msg::VinMarginAdded});
        }
        if (s.V_in > 20) {  // the LED string needs more than the chip takes
            v.AddMessage(msg::VinAbove20);
            v.AddMessage(msg::ReduceVled);
            v.SetFieldColor(TField::u_in, TColor::clRed);
        }
        Write(TField::u_in, s.V_in);
    }

    void InductanceProposalLimit() {
        v.SetFieldColor(TField::Lin, TColor::clInfoBk);
        v.SetFieldColor(TField::L_calc, TColor::clYellow);
        if (s.L_1MHz < 0.1) {
            s.L_1MHz = 0.1;
            Flag(TField::L_calc, {msg::LSetTo01});
        }
    }

    bool Inductance() {
        const double ratio = s.L / s.L_1MHz;
        if (!(s.L > 0) || ratio > 100 || ratio < 0.01) {
            s.L = s.L_1MHz;
            Flag(TField::Lin, {msg::LDiffers, msg::L1MHzUsed});
            return true;
        }
        return false;
    }

    double Frequency() {
        return Checked([&] {
            return formula::f_mic3201(s.V_in, s.V_led_total, s.V_f, s.R_sense, s.L,
                                      s.V_sense_avg, s.V_sense_hyst, s.V_switch);
        });
    }

    // All four tests decide on the frequency of the L written to Lin.
    void FrequencyTests() {
        const double f = s.f_mic3201 = Frequency();
        v.SetFieldColor(TField::f_mic3201, TColor::clLime);
        if (f > 1150) {
            s.L = Checked([&] { return formula::L_1150kHz(s.L_1MHz); });
            v.AddMessage(msg::FAbove1150);
            v.AddMessage(msg::L1150kHzUsed);
            WriteCorrectedL();
            v.SetFieldColor(TField::f_mic3201, TColor::clFuchsia);
        } else if (f > 1000) {
            v.AddMessage(msg::FAbove1000);
            WriteCorrectedL();
            v.SetFieldColor(TField::f_mic3201, TColor::clFuchsia);
        }
        if (f < 15) {
            s.L = Checked([&] {
                return formula::L_15kHz(s.V_in, s.V_led_total, s.V_f, s.I_led, s.V_sense_avg,
                                        s.V_sense_hyst, s.V_switch);
            });
            v.AddMessage(msg::FBelow15);
            v.AddMessage(msg::FAudible);
            WriteCorrectedL();
        }
        if (f < 20) v.SetFieldColor(TField::f_mic3201, TColor::clFuchsia);
    }

    void WriteCorrectedL() {
        v.SetFieldText(TField::Lin, FormatFloat(TPattern::p0_0, s.L));
        v.SetFieldColor(TField::Lin, TColor::clFuchsia);
    }

    void DimmingTimes() {
        s.T_r = Checked([&] {
            return formula::T_r(s.L, s.I_sense_peak, s.V_in, s.V_led_total, s.V_sense_avg,
                                s.V_switch);
        });
        s.T_f = Checked([&] {
            return formula::T_f(s.L, s.I_sense_peak, s.V_led_total, s.V_f, s.V_sense_avg);
        });
        s.duty_cycle = Checked([&] { return formula::duty_cycle(s.T_r, s.T_f); });
        Write(TField::PWM_duty, s.duty_cycle);
        Write(TField::T_a, s.T_r);
        Write(TField::T_b, s.T_f);
    }
};

}  // namespace

void Recalculate(TDesignState& state, TDesignView& view) { TPass(state, view).Run(); }
