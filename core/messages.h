/*
 * Holds the fixed texts of the message window as compile-time constants, plus one array that lists
 * them for code that has to go through them. Some texts are written to follow another one, so
 * their wording and punctuation depend on being shown in that order.
 */
#pragma once

// The lines the recalculation adds to the message window.
namespace msg {
inline constexpr const char* NoLeds = "Are you really not driving any LEDs?";
// Opens with "However", so it makes sense only after NoLeds.
inline constexpr const char* ShortedLeds =
    "However, this can be quite handy to check the LED driver current when the LED is short "
    "circuited!";
inline constexpr const char* IdealDiode = "Ideal diode? V_f set to 10mV.";
inline constexpr const char* NoCurrent = "No LED current entered! I_led has been set to 1mA.";
inline constexpr const char* CurrentTooLarge = "LED current too large! I_led limited to 1A.";
inline constexpr const char* RSenseCalcUsed = "Calculated R_sense value used.";
inline constexpr const char* RSenseDiffers = "Large difference (>15%) to calculated R_sense value!";
inline constexpr const char* VinBelow6 = "V_in must be >= 6V!";
inline constexpr const char* VinAbove20 = "V_in must be <= 20V!";
inline constexpr const char* VinBelowMin = "V_in must be >= V_led_total + V_sense + V_switch (LX)!";
// Has no subject of its own; it reads on from a V_in message such as VinBelowMin.
inline constexpr const char* VinMarginAdded = "(0.5V voltage margin has been added)!";
inline constexpr const char* ReduceVled = "Please reduce V_led!";
inline constexpr const char* LSetTo01 = "L has been set to 0.1µH.";
inline constexpr const char* LDiffers = "Large difference (>100x) between L and proposed value!";
inline constexpr const char* L1MHzUsed = "Calculated L_1MHz value used.";
// Differs from FAbove1000 only by the final exclamation mark, so telling the two apart takes a
// comparison of the whole text.
inline constexpr const char* FAbove1150 = "f_mic3201 must be < 1MHz (+15% is accepted for testing!)!";
inline constexpr const char* L1150kHzUsed = "Inductance calculated for 1.15MHz used.";
inline constexpr const char* FAbove1000 = "f_mic3201 must be < 1MHz (+15% is accepted for testing!)";
// Ends without punctuation because FAudible completes the sentence.
inline constexpr const char* FBelow15 = "f_mic3201 must be > 20kHz";
inline constexpr const char* FAudible = "(outside audible range; >= 15kHz is accepted for testing)!";
// The message window as the window is built, before any pass: the prompt
// in three lines, the first two ending in a blank.
inline constexpr const char* StartLines =
    "Enter your design parameters into the relevant boxes and continue using \nTAB \n...";
// The same words as StartLines with the line breaks taken out.
inline constexpr const char* Prompt =
    "Enter your design parameters into the relevant boxes and continue using TAB ...";

// StartLines is the one text left out; a new message has to be added here by hand as well.
inline constexpr const char* All[] = {
    NoLeds, ShortedLeds, IdealDiode, NoCurrent, CurrentTooLarge, RSenseCalcUsed,
    RSenseDiffers, VinBelow6, VinAbove20, VinBelowMin, VinMarginAdded, ReduceVled,
    LSetTo01, LDiffers, L1MHzUsed, FAbove1150, L1150kHzUsed, FAbove1000, FBelow15,
    FAudible, Prompt,
};
}  // namespace msg
