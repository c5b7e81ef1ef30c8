#pragma once

// The design aids of --parts in json and csv, written from the one table the
// core makes of them (design_aids_table.h); the text is the table's own
// (table_text.h). A run whose last pass raised an error box has none ("not
// computed").

#include "out_buffer.h"
#include "result_table.h"

// ,"parts":{"not_computed":null or its reason,
//           "standard_values":{"r_sense":[SUGGESTION...],"Lin":[SUGGESTION...]} or null,
//           "part_stress":{"inductor":{"peak_current":FIGURE,...},"sense_resistor":{...},
//                          "diode":{...},"switch":{...},"input_capacitor":{...},"led":{...}} or null},
//  "parts_table":TABLE
// SUGGESTION: {"series":"E24","side":"below","value":0.27,"typed":"0.270",
//              "figures":{NAME:FIGURE,...},"states":{FIELD:STATE,...}}
//   (an inductor in both series once, "series":"E6, E12")
// FIGURE: {"text":"0.768 A","value":0.7678571428571428,"unit":"A"}
// TABLE: the same table as the page shows it (TableJson in result_table.h).
void WritePartsJson(TOutBuffer& out, const TResultTable& aids);

// csv: parts_not_computed, then for each stress figure <name>,<name>_value,
// then with standard values a fixed set of slots (r_sense_E24_below, ...,
// Lin_E12_above3), then the stress figures added since (kFirstLaterStress).
void WritePartsCsvHeader(TOutBuffer& out, bool standardValues);
void WritePartsCsvCells(TOutBuffer& out, const TResultTable& aids, bool standardValues);
