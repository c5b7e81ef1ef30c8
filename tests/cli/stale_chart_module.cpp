// A chart module from another build of mic3201calc-cli: its request may be
// laid out differently, so the program must not hand it one. Its entry point
// leaves a file named DRAWN in the working folder if it is ever called.
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) const char* mic3201_chart_interface() {
    return "mic3201 chart request 1";
}

extern "C" __attribute__((visibility("default"))) bool mic3201_draw_chart(const void*, char*, std::size_t) {
    const int file = open("DRAWN", O_CREAT | O_WRONLY, 0644);
    if (file >= 0) close(file);
    return true;
}
