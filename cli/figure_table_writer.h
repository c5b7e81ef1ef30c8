#pragma once

#include "out_buffer.h"
#include "simulation_comparison.h"

// A table of figures side by side (the loop delay's, a simulation's) in the
// three outputs. The writers only walk the core's table.
//   text: the caption, then an aligned row per figure (5 significant digits,
//         the difference with two decimals and its sign);
//   csv:  table,name,meaning,unit and one column per key, full values;
//   json: {"caption":...,"columns":[{"key":...,"title":...}],
//          "rows":[{"name":...,"meaning":...,"unit":...,"calculated":0.7,...}],
//          "error":null}
void WriteFigureTableText(TOutBuffer& out, const TFigureTable& table);
void WriteFigureTableCsv(TOutBuffer& out, const TFigureTable& table);
void WriteFigureTableJson(TOutBuffer& out, const TFigureTable& table);
