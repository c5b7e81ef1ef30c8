#pragma once

// The design aids as one result table (result_table.h), the one every front
// end writes: the command line's text, csv and json and the page's panel.
//   "Standard values": section r_sense (E24 and E96 next to R_sense_calc)
//     and section Lin (E6 and E12 around L, each value once, naming every
//     series it belongs to: "E6, E12"); columns series, side, the box's own
//     figure, the other figures, states; a row's slots are "E24_below" or
//     "E6_below1", "E12_below2" (its rank on its side in each series).
//   "Part stress": section part_stress, a row per figure (key its quantity,
//     group its part), columns figure, meaning, value.

#include "design_aids.h"
#include "result_table.h"

TResultTable DesignAidsTable(const TDesignSession& session, const TDesignAids& aids);

// The same, written over a table made by these functions before: a sweep
// refills one table from row to row, its texts keeping their room.
void RefillDesignAidsTable(TResultTable& table, const TDesignSession& session, const TDesignAids& aids);

// The aids of the design the session's last pass left, as a table: that
// pass counts, since one that completed after an earlier one failed has
// computed every result again. Without standardValues the part stress only.
TResultTable DesignAidsTable(const TDesignSession& session, bool standardValues = true);
