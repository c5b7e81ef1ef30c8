#pragma once

// One cell of csv or one JSON string or number, the same for every writer:
// they sit below the text, csv, json and parts writers, which include this
// and not each other. Inline: a sweep writes millions of them.

#include <cmath>
#include <string_view>

#include "json_string.h"
#include "out_buffer.h"

// Whether a csv cell must be quoted: it holds a comma, a quote or a line break.
inline bool CsvNeedsQuotes(std::string_view text) {
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

// The text with each quote doubled, as inside a quoted csv cell.
void PutCsvDoublingQuotes(TOutBuffer& out, std::string_view text);

// One csv cell, quoted when it must be, quotes doubled.
inline void PutCsvCell(TOutBuffer& out, std::string_view text) {
    if (!CsvNeedsQuotes(text)) {
        out.Put(text);
        return;
    }
    out.Put('"');
    PutCsvDoublingQuotes(out, text);
    out.Put('"');
}

// The text as a JSON string, quoted and escaped.
inline void PutJsonString(TOutBuffer& out, std::string_view text) {
    WriteJsonString(text, [&out](std::string_view piece) { out.Put(piece); });
}

// A finite number as its shortest text; null for any other.
inline void PutJsonNumber(TOutBuffer& out, double value) {
    if (std::isfinite(value)) {
        out.PutDouble(value);
    } else {
        out.Put("null");
    }
}
