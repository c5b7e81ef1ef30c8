#pragma once

#include "design_session.h"

// The page's one design (exports.cpp), for the bindings beside it; mic_start
// makes it before any other call.
const TDesignSession& PageSession();
