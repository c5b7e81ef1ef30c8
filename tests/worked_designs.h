#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fields.h"

// Designs worked through by hand for the design aids' tests: the box texts
// typed before one Enter.
namespace worked {

using TTyped = std::vector<std::pair<TField, std::string>>;

// 12 V, 6.8 V, 0.6 V, 0.7 A, 0.28 ohm, 47 µH: 500 kHz.
inline const TTyped kDefault{};
// Three white LEDs of 3.2 V at 0.7 A from 12 V: 285 kHz.
inline const TTyped kThreeWhiteLeds{{TField::u_led, "9.6"}};
// 1 A with the E24 0.2 ohm: 353 kHz.
inline const TTyped kOneAmpere{{TField::i_led, "1"}, {TField::r_sense, "0.2"}};
// One LED at 0.35 A from 20 V, 0.4 V diode, 0.56 ohm, 51 µH: 968 kHz.
inline const TTyped kNearOneMegahertz{{TField::u_in, "20"},    {TField::u_led, "3.2"},
                                      {TField::u_f, "0.4"},    {TField::i_led, "0.35"},
                                      {TField::r_sense, "0.56"}, {TField::Lin, "51"}};
// 3 V at 0.5 A from 9 V, 0.5 V diode, 0.39 ohm, 1200 µH: 21 kHz.
inline const TTyped kNearTwentyKilohertz{{TField::u_in, "9"},     {TField::u_led, "3"},
                                         {TField::u_f, "0.5"},    {TField::i_led, "0.5"},
                                         {TField::r_sense, "0.39"}, {TField::Lin, "1200"}};

}  // namespace worked
