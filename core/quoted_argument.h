#pragma once

#include <string>
#include <string_view>

// An argument from the command line as a usage error shows it: in single
// quotes, on one line and short, whatever it holds. Control characters
// (newline, escape, DEL, the C1 range) and bytes that are no UTF-8 are
// written as C escapes (\n, \t, \x1b, \u009b, \xff), backslash as \\, and
// the characters that reorder text on a terminal (U+202A-U+202E,
// U+2066-U+2069) as \u escapes. More than 60 characters are cut to the first
// 50, followed by "…" and, after the quote, the argument's length in bytes:
// '99999…' (131072 bytes).
std::string QuotedArgument(std::string_view text);
