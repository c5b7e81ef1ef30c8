#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fields.h"

// The background colours the pass and the box rules set.
enum class TColor { clInfoBk, clFuchsia, clRed, clYellow, clLime };

std::string_view ColorName(TColor color);

// What a field's colour tells the user.
enum class TFieldState { Normal, OutOfRange, Replaced };

// Red marks a value out of range, fuchsia one the pass replaced or flagged;
// every other colour, and the colour a field is built with, is normal.
TFieldState StateOf(std::optional<TColor> color);
std::string_view StateName(TFieldState state);

// What the design sees of the window. A view only displays: writes into the
// fields go through WriteField (box_rules.h), which runs a box's change rule.
class TDesignView {
public:
    virtual ~TDesignView() = default;

    virtual void ClearMessages() = 0;
    virtual void AddMessage(std::string_view line) = 0;
    // True when the field already shows exactly this text.
    virtual bool ShowsText(TField field, std::string_view text) const = 0;
    virtual void ShowFieldText(TField field, const std::string& text) = 0;
    virtual void SetFieldColor(TField field, TColor color) = 0;
    // The separator of every number text the fields show and read.
    virtual TDecimalSeparator DecimalSeparator() const = 0;
};
