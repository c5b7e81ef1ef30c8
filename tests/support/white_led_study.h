#pragma once

// The README's worked example, for the tests and benchmarks of the
// tolerance study: three white LEDs (3.0 to 3.4 V each) at 350 mA from a
// 12 V ±10 % adapter, with 0.56 Ohm ±1 % and 68 µH ±20 %.

#include "design_state.h"
#include "tolerance.h"

inline TDesignPoint WhiteLeds() {
    TDesignPoint p = PointOf(TDesignState{});
    p[static_cast<int>(TQuantity::V_in)] = 12;
    p[static_cast<int>(TQuantity::V_led_total)] = 9.6;
    p[static_cast<int>(TQuantity::I_led)] = 0.35;
    p[static_cast<int>(TQuantity::R_sense)] = 0.56;
    p[static_cast<int>(TQuantity::L)] = 68;
    return p;
}

inline TTolerances WhiteLedSpreads(const TDesignPoint& p) {
    TTolerances t;
    t[static_cast<int>(TQuantity::V_in)] = SpreadByPercent(p[static_cast<int>(TQuantity::V_in)], 10).spread;
    t[static_cast<int>(TQuantity::V_led_total)] = SpreadByRange(9.6, 9.0, 10.2).spread;
    t[static_cast<int>(TQuantity::R_sense)] = SpreadByPercent(p[static_cast<int>(TQuantity::R_sense)], 1).spread;
    t[static_cast<int>(TQuantity::L)] = SpreadByPercent(p[static_cast<int>(TQuantity::L)], 20).spread;
    return t;
}
