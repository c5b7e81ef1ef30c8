#pragma once

#include "design_run.h"
#include "out_buffer.h"

// The design as an aligned table for people: the six boxes, then the ten
// results (the window's symbol, meaning, text as shown with its unit,
// state), then the message lines. A box whose value was replaced shows the
// text given (`given`, as the user wrote it) beside the value used. Numbers keep the full stop whatever the locale, so the
// same command prints the same table on every machine.
void WriteTextReport(TOutBuffer& out, const TDesignRun& run, const TBoxTexts& given);
