#pragma once

#include <string>

// The window's layout table (window_layout.h) as the page builds its
// controls from it, one JSON array of rows:
//   {"name":"u_led","kind":"box","place":[x,y,w,h],"text":"6.80","year":false,
//    "font":{"face":"text","size":13,"bold":false,"italic":false} or null,
//    "color":"clBlue" or null,"background":"clInfoBk" or null,"tip":"..." or null,
//    "accessibleName":"..." or null,"field":"u_led" or null,"labels":"u_in" or null}
// Kinds: heading, label, output, static, box, memo, button, picture, bevel.
std::string WindowLayoutJson();
