// The window's layout for the page: the controls it builds, from the core's
// one table (layout_json.h).

#include <emscripten/emscripten.h>
#include <string>

#include "layout_json.h"

extern "C" {

// The text stays valid for the page's life: it is made once.
EMSCRIPTEN_KEEPALIVE const char* mic_window_layout() {
    static const std::string json = WindowLayoutJson();
    return json.c_str();
}

}  // extern "C"
