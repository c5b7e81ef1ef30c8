#pragma once

#include <string_view>

// A text as a JSON string, for every front end that writes JSON: in quotes,
// with a quote, a backslash and each control character below U+0020
// escaped; everything else, UTF-8 included, as it stands. `put` receives the
// pieces in order (a std::string_view each); runs without escapes go in one
// piece.
template <typename Put>
void WriteJsonString(std::string_view text, Put&& put) {
    static constexpr char kHex[] = "0123456789abcdef";
    put(std::string_view("\""));
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '"' && c != '\\' && c >= 0x20) continue;
        put(text.substr(run, i - run));
        run = i + 1;
        if (c == '"' || c == '\\') {
            const char escaped[] = {'\\', static_cast<char>(c)};
            put(std::string_view(escaped, 2));
        } else {
            const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            put(std::string_view(escaped, 6));
        }
    }
    put(text.substr(run));
    put(std::string_view("\""));
}
