/*
 * Holds the window's controls as one constant table, built once and handed out as a read-only
 * span. Three helpers fill in what captions, input boxes and result fields have in common; the
 * other rows are written out in full. Boxes and results take their name and start text from the
 * field table, so only place, width, tool tip and, for results, colour are set here, while
 * captions carry their own literal text. Row order matters, since it is also the stacking order.
 */
#include "window_layout.h"

#include <array>

#include "messages.h"

namespace {

using K = TControlKind;
using F = TField;
using enum TColor;

// Shared by the three helpers and the memo; the remaining rows with text set their own font. The
// row heights of 16 and 24 are fixed numbers and do not follow a change of the size here.
constexpr TControlFont kText{TFontFace::Text, 13};

// A caption or unit beside a box or field, in the usual 13-pixel text.
TControlRow Caption(std::string_view name, int x, int y, int w, std::string_view text,
                    std::optional<TField> captionOf = {}) {
    // Only the captions of the six input boxes pass captionOf. Units and the captions of result
    // fields leave it empty, so those results are tied to their captions by position alone.
    return {.name = name, .kind = K::Label, .place = {x, y, w, 16}, .text = text, .font = kText,
            .captionOf = captionOf};
}

// An input box; its name and start text come from the field table.
TControlRow Box(TField field, int x, int y, int w, std::string_view toolTip) {
    // The row keeps string_views, not copies, so the field table's texts must live as long as
    // kLayout.
    const TFieldFacts& facts = Facts(field);
    // A box is 24 pixels high and a caption 16, so text beside a box starts 3 or 4 pixels lower to
    // look centred: the V_in box is at y 140, its caption at 143 and its unit at 144. Designated
    // initialisers must keep the member order of TControlRow.
    return {.name = facts.name, .kind = K::Box, .place = {x, y, w, 24}, .text = facts.startText,
            .font = kText, .background = clInfoBk, .toolTip = toolTip, .field = field};
}

// A result field: its start text on an opaque coloured background.
TControlRow Output(TField field, int x, int y, int w, TColor background, std::string_view toolTip) {
    const TFieldFacts& facts = Facts(field);
    // As high as a caption, so a result and the caption to its left share the same y to within a
    // pixel, such as 298 and 299 for f_mic3201. Yellow marks the two calculated component values,
    // aqua the peak and ripple currents, lime the rest.
    return {.name = facts.name, .kind = K::Output, .place = {x, y, w, 16}, .text = facts.startText,
            .font = kText, .background = background, .toolTip = toolTip, .field = field};
}

// The picture must come before the boxes, results and labels that lie on it, and the bevel before
// the memo, or the later row would cover them. The memo sits 8 pixels inside the bevel on each
// side: 24 = 16 + 8 and 449 = 465 - 16, so move or resize both together. Controls have to stay
// within kWindowWidth and kWindowHeight; the bevel, the lowest, ends at 544 + 105 = 649 of 663.
// to_array counts the rows, so adding one needs no size change.
const auto kLayout = std::to_array<TControlRow>({
    // Heading, notes and credits above the picture.
    {.name = "Label1", .kind = K::Heading, .place = {16, 8, 272, 37}, .text = "MIC3201 Korvane",
     .font = {TFontFace::Rounded, 32, true}, .textColor = clBlue},
    {.name = "Label7", .kind = K::Label, .place = {16, 63, 216, 17}, .text = "Minimized MIC3201 circuit shown",
     .font = {TFontFace::Text, 15}},
    {.name = "Label4", .kind = K::Label, .place = {16, 79, 180, 17}, .text = "Ideal components assumed",
     .font = {TFontFace::Text, 15}},
    {.name = "Label31", .kind = K::Label, .place = {340, 79, 144, 18}, .text = "No liability assumed!",
     .font = {TFontFace::Text, 15, true}},
    {.name = "StaticText3", .kind = K::StaticText, .place = {355, 16, 76, 18}, .text = "MIC3201 Korvane",
     .font = {TFontFace::Text, 11}},
    {.name = "StaticText1", .kind = K::StaticText, .place = {451, 16, 37, 19}, .text = "©",
     .yearAfterText = true, .font = {TFontFace::Text, 12}},
    {.name = "StaticText4", .kind = K::StaticText, .place = {384, 32, 100, 18}, .text = "V1.01 - 11APR2010",
     .font = {TFontFace::Text, 11}},
    {.name = "Label42", .kind = K::Label, .place = {265, 50, 219, 24}, .text = "korvane.example",
     .font = {TFontFace::Rounded, 21, true, true}, .textColor = clRed, .toolTip = "https://korvane.example/"},

    {.name = "Image1", .kind = K::Picture, .place = {35, 104, 438, 401}},

    // Input boxes with their captions and units.
    Box(F::u_led, 312, 150, 41, "total LED voltage - sum of all LED voltage drops!"),
    Box(F::i_led, 272, 215, 41, "wanted average LED current"),
    Box(F::r_sense, 122, 214, 55, "selected current sense resistor value - use a low inductance version!"),
    Box(F::u_in, 70, 140, 41, "supply voltage of MIC3201 LED driver"),
    Box(F::Lin, 370, 199, 53, "selected inductance (larger L results in lower switching frequency)"),
    Box(F::u_f, 408, 141, 33, "diode voltage drop (0.01V to 2V) - fast recovery diode required"),
    Caption("Label10", 38, 143, 30, "V_in:", F::u_in),
    Caption("Label8", 114, 144, 9, "V"),
    Caption("Label16", 240, 153, 69, "V_led_total:", F::u_led),
    Caption("Label13", 355, 154, 9, "V"),
    Caption("Label17", 239, 218, 31, "I_led:", F::i_led),
    Caption("Label18", 315, 219, 9, "A"),
    Caption("Label11", 383, 144, 23, "U_f:", F::u_f),
    Caption("Label12", 443, 144, 9, "V"),
    Caption("Label21", 356, 202, 11, "L:", F::Lin),
    Caption("Label22", 425, 202, 16, "µH"),
    Caption("Label24", 123, 196, 55, "R_sense:", F::r_sense),
    Caption("Label23", 178, 217, 28, "Ohm"),
    Caption("Label9", 50, 163, 59, "[6V...20V]"),

    // Result fields with their captions.
    Output(F::r_sense_calc, 124, 257, 64, clYellow,
           "calculated current sense resistor - use a similar value for R_sense!"),
    Output(F::L_calc, 385, 223, 45, clYellow,
           "(minimum) inductance calculated from given parameters for 1 MHz switching frequency"),
    Output(F::i_led_real, 272, 240, 45, clLime, "actual average LED current"),
    Output(F::i_sense_peak, 325, 258, 45, clAqua,
           "actual LED peak current (also in the inductor, the LX output and the free-wheeling diode)"),
    Output(F::i_led_pp, 325, 274, 45, clAqua, "actual LED ripple current (independent on L)"),
    Output(F::f_mic3201, 385, 298, 48, clLime, "switching frequency of MIC3201 (20kHz...1MHz)"),
    Output(F::PWM_duty, 385, 316, 30, clLime, "duty cycle of switching frequency (LX active)"),
    Output(F::t_pwm, 385, 349, 36, clLime, "cycle time of switching frequency"),
    Output(F::T_a, 317, 452, 36, clLime, "rise time during PWM dimming"),
    Output(F::T_b, 380, 452, 36, clLime, "fall time during PWM dimming"),
    Caption("Label25", 123, 240, 86, "R_sense_calc:"),
    Caption("Label2", 330, 223, 52, "L_1MHz:"),
    Caption("Label29", 230, 240, 39, "actual:"),
    Caption("Label15", 238, 258, 84, "I_sense_peak:"),
    Caption("Label30", 270, 273, 52, "I_led_pp:"),
    Caption("Label6", 319, 299, 63, "f_mic3201:"),
    Caption("duty_txt", 316, 316, 66, "Duty cycle:"),
    Caption("Label14", 315, 349, 67, "T_mic3201:"),
    Caption("Label19", 292, 452, 22, "T_r:"),
    Caption("Label33", 356, 452, 21, "T_f:"),

    // Further labels on the picture.
    Caption("Label3", 372, 273, 81, "(approx. ±9%)"),
    Caption("Label20", 435, 448, 4, "t"),
    {.name = "Label39", .kind = K::Label, .place = {329, 479, 65, 19}, .text = "MIC3201",
     .font = {TFontFace::Text, 16, true}},
    Caption("Label5", 397, 480, 43, "(Micrel)"),

    // Message window and End button below the picture. "&" marks the
    // button's access key.
    {.name = "info_fenster", .kind = K::Label, .place = {16, 520, 116, 17}, .text = "Message window:",
     .font = {TFontFace::Text, 15}},
    {.name = "Bevel1", .kind = K::Bevel, .place = {16, 544, 465, 105}},
    {.name = "Memo1", .kind = K::Memo, .place = {24, 552, 449, 89}, .text = msg::StartLines, .font = kText,
     .textColor = clBlue, .background = clInfoBk,
     .toolTip = "message window - you can copy the text using cut&paste!", .accessibleName = "Message window"},
    {.name = "EndeButton", .kind = K::Button, .place = {376, 512, 105, 25}, .text = "&End",
     .font = {TFontFace::Text, 15}, .toolTip = "finish the program!"},
});

}  // namespace

// The span points into kLayout, which lasts until the program ends, so callers may keep it.
// Nothing forces the table to be built at compile time, so a static initialiser in another source
// file must not count on it being filled.
std::span<const TControlRow> WindowLayout() { return kLayout; }
