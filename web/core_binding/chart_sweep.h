#pragma once

// The live chart's designs: one box swept over a range, each point a full
// pass of the core with the other boxes as the page shows them.

#include <optional>
#include <string>
#include <vector>

#include "design_session.h"
#include "fields.h"

// What a point's pass did besides its results.
enum TSweepMark : unsigned {
    kSweepFlagged = 1,  // a check replaced or flagged a value
    kSweepFault = 2,    // an arithmetic error ended the pass: no results
};

struct TSweepPoint {
    double x;       // the swept box's value as typed
    double first;   // the chosen results; NaN where a fault left none
    double second;
    unsigned marks;
    std::string why;  // a flagged design's message lines
};

// `count` evenly spaced values from `from` to `to`, each typed into `box` and
// the box left, starting from the session's design every time.
std::vector<TSweepPoint> SweepBox(const TDesignSession& session, TField box, double from, double to,
                                  int count, TField first, std::optional<TField> second);
