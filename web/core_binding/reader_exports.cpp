// How the page reads its link: box names and values as the command line
// reads them (field_names.h, box_value.h). Every returned text stays valid
// until the next call of this file's functions.

#include <emscripten/emscripten.h>
#include <string>

#include "box_value.h"
#include "field_names.h"
#include "quoted_argument.h"

namespace {

std::string readText;  // the last answer
std::string readProblem;

}  // namespace

extern "C" {

// The input box a name means (control name, symbol or alias, loosely
// matched), or -1.
EMSCRIPTEN_KEEPALIVE int mic_box_named(const char* name) {
    const std::optional<TField> box = FieldCalled(name, TFieldKind::Boxes);
    return box ? static_cast<int>(*box) : -1;
}

// Why a name means no box, with the nearest box name when there is one.
EMSCRIPTEN_KEEPALIVE const char* mic_no_box_called(const char* name) {
    readText = NoBoxCalled(name);
    return readText.c_str();
}

// The text to type into the box for a value (full stop as separator), as
// the command line computes it; empty when the value cannot be the box's,
// and mic_box_value_problem says why.
EMSCRIPTEN_KEEPALIVE const char* mic_box_text_of(int box, const char* value) {
    readText.clear();
    readProblem.clear();
    if (box < 0 || box >= kInputBoxCount) {
        readProblem = "no input box";
        return readText.c_str();
    }
    TBoxValue read = ReadBoxValue(static_cast<TField>(box), value);
    readText = std::move(read.text);
    readProblem = std::move(read.problem);
    return readText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mic_box_value_problem() { return readProblem.c_str(); }

// A text as a message quotes it: one line, short.
EMSCRIPTEN_KEEPALIVE const char* mic_quoted(const char* text) {
    readText = QuotedArgument(text);
    return readText.c_str();
}

}  // extern "C"
