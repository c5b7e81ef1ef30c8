#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "design_view.h"

// A view without a window: it holds the sixteen texts, the colours set so far
// and the message lines, starting as the window is built. Message lines keep
// their strings from pass to pass, so that a sweep allocates nothing.
class TStandaloneView : public TDesignView {
public:
    enum class THistory { Off, Kept };
    // Hidden: the result fields keep their start texts whatever the passes compute.
    enum class TResults { Shown, Hidden };

    explicit TStandaloneView(TDecimalSeparator separator = {}, THistory history = THistory::Off,
                             TResults results = TResults::Shown);

    void ClearMessages() override;
    void AddMessage(std::string_view line) override;
    bool ShowsText(TField field, std::string_view text) const override { return Text(field) == text; }
    void ShowFieldText(TField field, const std::string& text) override;
    void SetFieldColor(TField field, TColor color) override;
    void SetFieldState(TField field, TFieldState state) override;
    TDecimalSeparator DecimalSeparator() const override { return separator_; }
    bool ShowsResults() const override { return showsResults_; }
    bool ShowsTextOf(TField field, double value) const override;
    void NoteTextOf(TField field, double value, std::string_view text) override;

    const std::string& Text(TField field) const { return texts[static_cast<int>(field)]; }
    // Colour last set; nothing while a field keeps its colour from the window's design.
    std::optional<TColor> Color(TField field) const { return colors[static_cast<int>(field)]; }
    std::span<const std::string> Messages() const { return {lines_.data(), lineCount_}; }
    // What the checks last told of a field's value (normal as built).
    TFieldState State(TField field) const { return states_[static_cast<int>(field)]; }
    // Whether the last pass gave the field another value, though a later
    // check of that pass may have coloured it red.
    bool ReplacedInPass(TField field) const { return replacedInPass_[static_cast<int>(field)]; }
    // Texts, colours and states as another view shows them; no message lines.
    void ShowAs(const TStandaloneView& other);

    std::array<std::string, kFieldCount> texts;
    std::array<std::optional<TColor>, kFieldCount> colors;
    // With THistory::Kept, every change in order: "u_in=12.35" for a changed
    // text, "u_in:clRed" for a colour, "clear" when the messages are cleared
    // (a pass starts).
    std::vector<std::string> history;

private:
    TDecimalSeparator separator_;
    bool keepsHistory_;
    bool showsResults_;
    std::vector<std::string> lines_;
    std::size_t lineCount_ = 0;
    std::array<TFieldState, kFieldCount> states_{};
    std::bitset<kFieldCount> replacedInPass_;
    // The value each field's text was written for, where the pass noted it;
    // any new text forgets the note.
    std::array<std::uint64_t, kFieldCount> textOf_{};
    std::bitset<kFieldCount> textOfNoted_;
};
