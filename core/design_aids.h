#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design_session.h"
#include "fields.h"
#include "part_stress.h"
#include "standard_series.h"

// Design aids: standard parts to order and the stress each part must take,
// computed from the design a pass has just finished in a session. A suggested
// standard value is tried exactly as a user would: typed into its box, the box
// left, a full pass on a copy of the session. The session itself is not
// changed; the texts show its decimal separator.

// One figure as a field shows it: "text" is the text as shown (with the unit
// for a result), "value" the full double.
struct TAidFigure {
    std::string_view name;  // a field's name, or "deviation"
    std::string text;
    double value = 0;
    std::string_view unit;
};

// A standard value and the design with it typed into its box.
struct TSuggestion {
    TField box;                // r_sense or Lin
    TSeries series;
    std::string_view side;     // "below", "above" or "equal": where it lies from the aim
    double value = 0;          // the standard value
    std::string typed;         // the text typed into the box
    // For r_sense: r_sense, i_led_real, deviation (of the actual from the
    // wanted current, percent), f_mic3201. For Lin: Lin, f_mic3201, t_pwm,
    // i_led_pp, i_sense_peak.
    std::vector<TAidFigure> figures;
    // The fields the pass did not leave normal, in field order.
    std::vector<std::pair<TField, TFieldState>> states;
};

struct TStandardValues {
    // E24 then E96: the nearest value below and above R_sense_calc, those
    // the pass keeps (within 0.85 to 1.15 times R_sense_calc).
    std::vector<TSuggestion> senseResistors;
    // E6 then E12: up to three values below and three above the inductance
    // in use, nearest first, those that keep the switching frequency within
    // 20 kHz to 1 MHz. Values the box cannot show (below 1 µH they need two
    // decimals) are passed over.
    std::vector<TSuggestion> inductors;
};

// A suggestion whose pass stops on an arithmetic error is left out.
TStandardValues SuggestStandardValues(const TDesignSession& session);

// Both aids, or the reason they could not be computed.
struct TDesignAids {
    std::string notComputed;  // empty when computed
    TStandardValues standardValues;
    TPartStress stress;

    bool Computed() const { return notComputed.empty(); }
};

// passFault: the error box's text of the pass that left the session's
// design (what Leave or PressEnter returned), empty when it completed. A pass
// that stopped leaves stale results: no aids then. Without standardValues
// only the part stress is computed: the standard values cost a pass each.
TDesignAids ComputeDesignAids(const TDesignSession& session, std::string_view passFault,
                              bool standardValues = true);
