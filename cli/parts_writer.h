#pragma once

// The design aids of --parts (standard values to order, part stress) in the
// three output formats. The core computes them from the run's last design;
// a run whose pass raised an error box has none ("not computed").

#include "design_aids.h"
#include "design_run.h"
#include "out_buffer.h"

// Without standardValues the part stress only.
TDesignAids AidsOf(const TDesignRun& run, bool standardValues = true);

// "Standard values" and "Part stress" sections after the text table.
void WritePartsText(TOutBuffer& out, const TDesignRun& run, const TDesignAids& aids);

// ,"parts":{"not_computed":null or its reason,
//           "standard_values":{"r_sense":[SUGGESTION...],"Lin":[SUGGESTION...]} or null,
//           "part_stress":{"inductor":{"peak_current":FIGURE,...},"sense_resistor":{...},
//                          "diode":{...},"switch":{...},"led":{...}} or null}
// SUGGESTION: {"series":"E24","side":"below","value":0.27,"typed":"0.270",
//              "figures":{NAME:FIGURE,...},"states":{FIELD:STATE,...}}
// FIGURE: {"text":"0.768 A","value":0.7678571428571428,"unit":"A"}
void WritePartsJson(TOutBuffer& out, const TDesignAids& aids);

// csv: parts_not_computed, then for each stress figure <name>,<name>_value,
// then with standard values a fixed set of slots (see PartsCsvColumns).
void WritePartsCsvHeader(TOutBuffer& out, bool standardValues);
void WritePartsCsvCells(TOutBuffer& out, const TDesignAids& aids, bool standardValues);
