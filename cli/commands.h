#pragma once

#include <string_view>

#include "cli_options.h"

// The help or the version text on stdout; 1 when stdout refused it.
int PrintText(std::string_view text);

// The three things the program does with checked options. Each returns the
// exit status: 0 done, 1 when a design raised an error box or a file or the
// output could not be written, else 3 with --strict when a check replaced,
// flagged or marked a value out of range.
int PrintDesign(const TCliOptions& options);
int PrintSweep(const TCliOptions& options);
int DrawSweepChart(const TCliOptions& options);

// One line on stderr for each given box a check replaced where a value
// 1000 or 1000000 times larger, or milli for mega, would have been kept:
// "warning: L '47e-6' was replaced (a bare number is in µH); did you mean 47 µH?".
void WarnLikelyMeanings(const TCliOptions& options);
