#pragma once

#include <string>
#include <string_view>

// What --help and --version print.
std::string HelpText();
std::string_view VersionText();
