#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "box_events.h"
#include "box_rules.h"
#include "design_session.h"
#include "recalculate.h"

namespace {

using F = TField;

// A session that goes on from a design and the view showing it acts as that
// window would: the same typing shows the same texts and colours, in the
// view's separator; a restart still returns to start-up.
TEST(DesignSession, GoesOnFromADesignAndItsView) {
    const TDecimalSeparator comma(",");
    TDesignState state;
    TStandaloneView view(comma);
    WriteStartValues(state, view);
    WriteField(state, view, F::u_led, "9,6");
    Recalculate(state, view);

    TDesignSession session(state, view);
    EXPECT_EQ(comma, session.View().DecimalSeparator());
    session.Type(F::Lin, "3,3");
    EXPECT_EQ("", session.Leave(F::Lin));

    WriteField(state, view, F::Lin, "3,3");
    BoxExit(state, view, F::Lin, view.Text(F::Lin));
    ASSERT_NE(3.3, state.L);  // the pass replaced it: the colours tell
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<F>(f);
        EXPECT_EQ(view.Text(field), session.View().Text(field)) << FieldName(field);
        EXPECT_EQ(view.Color(field), session.View().Color(field)) << FieldName(field);
        EXPECT_EQ(Value(state, field), Value(session.State(), field)) << FieldName(field);
    }

    session.Restart();
    const TDesignSession fresh(comma);
    for (int f = 0; f < kFieldCount; ++f)
        EXPECT_EQ(fresh.View().Text(static_cast<F>(f)), session.View().Text(static_cast<F>(f)));
}

// Typing a whole design is what a user does box by box in tab order; the
// session remembers the first error box and the last one apart, since a
// completed pass after a failed one computes every result again.
struct TTypedDesignCase {
    const char* name;
    std::vector<std::pair<F, const char*>> texts;
    bool firstFaulted;
    bool lastFaulted;
    bool checksObjected;
};

class TypeDesign : public testing::TestWithParam<TTypedDesignCase> {};

TEST_P(TypeDesign, EqualsTypingEachBoxInTabOrder) {
    const TTypedDesignCase& c = GetParam();
    TBoxTexts texts;
    for (const auto& [box, text] : c.texts) texts[static_cast<int>(box)] = text;

    TDesignSession typed;
    typed.Type(F::u_in, "15");  // forgotten: a design starts from start-up
    const std::string first = typed.TypeDesign(texts);

    TDesignSession byHand;
    for (F box : kBoxTabOrder) {
        if (!texts[static_cast<int>(box)]) continue;
        byHand.Type(box, *texts[static_cast<int>(box)]);
        byHand.Leave(box);
    }
    if (c.texts.empty()) byHand.PressEnter();

    EXPECT_EQ(c.firstFaulted, !first.empty());
    EXPECT_EQ(first, typed.FirstFault());
    EXPECT_EQ(c.lastFaulted, !typed.LastFault().empty());
    EXPECT_EQ(c.checksObjected, typed.ChecksObjected());
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<F>(f);
        EXPECT_EQ(byHand.View().Text(field), typed.View().Text(field)) << FieldName(field);
        EXPECT_EQ(byHand.View().State(field), typed.ReportedState(field)) << FieldName(field);
    }
    EXPECT_EQ(byHand.View().Messages().size(), typed.View().Messages().size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeDesign,
    testing::Values(
        TTypedDesignCase{"NoBoxPressesEnter", {}, false, false, false},
        TTypedDesignCase{"Accepted", {{F::u_in, "12"}, {F::Lin, "68"}}, false, false, false},
        // Typed against the tab order: u_in comes before Lin whatever the list says.
        TTypedDesignCase{"SupplyRaised", {{F::Lin, "47"}, {F::u_in, "7"}}, false, false, true},
        // u_in's pass divides by zero (V_in + V_f - V_switch is 0); u_f's completes.
        TTypedDesignCase{"EarlyPassFaultedLastCompleted",
                         {{F::i_led, "1"}, {F::u_in, "-0.3"}, {F::u_f, "0.5"}}, true, false, true},
        TTypedDesignCase{"LastPassFaulted", {{F::i_led, "1"}, {F::u_in, "-0.3"}}, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A box that its limit on leaving gave another value stays replaced for the
// design as typed, though the pass finds the limited value normal.
TEST(DesignSession, ExitLimitCountsAsReplacedSinceTyped) {
    TDesignSession session;
    TBoxTexts texts;
    texts[static_cast<int>(F::u_f)] = "3";
    session.TypeDesign(texts);
    ASSERT_NE(nullptr, session.ExitClampOf(F::u_f));
    EXPECT_EQ("0.70", session.View().Text(F::u_f));
    EXPECT_EQ(TFieldState::Normal, session.ReportedState(F::u_f));
    EXPECT_EQ(TFieldState::Replaced, session.StateSinceTyped(F::u_f));
    EXPECT_TRUE(session.ChecksObjected());

    session.Type(F::u_f, "0.5");  // typed again: the limit is forgotten
    EXPECT_EQ(nullptr, session.ExitClampOf(F::u_f));
    EXPECT_FALSE(session.GivenAnotherValue(F::u_f));
}

// A run of trials on one session equals a fresh copy of the shown design
// typed once: nothing of an earlier trial (its faults, replacements,
// messages) leaks into the next, and the shown session is left alone.
TEST(DesignSession, EachTrialStartsFromTheShownDesign) {
    TDesignSession shown;
    shown.Type(F::u_in, "9");
    ASSERT_EQ("", shown.Leave(F::u_in));
    const TDesignSession before = shown;

    TDesignSession trial;
    struct TTry {
        F box;
        const char* text;
    };
    for (const TTry& t : {TTry{F::Lin, "0.5"}, TTry{F::i_led, "1"}, TTry{F::u_in, "-0.3"},
                          TTry{F::u_led, "1.7e154"}, TTry{F::Lin, "68"}, TTry{F::r_sense, "0.33"}}) {
        const std::string fault = trial.Try(shown, t.box, t.text);
        TDesignSession fresh = shown;
        fresh.Type(t.box, t.text);
        EXPECT_EQ(fresh.Leave(t.box), fault) << FieldName(t.box) << "=" << t.text;
        EXPECT_EQ(fault, trial.FirstFault());
        for (int f = 0; f < kFieldCount; ++f) {
            const auto field = static_cast<F>(f);
            EXPECT_EQ(fresh.View().Text(field), trial.View().Text(field)) << FieldName(field);
            EXPECT_EQ(fresh.View().Color(field), trial.View().Color(field)) << FieldName(field);
            EXPECT_EQ(fresh.StateSinceTyped(field), trial.StateSinceTyped(field)) << FieldName(field);
        }
        EXPECT_EQ(fresh.ChecksObjected(), trial.ChecksObjected()) << FieldName(t.box) << "=" << t.text;
        // std::equal: the WebAssembly build's C++ library has no std::ranges::equal.
        const auto freshLines = fresh.View().Messages(), trialLines = trial.View().Messages();
        EXPECT_TRUE(std::equal(freshLines.begin(), freshLines.end(), trialLines.begin(), trialLines.end()));
    }
    for (int f = 0; f < kFieldCount; ++f)
        EXPECT_EQ(before.View().Text(static_cast<F>(f)), shown.View().Text(static_cast<F>(f)));
}

}  // namespace
