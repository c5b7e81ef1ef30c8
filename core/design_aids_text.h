#pragma once

// How a suggestion of the design aids reads in a table, the same in every
// front end: the column a figure stands in, a figure's cell, the states.

#include <string>
#include <string_view>

#include "design_aids.h"

// A figure's column title: the field's symbol, or the figure's own name
// ("deviation").
std::string_view FigureColumnTitle(std::string_view figure);

// A figure's cell: the suggested box's own figure gets its unit; results
// carry theirs in their text.
std::string FigureCell(const TAidFigure& figure, TField box);

// "Lin replaced, f_mic3201 replaced" (with the separator given), or "normal".
std::string SuggestionStatesText(const TSuggestion& suggestion, std::string_view separator);
