#pragma once

// A result table (result_table.h) as text for people: each heading on its
// own line, each section's caption indented two spaces, its column titles
// and rows four, each column as wide as its widest cell, two spaces apart;
// the section's note after it. A table not computed says why under each
// heading.

#include <string>
#include <vector>

#include "out_buffer.h"
#include "result_table.h"

void WriteTableText(TOutBuffer& out, const TResultTable& table);
