// Prints the decimal separator that the window takes from the system locale
// under this process's environment; the system locale test starts it once per
// locale, because Qt reads the environment's locale once per process.
#include <cstdio>

#include "number_text.h"
#include "system_locale.h"

int main() {
    ReadDecimalSeparatorFromLocale();
    std::fputs(DecimalSeparator().c_str(), stdout);
    return 0;
}
