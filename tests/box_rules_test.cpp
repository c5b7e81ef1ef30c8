/*
 * Checks what the input boxes do to the design when text is typed, a box is left or Enter is
 * pressed, and when the start values are written. Each test drives a design state together with a
 * view that records its writes in order, then compares texts, colours, stored values and that
 * history. Tests of a single step clear the history first, so that it holds that step alone. The
 * last test runs two views side by side and expects the same record from both.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "design_fixture.h"
#include "fp_error.h"
#include "messages.h"

namespace {

using F = TField;
using C = TColor;

// The change rule while the user types: every intermediate text counts.
struct TTypingCase {
    // Becomes part of the GoogleTest test name, so it must be unique in its list and hold only
    // letters, digits and underscores.
    const char* name;
    F box;
    std::vector<std::string> texts;  // the box's whole text after each keystroke
    std::string shown;               // text at the end
    double value;                    // parameter at the end
    C color;                         // colour at the end
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TTypingCase& c, std::ostream* os) { *os << c.name; }

class ChangeRule : public testing::TestWithParam<TTypingCase> {};

TEST_P(ChangeRule, StoresColoursAndClamps) {
    const TTypingCase& c = GetParam();
    TDesignFixture d;
    // One design takes all the texts in turn, because the colour can depend on what came before: a
    // supply turned red by "1" is still red at "15".
    for (const std::string& text : c.texts) d.Type(c.box, text);
    EXPECT_EQ(c.shown, d.view.Text(c.box));
    EXPECT_EQ(c.value, Value(d.state, c.box));
    EXPECT_EQ(c.color, d.view.Color(c.box));
    EXPECT_TRUE(d.Messages().empty()) << "typing never recalculates";
}

// The boxes differ on purpose. Text that is no number empties the box and stores 0, but turns the
// supply red and leaves the inductance's colour normal. A negative inductance, diode drop or
// current stays on show as typed while 0 is stored. The sense resistor goes back to its normal
// colour as soon as its value is positive; the inductance is normal at 10000 and red at 99999.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeRule,
    testing::Values(
        TTypingCase{"MinusOverSelectionEmptiesLedBox", F::u_led, {"-"}, "", 0, C::clInfoBk},
        TTypingCase{"SupplyRedFromOneStaysRedAtFifteen", F::u_in, {"1", "15"}, "15", 15, C::clRed},
        TTypingCase{"SupplyNotANumber", F::u_in, {"12x"}, "", 0, C::clRed},
        TTypingCase{"SupplyBeyondDoubleRange", F::u_in, {"1E999"}, "", 0, C::clRed},
        TTypingCase{"SenseEmptiedIsRed", F::r_sense, {""}, "", 0, C::clRed},
        TTypingCase{"SenseRedUntilPositive", F::r_sense, {"", "0", "0.", "0.3"}, "0.3", 0.3,
                    C::clInfoBk},
        TTypingCase{"SenseZeroPointStillRed", F::r_sense, {"", "0", "0."}, "0.", 0, C::clRed},
        TTypingCase{"InductanceNormalUpToTenThousand", F::Lin, {"1", "10", "100", "1000", "10000"},
                    "10000", 10000, C::clInfoBk},
        TTypingCase{"InductanceRedAtHundredThousand", F::Lin,
                    {"1", "10", "100", "1000", "10000", "100000"}, "100000", 100000, C::clRed},
        TTypingCase{"InductanceRedAt99999", F::Lin, {"9999", "99999"}, "99999", 99999, C::clRed},
        TTypingCase{"InductanceNegativeShownAsTypedStoredZero", F::Lin, {"5", "-5"}, "-5", 0,
                    C::clRed},
        TTypingCase{"InductanceNotANumberKeepsNormalColour", F::Lin, {"abc"}, "", 0, C::clInfoBk},
        TTypingCase{"DiodeNegativeStoredZero", F::u_f, {"-1"}, "-1", 0, C::clInfoBk},
        TTypingCase{"CurrentNegativeStoredZero", F::i_led, {"-0.5"}, "-0.5", 0, C::clInfoBk}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeRule, TextThatIsNotANumberEmptiesTheBoxOnce) {
    TDesignFixture d;
    d.view.history.clear();
    d.Type(F::u_in, "x");  // "x", then the nested write of the emptied box
    // Red is noted twice, both times after the emptied text, because emptying the box is itself a
    // change that runs the rule again inside the first one.
    EXPECT_EQ(std::vector<std::string>({"u_in=x", "u_in=", "u_in:clRed", "u_in:clRed"}),
              d.view.history);
    d.Type(F::u_in, "");  // already empty: nothing runs
    EXPECT_EQ(4u, d.view.history.size());
    EXPECT_EQ(0.0, d.state.V_in);
}

TEST(StartValues, OnlyTheSenseResistorTextChanges) {
    TDesignState state;
    TStandaloneView view(TDecimalSeparator("."), TStandaloneView::THistory::Kept);
    WriteStartValues(state, view);
    // The list is exact: the other five boxes must leave no entry, neither a text nor a colour.
    EXPECT_EQ(std::vector<std::string>({"r_sense=0.280", "r_sense:clInfoBk"}), view.history);
    EXPECT_EQ(0.28, state.R_sense);
}

TEST(StartValues, CommaSeparatorRewritesAllSixBoxes) {
    TDesignState state;
    TStandaloneView view(TDecimalSeparator(","), TStandaloneView::THistory::Kept);
    WriteStartValues(state, view);
    // The patterns show here: two decimals for voltages, three for the current and the sense
    // resistor, one for the inductance.
    const std::vector<std::pair<F, std::string>> shown = {
        {F::u_in, "12,00"}, {F::u_led, "6,80"}, {F::i_led, "0,700"},
        {F::u_f, "0,60"},   {F::Lin, "47,0"},   {F::r_sense, "0,280"}};
    for (const auto& [box, text] : shown) {
        EXPECT_EQ(text, view.Text(box));
        // Exactly one matching entry, so no box gets its start text twice.
        EXPECT_EQ(1, std::count(view.history.begin(), view.history.end(),
                                std::string(FieldName(box)) + '=' + text));
    }
    // An untouched state is the reference: a trip through comma texts and back must give the very
    // same doubles.
    const TDesignState defaults;
    // Relies on the input boxes being the first values of TField, numbered from 0.
    for (int i = 0; i < kInputBoxCount; ++i) {
        const F box = static_cast<F>(i);
        EXPECT_EQ(Value(defaults, box), Value(state, box)) << FieldName(box);
        EXPECT_EQ(C::clInfoBk, view.Color(box));
    }
}

// The exit rule: what it writes before the recalculation it starts.
struct TExitCase {
    const char* name;
    F box;
    std::string typed;
    std::vector<std::string> beforePass;  // view history of the exit rule itself
};

void PrintTo(const TExitCase& c, std::ostream* os) { *os << c.name; }

class ExitRule : public testing::TestWithParam<TExitCase> {};

TEST_P(ExitRule, ClampsWritesBackThenRecalculatesOnce) {
    const TExitCase& c = GetParam();
    TDesignFixture d;
    // Typing runs the change rule first, so the exit rule starts from the stored value and colour
    // that a user's typing would leave.
    d.Type(c.box, c.typed);
    d.view.history.clear();
    // The text comes from the view and not from c.typed, since the change rule may have replaced
    // it.
    BoxExit(d.state, d.view, c.box, d.view.Text(c.box));

    // The "clear" entry marks the start of the recalculation; what stands before it was written by
    // the exit rule.
    const auto pass = std::find(d.view.history.begin(), d.view.history.end(), "clear");
    ASSERT_NE(pass, d.view.history.end()) << "no recalculation";
    // The write-back changes the box once more, and that change must not start a second pass.
    EXPECT_EQ(1, std::count(d.view.history.begin(), d.view.history.end(), "clear"));
    EXPECT_EQ(c.beforePass, std::vector<std::string>(d.view.history.begin(), pass));
    // The prompt as last message shows that the pass ran to its end.
    EXPECT_EQ(msg::Prompt, d.Messages().back());
}

// Pairs of cases fix the limits: a diode drop of 2 stands but 2.5 becomes 0.70, and an inductance
// of 99999 keeps its decimal while 100000 is cut to 99999 without one. A colour entry after a text
// comes from the change rule, which the write-back runs again. The empty list means that a text
// already in its pattern is not written at all, so "clear" comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitRule,
    testing::Values(
        TExitCase{"LedVoltageClampedToTwenty", F::u_led, "25", {"u_led=20.00"}},
        TExitCase{"DiodeAboveTwoBecomesUsualDrop", F::u_f, "2.5", {"u_f=0.70"}},
        TExitCase{"DiodeTwoStands", F::u_f, "2", {"u_f=2.00"}},
        TExitCase{"InductanceAboveLimitShownWithoutDecimals", F::Lin, "100000",
                  {"Lin=99999", "Lin:clRed"}},
        TExitCase{"InductanceAtLimitKeepsDecimal", F::Lin, "99999", {"Lin=99999.0", "Lin:clRed"}},
        TExitCase{"InductanceNegativeBecomesOneMicrohenry", F::Lin, "-5", {"Lin=1.0", "Lin:clInfoBk"}},
        TExitCase{"CurrentNegativeWrittenZero", F::i_led, "-1", {"i_led=0.000"}},
        TExitCase{"SupplyRoundedByItsWrite", F::u_in, "12.346", {"u_in=12.35"}},
        TExitCase{"SupplyNegativeStays", F::u_in, "-3", {"u_in=-3.00", "u_in:clRed"}},
        TExitCase{"SupplyInPatternIsNotRewritten", F::u_in, "12.00", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitRule, SupplyWriteBackRoundsTheStoredValue) {
    TDesignFixture d;
    d.Type(F::u_in, "12.346");
    BoxExit(d.state, d.view, F::u_in, d.view.Text(F::u_in));
    // The rounded text is read back into the state. If only the text were rounded, the state would
    // still hold 12.346 and differ from what the box shows.
    EXPECT_EQ(12.35, d.state.V_in);
    EXPECT_EQ("12.35", d.view.Text(F::u_in));
}

TEST(KeyRule, EnterRecalculatesWithoutClampOtherKeysDoNothing) {
    TDesignFixture d;
    d.Type(F::u_led, "25");
    BoxKeyPress(d.state, d.view, 'a');
    EXPECT_TRUE(d.Messages().empty());
    BoxKeyPress(d.state, d.view, '\r');
    EXPECT_EQ(msg::Prompt, d.Messages().back());
    // The pass writes the typed 25 in the box's pattern, hence the two decimals.
    EXPECT_EQ("25.00", d.view.Text(F::u_led));  // no exit clamp to 20
}

// A view that notes nothing: every pass writes each number out afresh.
class TUnnotedView : public TStandaloneView {
public:
    using TStandaloneView::TStandaloneView;
    bool ShowsTextOf(TField, double) const override { return false; }
};

// A view that notes the value behind each text spares the pass writing the
// same number again: every write in order, every text, colour, state, value
// and message line after each event is that of a view that notes nothing.
// The events: supplies the checks raise, Enter on an unchanged design, an
// inductance whose pattern changes, a text that is no number, an overflow
// that stops the pass and one that completes after it.
TEST(ShowFieldValue, NotedTextsChangeNothing) {
    struct TEvent {
        F box;
        const char* text;  // nullptr: Enter
    };
    // Events in a run build on each other, so their order matters. 1e308 is itself a finite
    // double, but multiplying it by 2 already exceeds the range; the 12 after it must then work
    // from whatever the stopped pass left behind.
    const std::vector<std::vector<TEvent>> runs = {
        {{F::u_in, "5"}, {F::u_in, nullptr}, {F::u_in, nullptr}, {F::u_led, "9.6"}, {F::u_in, "10.1"}},
        {{F::Lin, "150000"}, {F::u_in, "25"}, {F::Lin, "-5"}, {F::Lin, "99999"}, {F::Lin, "22"}},
        {{F::i_led, "1"}, {F::u_in, "-0.3"}, {F::u_f, "0.5"}, {F::u_in, "1e308"}, {F::u_in, "12"}},
        {{F::u_led, "0"}, {F::i_led, "1.5"}, {F::r_sense, "0"}, {F::u_f, "x"}, {F::u_f, nullptr}},
    };
    for (const char* separator : {".", ","}) {
        for (const std::vector<TEvent>& run : runs) {
            // Each side has its own state and view, so nothing one side writes can reach the
            // other.
            TDesignState noted, unnoted;
            TStandaloneView notedView(TDecimalSeparator(separator), TStandaloneView::THistory::Kept);
            TUnnotedView unnotedView(TDecimalSeparator(separator), TStandaloneView::THistory::Kept);
            WriteStartValues(noted, notedView);
            WriteStartValues(unnoted, unnotedView);
            for (const TEvent& e : run) {
                const auto apply = [&e](TDesignState& state, TStandaloneView& view) {
                    try {
                        // Enter writes no field, so it returns before the write and exit below.
                        if (!e.text) return BoxKeyPress(state, view, '\r');
                        WriteField(state, view, e.box, e.text);
                        // Leaves the box with the text the view now holds, which for "x" is no
                        // longer the text of the event.
                        BoxExit(state, view, e.box, view.Text(e.box));
                    } catch (const EFloatingPointError&) {  // the error box: what the pass wrote stays
                    }
                };
                apply(noted, notedView);
                apply(unnoted, unnotedView);
                const std::string at = std::string(separator) + " after " + std::string(FieldName(e.box)) + " " +
                                       (e.text ? e.text : "Enter");
                // The history grows over the whole run, so a difference would show again after
                // each later event; the assertion ends the test at the first one. The checks after
                // it go on, to show everything that differs.
                ASSERT_EQ(unnotedView.history, notedView.history) << at;
                EXPECT_EQ(unnotedView.texts, notedView.texts) << at;
                EXPECT_EQ(unnotedView.colors, notedView.colors) << at;
                // Runs over the result fields too, not just the input boxes.
                for (int i = 0; i < kFieldCount; ++i) {
                    const auto field = static_cast<F>(i);
                    EXPECT_EQ(unnotedView.State(field), notedView.State(field)) << at << " " << FieldName(field);
                    EXPECT_EQ(Value(unnoted, field), Value(noted, field)) << at << " " << FieldName(field);
                }
                const auto a = unnotedView.Messages(), b = notedView.Messages();
                // With both ends given, lists of different length compare unequal instead of being
                // read past the shorter one.
                EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << at;
            }
        }
    }
}

}  // namespace
