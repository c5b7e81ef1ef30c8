// The design shown as an ngspice deck, the same text mic3201calc-cli --spice
// writes, and the loop delay's first-order figures beside the ideal ones:
// the page offers the deck for download and does not simulate.

#include <emscripten/emscripten.h>
#include <optional>
#include <string>

#include "json_string.h"
#include "loop_delay.h"
#include "page_session.h"
#include "simulation_comparison.h"
#include "spice_deck.h"
#include "spice_number.h"

namespace {

TSpiceDeck deck;
std::string tableJson;

// A delay of the page's box, in µs: none when below 0 (an empty box).
std::optional<double> Delay(double us) { return us >= 0 ? std::optional(us) : std::nullopt; }

void Put(std::string_view text) { tableJson += text; }
void PutString(std::string_view text) { WriteJsonString(text, Put); }
void PutNumber(const std::optional<double>& value) { Put(value ? GeneralText(*value, 17) : "null"); }

}  // namespace

extern "C" {

// The deck of the design the window shows, with the loop delay in µs (below
// 0 for the deck's smallest); empty when there is none (mic_spice_deck_why).
EMSCRIPTEN_KEEPALIVE const char* mic_spice_deck(double delayUs) {
    const TDesignSession& shown = ShownDesign();
    deck = WriteSpiceDeck(shown.State(), shown.LastFault(), Delay(delayUs));
    return deck.text.c_str();
}

// Why the last mic_spice_deck gave no deck, one line; empty when it gave one.
EMSCRIPTEN_KEEPALIVE const char* mic_spice_deck_why() { return deck.notWritten.c_str(); }

// The ideal figures beside those with the loop delay (µs), as JSON:
// {"caption":...,"columns":[titles],"rows":[{"name","meaning","unit","cells":[...]}],"notComputed":...}
EMSCRIPTEN_KEEPALIVE const char* mic_delay_table(double delayUs) {
    const TDesignSession& shown = ShownDesign();
    TFigureTable table;
    if (!shown.LastFault().empty()) {
        table.caption = "Loop delay";
        table.notComputed = "not computed: the pass stopped on an arithmetic error (" + shown.LastFault() + ")";
    } else {
        table = DelayTable(shown.State(), ComputeDelayedFigures(shown.State(), delayUs < 0 ? 0 : delayUs));
    }
    tableJson.clear();
    Put("{\"caption\":");
    PutString(table.caption);
    Put(",\"columns\":[");
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i) Put(",");
        PutString(table.columns[i].title);
    }
    Put("],\"rows\":[");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const TFigureRow& row = table.rows[r];
        Put(r ? ",{\"name\":" : "{\"name\":");
        PutString(row.name);
        Put(",\"meaning\":");
        PutString(row.meaning);
        Put(",\"unit\":");
        PutString(row.unit);
        Put(",\"cells\":[");
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (i) Put(",");
            PutNumber(row.cells[i]);
        }
        Put("]}");
    }
    Put("],\"notComputed\":");
    if (table.notComputed.empty()) Put("null");
    else PutString(table.notComputed);
    Put("}");
    return tableJson.c_str();
}

}  // extern "C"
