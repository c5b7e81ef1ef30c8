/*
 * Builds the tables that set the calculator's ideal figures beside the delayed and the simulated
 * ones. Both builders set the caption first and return early with only the reason when the delayed
 * figures were not computed. Otherwise they fill the columns and then the rows, whose cells must
 * stand in the order of the columns. A figure that is not known stays an empty optional down to
 * its cell.
 */
#include "simulation_comparison.h"

#include "formulas.h"
#include "spice_number.h"

namespace {

struct TRowFacts {
    std::string_view name, meaning, unit;
};

constexpr TRowFacts kAverage{"I_led_actual", "average LED current", "A"};
constexpr TRowFacts kRipple{"I_led_pp", "peak-to-peak LED ripple current", "A"};
constexpr TRowFacts kFrequency{"f_mic3201", "switching frequency", "kHz"};
constexpr TRowFacts kDuty{"PWM_duty", "duty cycle", "%"};
constexpr TRowFacts kPeak{"I_sense_peak", "peak current", "A"};
constexpr TRowFacts kValley{"I_valley", "valley current", "A"};

// The delay is held in microseconds: 0.06 becomes "60 ns". Six digits hide the rounding residue of
// the product.
std::string Nanoseconds(double us) { return GeneralText(us * 1000, 6) + " ns"; }

TFigureRow Row(const TRowFacts& facts, std::vector<std::optional<double>> cells) {
    return {facts.name, facts.meaning, facts.unit, std::move(cells)};
}

// The simulated value's distance from the reference, percent of it.
std::optional<double> Difference(std::optional<double> simulated, double reference) {
    // Positive when the simulation lies above the reference: 1.05 against 1.00 gives 5.
    if (!simulated) return std::nullopt;
    const formula::Real d = (100 * (formula::Real(*simulated) - reference)) / reference;
    // A fault in the checked arithmetic leaves the cell empty rather than showing a meaningless
    // percentage.
    if (d.Faults() != 0) return std::nullopt;
    return d.Value();
}

}  // namespace

TFigureTable DelayTable(const TDesignState& s, const TDelayedFigures& delayed) {
    TFigureTable table;
    table.caption = "Loop delay " + Nanoseconds(delayed.t_d) + ", first order";
    if (!delayed.notComputed.empty()) {
        table.notComputed = delayed.notComputed;
        return table;
    }
    table.columns = {{"calculated", "calculated (ideal)"}, {"delayed", "with " + Nanoseconds(delayed.t_d) + " delay"}};
    // The ideal valley is derived as peak less ripple: 0.55 A with 0.10 A of ripple gives 0.45 A.
    // The duty cycle stands in both columns because the delay stretches the rising and the falling
    // ramp in the same proportion.
    table.rows = {Row(kPeak, {s.I_sense_peak, delayed.I_peak}),
                  Row(kValley, {s.I_sense_peak - s.I_led_pp, delayed.I_valley}),
                  Row(kRipple, {s.I_led_pp, delayed.I_pp}),
                  Row(kAverage, {s.I_led_actual, delayed.I_avg}),
                  Row(kFrequency, {s.f_mic3201, delayed.f}),
                  Row(kDuty, {s.duty_cycle, s.duty_cycle})};
    return table;
}

TFigureTable SimulationTable(const TDesignState& s, const TDelayedFigures* delayed,
                             const TSimulatedFigures& sim) {
    TFigureTable table;
    table.caption = "Calculated against ngspice";
    if (delayed && !delayed->notComputed.empty()) {
        table.notComputed = delayed->notComputed;
        return table;
    }
    // Three columns without a delay, four with one; the row lambda below adds its cells under the
    // same condition, so change both together.
    table.columns = {{"calculated", "calculated (ideal)"}};
    if (delayed) table.columns.push_back({"delayed", "with " + Nanoseconds(delayed->t_d) + " delay"});
    table.columns.push_back({"simulated", "simulated"});
    table.columns.push_back({"difference_percent", "difference %"});
    const auto row = [&](const TRowFacts& facts, double ideal, double withDelay, std::optional<double> simulated) {
        std::vector<std::optional<double>> cells{ideal};
        if (delayed) cells.emplace_back(withDelay);
        cells.push_back(simulated);
        // The difference is taken from the nearest calculated column on the left: the delayed
        // figure when there is one, else the ideal.
        cells.push_back(Difference(simulated, delayed ? withDelay : ideal));
        table.rows.push_back(Row(facts, std::move(cells)));
    };
    // With no delay given, this empty set only lets the calls below read d; the lambda then drops
    // those values.
    const TDelayedFigures none{};
    const TDelayedFigures& d = delayed ? *delayed : none;
    row(kAverage, s.I_led_actual, d.I_avg, sim.I_avg);
    row(kRipple, s.I_led_pp, d.I_pp, sim.I_pp);
    row(kFrequency, s.f_mic3201, d.f, sim.f);
    row(kDuty, s.duty_cycle, s.duty_cycle, sim.duty);
    return table;
}
