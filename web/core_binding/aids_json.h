#pragma once

#include <string>

#include "design_aids.h"

// The design aids as the page's panel shows them, one small JSON text the
// page only lays out: every cell is a text the core made.
//   {"notComputed":null or its reason,
//    "senseResistors":{"caption":"...","columns":[...],"rows":[[...],...]},
//    "inductors":{...},
//    "stress":{"caption":"...","rows":[["inductor_peak_current","meaning","0.768 A"],...],
//              "note":"..."}}
// The tables' texts are the command line's (--parts).
std::string DesignAidsJson(const TDesignSession& session, const TDesignAids& aids);
