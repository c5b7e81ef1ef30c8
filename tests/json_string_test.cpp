/*
 * Checks WriteJsonString, which hands its output piece by piece to a callback, by joining the
 * pieces and comparing the whole quoted JSON text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "json_string.h"

namespace {

std::string AsJson(std::string_view text) {
    std::string out;
    WriteJsonString(text, [&out](std::string_view piece) { out += piece; });
    return out;
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    // The text is a string_view so that a case can hold a zero byte, given with its length, as a
    // plain C string would end there.
    const struct {
        std::string_view text;
        const char* json;
    } cases[] = {
        {"", R"("")"},
        {"0.282 Ohm", R"("0.282 Ohm")"},
        {"say \"12\"", R"("say \"12\"")"},
        {"C:\\design", R"("C:\\design")"},
        {"a\nb\tc\x1b[31m", R"("a\u000ab\u0009c\u001b[31m")"},
        {std::string_view("\0x", 2), R"("\u0000x")"},
        {"\x1f\x20\x7f", "\"\\u001f \x7f\""},  // DEL is not a control character of JSON
        {"23.7 µH", "\"23.7 µH\""},            // UTF-8 as it stands
    };
    for (const auto& c : cases) EXPECT_EQ(c.json, AsJson(c.text)) << "text of " << c.text.size() << " bytes";
}

}  // namespace
