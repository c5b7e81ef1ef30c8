#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "design_session.h"
#include "fields.h"
#include "part_stress.h"

// Tolerances: how far each input of a design may lie from its value, and the
// designs inside that box. Every design of the box is typed from start-up
// into the six boxes (each value as its box shows it) and the boxes left in
// tab order, on a chip with the point's constants: exactly the design a user
// gets by typing those values into the window, through the same checks.

// The nine quantities a tolerance may spread: the six boxes in field order,
// then the chip's three constants.
enum class TQuantity {
    V_in, V_led_total, V_f, I_led, R_sense, L,
    V_sense_high, V_sense_low, R_switch,
};
constexpr int kQuantityCount = 9;

struct TQuantityFacts {
    std::string_view name;    // the box's name, or the chip constant's symbol
    std::string_view symbol;  // as the window writes it: "V_in"
    std::string_view unit;
    TPattern pattern;         // a box's pattern; the chip's constants in 0.000
};

const TQuantityFacts& Facts(TQuantity q);
constexpr bool IsBox(TQuantity q) { return static_cast<int>(q) < kInputBoxCount; }
constexpr TField BoxOf(TQuantity q) { return static_cast<TField>(static_cast<int>(q)); }

// One value per quantity.
using TDesignPoint = std::array<double, kQuantityCount>;

// The point of a design's own values: its six inputs and its chip.
TDesignPoint PointOf(const TDesignState& design);
// A point's value as its box shows it ("10.80 V"); the chip's in 0.000.
std::string QuantityText(TQuantity q, double value);

// The ends a quantity may take; low <= high.
struct TSpread {
    double low = 0;
    double high = 0;
};

// The spread of each quantity, none where the value is fixed.
using TTolerances = std::array<std::optional<TSpread>, kQuantityCount>;

// A spread as ± a percentage of the nominal value, as ± an absolute value,
// or as its two ends. A mistake is one line in words, naming nothing but the
// spread itself (the caller names the quantity).
struct TSpreadOrError {
    std::optional<TSpread> spread;
    std::string error;
};
TSpreadOrError SpreadByPercent(double nominal, double percent);
TSpreadOrError SpreadByDeviation(double nominal, double deviation);
TSpreadOrError SpreadByRange(double nominal, double low, double high);

// The figures a tolerance study reports: the ten result fields, then the part
// stress.
constexpr int kResultFieldCount = kFieldCount - kInputBoxCount;
constexpr int kFigureCount = kResultFieldCount + kStressCount;

struct TFigureFacts {
    std::string_view name;  // the result field's or the stress figure's name
    std::string_view symbol;
    std::string_view unit;
    TPattern pattern;
};
TFigureFacts FigureFacts(int figure);
// The figure of a name: a result field's name or symbol, or a stress
// figure's name; exact match.
std::optional<int> FigureByName(std::string_view name);
std::string FigureText(int figure, double value);

using TFigures = std::array<double, kFigureCount>;

// One design of the box as the window computes it.
struct TBoxDesign {
    bool computed = false;  // the last pass and the part stress completed
    bool objected = false;  // a check replaced, flagged or marked a value out of range
    std::string fault;      // the error box of the last pass; empty when it completed
    TFigures figures{};
};

// Types the designs of the box, one after another, on one session. A design
// is what TDesignSession::TypeDesign leaves for the six texts on the point's
// chip; the session after the first few boxes is kept, keyed by the chip and
// those texts, so that a design sharing them goes on from a copy of it: the
// same events from the same state, with fewer passes.
class TBoxDesigner {
public:
    // The point's values as their boxes show them (the texts typed).
    const TBoxDesign& Design(const TDesignPoint& point);
    const TDesignSession& Session() const { return session_; }
    // What the checks said of the design at a point: each box given another
    // value ("V_in 10.80 typed, 11.02 used") and the limit it applied on leaving, the lines of each pass that gave a typed
    // box the value it keeps, then the last pass's lines; each line once,
    // without the closing prompt. Types the design again, box by box.
    std::vector<std::string> Findings(const TDesignPoint& point);
    long long DesignsTyped() const { return typed_; }
    // Boxes typed and left (each a pass): six per design typed whole.
    long long PassesRun() const { return passes_; }

private:
    TDesignSession session_ = TDesignSession::WithoutResultTexts();  // the figures come from its state
    std::array<std::string, kInputBoxCount> texts_;
    TBoxDesign design_;
    TDesignSession replay_ = TDesignSession::WithoutResultTexts();  // the findings read boxes and lines
    long long typed_ = 0;
    long long passes_ = 0;
    // The session after the first k + 1 boxes in tab order, by key.
    std::array<std::unordered_map<std::string, TDesignSession>, kInputBoxCount - 1> prefixes_;
    std::string key_;
};

// A design the checks replaced or flagged, or whose pass failed: a finding.
struct TFinding {
    TDesignPoint at{};
    std::string fault;                  // the error box, when the pass failed
    std::vector<std::string> messages;  // the pass's lines
};

// One end of a figure's range and the design that sets it.
struct TExtreme {
    double value = 0;
    TDesignPoint at{};
    bool inside = false;    // a quantity lies inside its spread there
    bool objected = false;  // the checks objected to that design
};

struct TFigureRange {
    bool computed = false;  // some design of the box computed it
    TExtreme min, max;
};

struct TWorstCase {
    TDesignPoint nominal{};
    TTolerances tolerances{};
    TBoxDesign nominalDesign;
    std::vector<std::string> nominalFindings;
    std::vector<TQuantity> spread;  // the quantities with a spread, in order
    int corners = 0;
    std::array<TFigureRange, kFigureCount> ranges{};
    std::vector<TFinding> failingCorners;
    long long designsTyped = 0;
    long long passesRun = 0;
};

// Every corner of the box, then from each figure's extreme corner a search
// along each spread quantity in turn for an extreme inside the box (a figure
// that peaks inside a spread, as f_mic3201 in V_led_total).
TWorstCase ComputeWorstCase(const TDesignPoint& nominal, const TTolerances& tolerances);

// Where a design lies in words: "V_in 10.80 V (min), V_led_total 10.20 V
// (max), V_f 0.55 V (inside)"; quantities without a spread are left out.
std::string DescribePoint(const TDesignPoint& at, const TTolerances& tolerances);
