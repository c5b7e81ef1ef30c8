#pragma once

#include <string>

#include "chart_request.h"

// Draws a chart through the chart module, which brings Qt with it: it is
// loaded only here, so that a design or a sweep starts no GUI library at all.
// Returns an empty text on success, else what went wrong.
std::string DrawChart(const TChartRequest& request);
