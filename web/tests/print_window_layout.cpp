// Prints the window's layout table as the page receives it (layout_json.h),
// so that the page's test can compare the controls the page built with it.
#include <cstdio>

#include "layout_json.h"

int main() {
    const std::string json = WindowLayoutJson();
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return std::ferror(stdout) ? 1 : 0;
}
