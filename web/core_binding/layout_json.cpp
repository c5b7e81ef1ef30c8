/*
 * Turns the window's control table into one compact JSON array, appending every piece to a single
 * string passed down by reference. Each row becomes an object with the same keys in the same
 * order, and an absent colour, field, tip or font is written as null, not left out. Text values go
 * through the JSON string writer, while keys and punctuation are appended as they stand.
 */
#include "layout_json.h"

#include <array>
#include <optional>
#include <string_view>

#include "json_string.h"
#include "window_layout.h"

namespace {

// Indexed by the kind's numeric value, so the order must match the enum and a new kind needs its
// name here.
constexpr std::array<std::string_view, 9> kKindNames{"heading", "label",  "output",  "static", "box",
                                                     "memo",    "button", "picture", "bevel"};
constexpr std::array<std::string_view, 3> kFaceNames{"", "text", "rounded"};

void PutString(std::string& out, std::string_view text) {
    WriteJsonString(text, [&out](std::string_view piece) { out += piece; });
}

// A name, or null for none.
void PutName(std::string& out, std::string_view key, std::string_view name) {
    // The leading comma means a member must already precede this one: an empty tip appends
    // ,"tip":null.
    out += ",\"";
    out += key;
    out += "\":";
    if (name.empty())
        out += "null";
    else
        PutString(out, name);
}

// The empty view for no colour is what PutName turns into null.
std::string_view NameOf(std::optional<TColor> color) { return color ? ColorName(*color) : std::string_view(); }
std::string_view NameOf(std::optional<TField> field) { return field ? FieldName(*field) : std::string_view(); }

void PutFont(std::string& out, const TControlFont& font) {
    out += ",\"font\":";
    if (font.face == TFontFace::None) {
        out += "null";
        return;
    }
    out += "{\"face\":";
    PutString(out, kFaceNames[static_cast<int>(font.face)]);
    out += ",\"size\":" + std::to_string(font.pixelSize);
    out += font.bold ? ",\"bold\":true" : ",\"bold\":false";
    out += font.italic ? ",\"italic\":true}" : ",\"italic\":false}";
}

void PutRow(std::string& out, const TControlRow& row) {
    out += "{\"name\":";
    PutString(out, row.name);
    out += ",\"kind\":";
    PutString(out, kKindNames[static_cast<int>(row.kind)]);
    const TControlPlace& p = row.place;
    out += ",\"place\":[" + std::to_string(p.x) + ',' + std::to_string(p.y) + ',' + std::to_string(p.width) +
           ',' + std::to_string(p.height) + ']';
    out += ",\"text\":";
    // Unlike the names below, an empty text stays "" and does not become null.
    PutString(out, row.text);
    out += row.yearAfterText ? ",\"year\":true" : ",\"year\":false";
    PutFont(out, row.font);
    PutName(out, "color", NameOf(row.textColor));
    PutName(out, "background", NameOf(row.background));
    PutName(out, "tip", row.toolTip);
    PutName(out, "accessibleName", row.accessibleName);
    PutName(out, "field", NameOf(row.field));
    PutName(out, "labels", NameOf(row.captionOf));
    out += '}';
}

}  // namespace

std::string WindowLayoutJson() {
    std::string out = "[";
    bool first = true;
    for (const TControlRow& row : WindowLayout()) {
        // The comma precedes each row but the first, so an empty table gives [].
        if (!first) out += ',';
        first = false;
        PutRow(out, row);
    }
    out += ']';
    return out;
}
