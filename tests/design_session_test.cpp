#include <gtest/gtest.h>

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

}  // namespace
