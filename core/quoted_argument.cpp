/*
 * Makes any argument printable on one line of a usage error. QuotedArgument first counts the
 * characters to decide on a cut, then walks the text again and appends each one as itself or as an
 * escape. Both walks step by CharacterAt, so they agree on what one character is, broken UTF-8
 * included.
 */
#include "quoted_argument.h"

#include <cstdio>

namespace {

constexpr std::size_t kMaxCharacters = 60, kShownWhenCut = 50;

// One character of a UTF-8 text, or one byte that starts none.
struct TCharacter {
    // Stays 1 for an invalid byte, so that both walks move on and resume at the next byte.
    std::size_t length = 1;  // in bytes
    bool valid = false;
    char32_t code = 0;
};

TCharacter CharacterAt(std::string_view text, std::size_t i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {1, true, lead};
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms, surrogates and codes past the Unicode range: E0 80 80 decodes to 0,
    // below the 0x800 that three bytes must reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {length, true, code};
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterAt(text, i).length) ++count;
    return count;
}

std::string Escape(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// What a terminal shows for the character: itself, or an escape when it
// would move the cursor, start a control sequence or reorder the line.
void AppendShown(std::string& shown, std::string_view text, std::size_t i, const TCharacter& c) {
    if (!c.valid) {
        shown += Escape("\\x%02x", static_cast<unsigned char>(text[i]));
        return;
    }
    const char32_t code = c.code;
    const bool reorders = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    // Escaping the backslash keeps a typed \n, shown as \\n, distinct from a real newline.
    if (code == '\n') shown += "\\n";
    else if (code == '\t') shown += "\\t";
    else if (code == '\r') shown += "\\r";
    else if (code == '\\') shown += "\\\\";
    else if (code < 0x20 || code == 0x7F) shown += Escape("\\x%02x", code);
    else if ((code >= 0x80 && code <= 0x9F) || reorders) shown += Escape("\\u%04x", code);
    else shown.append(text.substr(i, c.length));
}

}  // namespace

std::string QuotedArgument(std::string_view text) {
    const bool cut = CharacterCount(text) > kMaxCharacters;
    std::string shown = "'";
    std::size_t i = 0;
    // Counts source characters, not the escapes they become, so a cut never splits a character or
    // an escape.
    for (std::size_t count = 0; i < text.size() && !(cut && count == kShownWhenCut); ++count) {
        const TCharacter c = CharacterAt(text, i);
        AppendShown(shown, text, i, c);
        i += c.length;
    }
    if (!cut) return shown + "'";
    return shown + "…' (" + std::to_string(text.size()) + " bytes)";
}
