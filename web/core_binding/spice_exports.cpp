// The design shown as an ngspice deck, the same text mic3201calc-cli --spice
// writes: the page offers it for download and does not simulate.

#include <emscripten/emscripten.h>

#include <string>

#include "page_session.h"
#include "spice_deck.h"

namespace {
TSpiceDeck deck;
}  // namespace

extern "C" {

// The deck of the design the window shows, empty when there is none (see
// mic_spice_deck_why). Before the first pass the window shows the start-up
// design, whose results only a pass computes: Enter on a copy makes them.
EMSCRIPTEN_KEEPALIVE const char* mic_spice_deck() {
    if (const std::string* fault = PagePassFault()) {
        deck = WriteSpiceDeck(PageSession().State(), *fault);
    } else {
        TDesignSession startUp = PageSession();
        const std::string startFault = startUp.PressEnter();
        deck = WriteSpiceDeck(startUp.State(), startFault);
    }
    return deck.text.c_str();
}

// Why the last mic_spice_deck gave no deck, one line; empty when it gave one.
EMSCRIPTEN_KEEPALIVE const char* mic_spice_deck_why() { return deck.notWritten.c_str(); }

}  // extern "C"
