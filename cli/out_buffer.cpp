#include "out_buffer.h"

#include <charconv>

void TOutBuffer::PutDouble(double value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, result.ptr);
}

void TOutBuffer::PutPadding(std::string_view text, std::size_t width) {
    const std::size_t used = Columns(text);
    if (used < width) text_.append(width - used, ' ');
}

void TOutBuffer::Flush() {
    if (!sink_ || text_.empty()) return;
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
