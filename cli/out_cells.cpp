/*
 * Writes up to and including each quote, then a second one, then the rest.
 */
#include "out_cells.h"

void PutCsvDoublingQuotes(TOutBuffer& out, std::string_view text) {
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        out.Put(text.substr(0, quote + 1));
        out.Put('"');
        text.remove_prefix(quote + 1);
    }
    out.Put(text);
}
