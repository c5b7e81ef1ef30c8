#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "design_view.h"
#include "fields.h"

// The window's controls, each with its place, size, design text, font,
// colours and tool tip: one table, from which the window builds its widgets
// and the page its elements. Places and sizes are client pixels at 96 dpi;
// font sizes are character heights in pixels.

enum class TControlKind {
    Heading,     // the program's name at the top: a label, the page's heading
    Label,       // transparent text that sizes itself to its text
    Output,      // result field: opaque, its background covers exactly its text
    StaticText,  // text on the window background, sized to its text + 4 px
    Box,         // input box
    Memo,        // message window
    Button,
    Picture,     // the circuit picture
    Bevel,       // sunken frame around the message window
};

// Text: Arial (Liberation Sans through fontconfig's metric aliases);
// Rounded: the rounded heading font. None: the toolkit's own.
enum class TFontFace { None, Text, Rounded };

struct TControlFont {
    TFontFace face = TFontFace::None;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
};

struct TControlPlace {
    int x, y, width, height;
};

struct TControlRow {
    std::string_view name;
    TControlKind kind;
    TControlPlace place;  // labels keep the top-left corner and take the size of their text
    std::string_view text = {};  // a field's start text; lines apart by '\n'
    // The text is followed by a blank and the current year, which each
    // front end reads from its own clock.
    bool yearAfterText = false;
    TControlFont font = {};
    std::optional<TColor> textColor = {};   // none: the window text
    std::optional<TColor> background = {};  // none: the window's background shows
    std::string_view toolTip = {};
    std::string_view accessibleName = {};   // none: the toolkit's (a label's text)
    std::optional<TField> field = {};       // the box or result field it is
    std::optional<TField> captionOf = {};   // the box whose caption it is
};

// Rows run from the heading down to the End button, in the order the window
// creates (and so stacks) them.
std::span<const TControlRow> WindowLayout();

// The client size of the window, which holds every control.
inline constexpr int kWindowWidth = 497;
inline constexpr int kWindowHeight = 663;
