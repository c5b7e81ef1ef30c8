// The functions the page calls. Field numbers are the core's field order;
// texts cross as UTF-8. Every returned text stays valid until the next call.

#include <array>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>

#include "design_aids_table.h"
#include "design_session.h"
#include "page_session.h"
#include "recalculate.h"

namespace {

// The page's one design; mic_start makes it before any other call.
std::optional<TDesignSession> session;
bool passed = false;    // start-up leaves no finished design until the first pass
std::array<std::optional<std::string>, kInputBoxCount> designTexts;  // a design to type
std::string aidsJson;
std::string spoken;

bool IsField(int i) { return i >= 0 && i < kFieldCount; }
bool IsBox(int i) { return i >= 0 && i < kInputBoxCount; }
TField FieldOf(int i) { return static_cast<TField>(i); }

}  // namespace

const TDesignSession& PageSession() { return *session; }
const TDesignSession& ShownDesign() {
    if (passed) return *session;
    static std::optional<TDesignSession> startUp;
    startUp = *session;
    startUp->PressEnter();
    return *startUp;
}

extern "C" {

// The window as start-up leaves it, with the locale's decimal point.
EMSCRIPTEN_KEEPALIVE void mic_start(const char* localePoint) {
    session.emplace(SeparatorFromLocalePoint(localePoint));
    passed = false;
}

// The user changed a box's text (the page shows it already): its change rule runs.
EMSCRIPTEN_KEEPALIVE void mic_type(int box, const char* text) {
    if (IsBox(box)) session->Type(FieldOf(box), text);
}

EMSCRIPTEN_KEEPALIVE void mic_leave(int box) {
    if (!IsBox(box)) return;
    session->Leave(FieldOf(box));
    passed = true;
}

EMSCRIPTEN_KEEPALIVE void mic_enter() {
    session->PressEnter();
    passed = true;
}

// One box's text of a design that mic_type_design types.
EMSCRIPTEN_KEEPALIVE void mic_design_text(int box, const char* text) {
    if (IsBox(box)) designTexts[box] = text;
}

// Types the design given by mic_design_text from start-up, in the window's
// tab order (TDesignSession::TypeDesign), and forgets it. With no box given
// the page stays as start-up leaves it. Returns the first error box's text.
EMSCRIPTEN_KEEPALIVE const char* mic_type_design() {
    TBoxTexts texts;
    bool any = false;
    for (int i = 0; i < kInputBoxCount; ++i) {
        if (designTexts[i]) texts[i] = *designTexts[i];
        any = any || designTexts[i].has_value();
    }
    passed = any;
    const char* first = any ? session->TypeDesign(texts).c_str() : "";
    designTexts.fill(std::nullopt);
    return first;
}

// The error dialog's text for the last event; empty when it raised none.
EMSCRIPTEN_KEEPALIVE const char* mic_fault() { return session->LastFault().c_str(); }

// What the view was given.
EMSCRIPTEN_KEEPALIVE const char* mic_text(int field) {
    return IsField(field) ? session->View().Text(FieldOf(field)).c_str() : "";
}

// The colour last set (a TColor), or -1 while the field keeps its design colour.
EMSCRIPTEN_KEEPALIVE int mic_color(int field) {
    if (!IsField(field)) return -1;
    const auto color = session->View().Color(FieldOf(field));
    return color ? static_cast<int>(*color) : -1;
}

EMSCRIPTEN_KEEPALIVE int mic_state(int field) {
    return IsField(field) ? static_cast<int>(session->View().State(FieldOf(field))) : 0;
}

EMSCRIPTEN_KEEPALIVE int mic_message_count() { return static_cast<int>(session->View().Messages().size()); }

EMSCRIPTEN_KEEPALIVE const char* mic_message(int i) {
    const auto lines = session->View().Messages();
    return i >= 0 && i < static_cast<int>(lines.size()) ? lines[i].c_str() : "";
}

// The field table's facts the page builds its controls from.
EMSCRIPTEN_KEEPALIVE const char* mic_field_name(int field) {
    return IsField(field) ? Facts(FieldOf(field)).name.data() : "";
}

EMSCRIPTEN_KEEPALIVE const char* mic_field_symbol(int field) {
    return IsField(field) ? Facts(FieldOf(field)).symbol.data() : "";
}

EMSCRIPTEN_KEEPALIVE const char* mic_field_meaning(int field) {
    return IsField(field) ? Facts(FieldOf(field)).meaning.data() : "";
}

EMSCRIPTEN_KEEPALIVE const char* mic_field_unit(int field) {
    return IsField(field) ? Facts(FieldOf(field)).unit.data() : "";
}

EMSCRIPTEN_KEEPALIVE const char* mic_spoken_name(int field) {
    spoken = IsField(field) ? SpokenName(FieldOf(field)) : "";
    return spoken.c_str();
}

EMSCRIPTEN_KEEPALIVE int mic_max_length(int field) { return IsBox(field) ? Facts(FieldOf(field)).box.maxLength : 0; }

// The i-th box in the window's tab order.
EMSCRIPTEN_KEEPALIVE int mic_tab_order(int i) {
    return i >= 0 && i < kInputBoxCount ? static_cast<int>(kBoxTabOrder[i]) : -1;
}

EMSCRIPTEN_KEEPALIVE const char* mic_state_name(int state) {
    return state >= 0 && state <= static_cast<int>(TFieldState::Stale)
               ? StateName(static_cast<TFieldState>(state)).data()
               : "";
}

// What a stale proposal was computed from (StaleProposalNote), in the
// session's separator.
EMSCRIPTEN_KEEPALIVE const char* mic_stale_note() {
    spoken = StaleProposalNote(session->State(), session->View().DecimalSeparator());
    return spoken.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mic_color_name(int color) {
    return color >= 0 && color <= 4 ? ColorName(static_cast<TColor>(color)).data() : "";
}

// The design aids of the design shown (ShownDesign), as the JSON of their
// table (design_aids_table.h, TableJson).
EMSCRIPTEN_KEEPALIVE const char* mic_design_aids() {
    aidsJson = TableJson(DesignAidsTable(ShownDesign()));
    return aidsJson.c_str();
}

}  // extern "C"
