/*
 * Writes a result table as one compact JSON text, appending to a single string that the helpers
 * pass along by reference. TableJson lays out the outer object, and PutList carries it down
 * through sections and rows to the cells. Text values go through PutString, so escaping is left to
 * WriteJsonString, while braces, commas and most keys are literals whose order here is the order
 * in the output.
 */
#include "result_table.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "json_string.h"

namespace {

void PutString(std::string& out, std::string_view text) {
    WriteJsonString(text, [&out](std::string_view piece) { out += piece; });
}

// The shortest text that reads back as the same double. The WebAssembly
// toolchain's <charconv> has no floating-point conversions: there the C
// library's, one precision after the other.
void PutNumber(std::string& out, double value) {
    // JSON has no NaN or infinity. A cell of words holds NaN as its value, so it comes out as
    // null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so
    // 32 are enough and the result of the conversion needs no size check.
    char text[32];
#if defined(__cpp_lib_to_chars)
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
    // 0.1 already reads back at precision 1, 1/3 only at 16. Seventeen digits identify every
    // double, so the last round is accepted without reading back.
    for (int precision = 1; precision <= 17; ++precision) {
        const int size = std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (precision == 17 || std::strtod(text, nullptr) == value) {
            out.append(text, static_cast<std::size_t>(size));
            return;
        }
    }
#endif
}

void PutKey(std::string& out, std::string_view key) {
    PutString(out, key);
    out += ':';
}

// put writes one item without a separator; an empty list gives [].
template <typename Item, typename Put>
void PutList(std::string& out, const std::vector<Item>& items, Put&& put) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        put(items[i]);
    }
    out += ']';
}

// An empty key or group is still written, as "". The row's csvSlots and states are left out of the
// JSON.
void PutRow(std::string& out, const TTableRow& row) {
    out += "{\"key\":";
    PutString(out, row.key);
    out += ",\"group\":";
    PutString(out, row.group);
    out += ",\"cells\":";
    PutList(out, row.cells, [&out](const TTableCell& cell) {
        out += "{\"text\":";
        PutString(out, cell.text);
        out += ",\"value\":";
        PutNumber(out, cell.value);
        out += ",\"unit\":";
        PutString(out, cell.unit);
        // With unitBeside set, text 47 and unit V give "47 V" here, while "text" stays 47.
        out += ",\"shown\":";
        PutString(out, cell.Shown());
        out += '}';
    });
    out += '}';
}

void PutSection(std::string& out, const TTableSection& section) {
    out += "{\"key\":";
    PutString(out, section.key);
    out += ",\"heading\":{\"key\":";
    PutString(out, section.heading.key);
    out += ",\"title\":";
    PutString(out, section.heading.title);
    out += "},\"caption\":";
    PutString(out, section.caption);
    out += ",\"columns\":";
    PutList(out, section.columns, [&out](const TTableColumn& column) {
        out += "{\"key\":";
        PutString(out, column.key);
        out += ",\"title\":";
        PutString(out, column.title);
        out += ",\"unit\":";
        PutString(out, column.unit);
        out += '}';
    });
    out += ",\"rows\":";
    PutList(out, section.rows, [&out](const TTableRow& row) { PutRow(out, row); });
    out += ",\"note\":";
    PutString(out, section.note);
    // Written even when there are rows, so the reader decides by the length of "rows".
    out += ",\"none\":";
    PutString(out, section.none);
    out += '}';
}

}  // namespace

std::string TableJson(const TResultTable& table) {
    std::string out = "{";
    PutKey(out, "caption");
    PutString(out, table.caption);
    out += ',';
    PutKey(out, "notComputed");
    // null marks a computed table; otherwise the reason stands here and the sections still follow.
    if (table.Computed()) {
        out += "null";
    } else {
        PutString(out, table.notComputed);
    }
    out += ',';
    PutKey(out, "sections");
    PutList(out, table.sections, [&out](const TTableSection& section) { PutSection(out, section); });
    out += ',';
    PutKey(out, "note");
    PutString(out, table.note);
    out += '}';
    return out;
}
