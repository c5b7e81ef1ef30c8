#pragma once

#include <string>

#include "design_session.h"

// The page's one design, for the binding files beside exports.cpp.
const TDesignSession& PageSession();
// The error box's text of the last pass; null before the first pass, when
// start-up shows texts no pass has computed.
const std::string* PagePassFault();
