#pragma once

// Output gathered in memory and handed to a file in large blocks, with
// numbers written by std::to_chars: no iostreams, no locale, and no
// allocation per number once the buffer has grown.

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Writes the shortest text that reads back as the same double ("0.7",
// "1e+300") into `text` (32 bytes); returns its length.
std::size_t ShortestText(double value, char* text);

class TOutBuffer {
public:
    // Without a sink the text stays in the buffer (see Text and Clear).
    explicit TOutBuffer(std::FILE* sink = nullptr) : sink_(sink) { text_.reserve(kBlock * 2); }
    ~TOutBuffer() { Flush(); }
    TOutBuffer(const TOutBuffer&) = delete;
    TOutBuffer& operator=(const TOutBuffer&) = delete;

    void Put(std::string_view text) { text_.append(text); }
    void Put(char c) { text_.push_back(c); }
    // The shortest text that reads back as the same double ("0.7", "1e+300").
    void PutDouble(double value);
    // Spaces up to `width` columns; each UTF-8 character counts as one column.
    void PutPadding(std::string_view text, std::size_t width);

    // Ends one record (line, row); hands full blocks on to the sink.
    void EndRecord() {
        if (sink_ && text_.size() >= kBlock) Flush();
    }
    void Flush();
    // Whether the sink refused anything written so far.
    bool Failed() const { return failed_; }

    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    std::FILE* sink_;
    std::string text_;
    bool failed_ = false;
};

// The text of the last number written in each of N places (a field's value
// column): from one point of a sweep to the next most fields keep their
// value, and copying its text is cheaper than writing the number again.
template <std::size_t N>
class TNumberMemo {
public:
    void Put(TOutBuffer& out, std::size_t place, double value) {
        TPlace& p = places_[place];
        const auto bits = std::bit_cast<std::uint64_t>(value);  // tells -0 from 0
        if (!p.used || bits != p.bits) {
            p.used = true;
            p.bits = bits;
            p.size = ShortestText(value, p.text);
        }
        out.Put(std::string_view(p.text, p.size));
    }

private:
    struct TPlace {
        bool used = false;
        std::uint64_t bits = 0;
        std::size_t size = 0;
        char text[32];
    };
    std::array<TPlace, N> places_{};
};

// Columns a UTF-8 text takes: one per character, not per byte.
std::size_t Columns(std::string_view text);
