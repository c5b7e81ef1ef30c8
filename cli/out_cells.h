#pragma once

// One cell of csv or one JSON string or number, the same for every writer:
// they sit below the text, csv, json and parts writers, which include this
// and not each other.

#include <string_view>

#include "out_buffer.h"

// Whether a csv cell must be quoted: it holds a comma, a quote or a line break.
bool CsvNeedsQuotes(std::string_view text);
// The text with each quote doubled, as inside a quoted csv cell.
void PutCsvDoublingQuotes(TOutBuffer& out, std::string_view text);
// One csv cell, quoted when it must be, quotes doubled.
void PutCsvCell(TOutBuffer& out, std::string_view text);

// The text as a JSON string, quoted and escaped.
void PutJsonString(TOutBuffer& out, std::string_view text);
// A finite number as its shortest text; null for any other.
void PutJsonNumber(TOutBuffer& out, double value);
