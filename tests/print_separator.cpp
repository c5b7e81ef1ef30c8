// Prints the decimal separator that the window takes from the system locale
// under this process's environment; the system locale test starts it once per
// locale, because Qt reads the environment's locale once per process.
#include <cstdio>
#include <string>

#include "system_locale.h"

int main() {
    std::fputs(std::string(SystemDecimalSeparator().Text()).c_str(), stdout);
    return 0;
}
