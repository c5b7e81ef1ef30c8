#include "out_cells.h"

#include <cmath>

#include "json_string.h"

bool CsvNeedsQuotes(std::string_view text) {
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

void PutCsvDoublingQuotes(TOutBuffer& out, std::string_view text) {
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        out.Put(text.substr(0, quote + 1));
        out.Put('"');
        text.remove_prefix(quote + 1);
    }
    out.Put(text);
}

void PutCsvCell(TOutBuffer& out, std::string_view text) {
    if (!CsvNeedsQuotes(text)) {
        out.Put(text);
        return;
    }
    out.Put('"');
    PutCsvDoublingQuotes(out, text);
    out.Put('"');
}

void PutJsonString(TOutBuffer& out, std::string_view text) {
    WriteJsonString(text, [&out](std::string_view piece) { out.Put(piece); });
}

void PutJsonNumber(TOutBuffer& out, double value) {
    if (std::isfinite(value)) {
        out.PutDouble(value);
    } else {
        out.Put("null");
    }
}
