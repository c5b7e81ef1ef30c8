#pragma once

#include <string>
#include <vector>

#include "monte_carlo.h"
#include "tolerance.h"

// The tolerance study as JSON, one text for the command line's --format json
// and the page's panel, so both show the same numbers (shortest exact form).

// {"worst_case":{"spreads":..,"corners":..,"figures":..,"findings":[..]}} and a newline.
void WorstCaseJson(const TWorstCase& wc, std::string& out);
// {"monte_carlo":{"designs":..,"yield":..,"figures":..,"first_failures":[..]}} and a newline.
void MonteCarloJson(const TMonteCarloResult& mc, const TMonteCarloRequest& request, const TTolerances& t,
                    std::string& out);

// "f_mic3201 outside 20 kHz to 1000 kHz"
std::string YieldLimitText(const TYieldLimit& limit);
// Why a design failed, in words, reasons joined by "; ".
std::string FailReasons(unsigned reasons, const std::vector<TYieldLimit>& limits);
