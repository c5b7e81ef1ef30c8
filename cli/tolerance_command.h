#pragma once

// The tolerance study on the command line: the spreads read against the
// design's own values, then the worst case or Monte Carlo in text, csv or
// json. The core does the study (core/tolerance.h, core/monte_carlo.h).

#include "cli_options.h"
#include "tolerance.h"

// The spreads as --tolerance gives them around the design's point. Throws
// TUsageError naming the option and its text.
TTolerances ReadTolerances(const std::vector<std::string>& given, const TDesignPoint& nominal);

// Exit status as for a design; 2 for a spread or limit that cannot be read.
int PrintToleranceStudy(const TCliOptions& options);
