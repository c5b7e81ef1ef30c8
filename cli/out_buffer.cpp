/*
 * Turns numbers into digits, pads by counted characters and empties the buffer into the sink,
 * remembering a failed write for good.
 */
#include "out_buffer.h"

#include <charconv>

// Adds no terminating zero, so callers need the returned length; the longest double takes 24
// characters.
std::size_t ShortestText(double value, char* text) {
    return static_cast<std::size_t>(std::to_chars(text, text + 32, value).ptr - text);
}

void TOutBuffer::PutDouble(double value) {
    char digits[32];
    text_.append(digits, ShortestText(value, digits));
}

void TOutBuffer::PutPadding(std::string_view text, std::size_t width) {
    const std::size_t used = Columns(text);
    if (used < width) text_.append(width - used, ' ');
}

void TOutBuffer::Flush() {
    if (!sink_ || text_.empty()) return;
    if (failed_) {  // what follows a lost block would be read as if it followed on
        text_.clear();
        return;
    }
    // Flushing at once brings a full disk to light here, not at closing.
    if (std::fwrite(text_.data(), 1, text_.size(), sink_) != text_.size() || std::fflush(sink_) != 0)
        failed_ = true;
    text_.clear();
}

std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;  // not a continuation byte
    return columns;
}
