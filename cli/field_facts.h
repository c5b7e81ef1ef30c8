#pragma once

// TEMPORARY: the words the command line shows for each field, until the
// core's own table of field facts (Facts(TField)) is there to read; then this
// file goes and core/fields.h takes its place.

#include <string_view>

#include "design_state.h"
#include "design_view.h"

struct TFieldFacts {
    std::string_view name;     // control name, "u_in"
    std::string_view symbol;   // caption symbol, "V_in"
    std::string_view meaning;  // "supply voltage"
    std::string_view unit;     // "V", "A", "Ohm", "µH", "kHz", "µs", "%"
    double TDesignState::*value;
};

const TFieldFacts& Facts(TField field);
