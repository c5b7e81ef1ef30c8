#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart_request.h"

// Draws a chart through the chart module, which brings Qt with it: it is
// loaded only here, so that a design or a sweep starts no GUI library at all.
// Returns an empty text on success, else what went wrong.
std::string DrawChart(const TChartRequest& request);

// Where the chart module is looked for, in order, given the running
// program's absolute path: beside it (the build folder), then in the library
// folder seen from it (installed). Without that path (no /proc), only the
// installed folder fixed at build time: never a path relative to the working
// folder, where anyone may have put a library of that name.
std::vector<std::string> ChartModuleCandidates(std::optional<std::string_view> programPath);
