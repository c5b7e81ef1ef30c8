#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design_view.h"

// A view without a window: it holds the sixteen texts, the colours set so far
// and the message lines, starting as the window is built.
class TStandaloneView : public TDesignView {
public:
    TStandaloneView();

    void ClearMessages() override;
    void AddMessage(std::string_view line) override { messages.emplace_back(line); }
    bool ShowsText(TField field, std::string_view text) const override { return Text(field) == text; }
    void ShowFieldText(TField field, const std::string& text) override;
    void SetFieldColor(TField field, TColor color) override;

    const std::string& Text(TField field) const { return texts[static_cast<int>(field)]; }
    // Colour last set; nothing while a field keeps its colour from the window's design.
    std::optional<TColor> Color(TField field) const { return colors[static_cast<int>(field)]; }

    std::array<std::string, kFieldCount> texts;
    std::array<std::optional<TColor>, kFieldCount> colors;
    std::vector<std::string> messages;
    // Every change in order: "u_in=12.35" for a changed text, "u_in:clRed"
    // for a colour, "clear" when the messages are cleared (a pass starts).
    std::vector<std::string> history;
};
