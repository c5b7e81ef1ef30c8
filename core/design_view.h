#pragma once

#include <string>
#include <string_view>

#include "fields.h"

// The window's named colours: the backgrounds the pass and the box rules
// set, and the text and background colours of its layout (window_layout.h).
enum class TColor { clInfoBk, clFuchsia, clRed, clYellow, clLime, clAqua, clBlue };

std::string_view ColorName(TColor color);

// What a field's value is as the checks left it: normal; out of range (red);
// replaced (fuchsia: a check wrote another value); flagged (fuchsia: kept,
// but a check marks it); not computed (the pass stopped before it); stale (a
// proposal from a value the pass changed after it: L_1MHz from V_in as
// typed, which the next pass uses as the pass left it).
enum class TFieldState { Normal, OutOfRange, Replaced, Flagged, NotComputed, Stale };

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
    // What the colour just set, or the pass's stop, means for the value. The
    // colour alone cannot tell it: fuchsia is both replaced and flagged.
    virtual void SetFieldState(TField /*field*/, TFieldState /*state*/) {}
    // False for a view that keeps no result texts: a study reads the results
    // from the design, so the pass need not write them out as numbers.
    virtual bool ShowsResults() const { return true; }
    // True when the field shows the text the pass wrote for exactly this
    // value and has not changed since: writing it again would change
    // nothing, so the pass need not write the number out. A view that keeps
    // no such note always answers false.
    virtual bool ShowsTextOf(TField /*field*/, double /*value*/) const { return false; }
    // The pass wrote text for value (through WriteField): noted while the
    // field still shows it, as a box empties a text that reads as no number.
    virtual void NoteTextOf(TField /*field*/, double /*value*/, std::string_view /*text*/) {}
};

// Colours a field and tells the view its state: red out of range, fuchsia
// flagged, any other colour normal.
void Mark(TDesignView& view, TField field, TColor color);
// Fuchsia for a value a check wrote in place of the one it found.
void MarkReplaced(TDesignView& view, TField field);
