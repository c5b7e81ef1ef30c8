#pragma once

#include <string_view>

#include "cli_options.h"

// The help or the version text on stdout; 1 when stdout refused it.
int PrintText(std::string_view text);

// The three things the program does with checked options. Each returns the
// exit status: 0 done, 1 when a design raised an error box or a file or the
// output could not be written.
int PrintDesign(const TCliOptions& options);
int PrintSweep(const TCliOptions& options);
int DrawSweepChart(const TCliOptions& options);
