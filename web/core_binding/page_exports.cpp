// What the page shows besides the design: the program's version for the
// printed report, and the English words under the error dialog's German text.

#include <emscripten/emscripten.h>
#include <string>

#include "fp_error.h"

namespace {
std::string gloss;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mic_version() { return MIC_VERSION; }

// "floating-point overflow" for "Gleitkommaüberlauf."; empty for any other text.
EMSCRIPTEN_KEEPALIVE const char* mic_fault_gloss(const char* errorBoxText) {
    gloss = FaultGloss(errorBoxText);
    return gloss.c_str();
}

}  // extern "C"
