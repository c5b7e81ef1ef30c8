#include "chart_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string_view>

namespace {

constexpr std::string_view kModuleFile = "mic3201calc-cli-chart.so";

// The folder of the running program.
std::string ProgramFolder() {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return ".";
    const std::string_view exe(path.data(), static_cast<std::size_t>(length));
    return std::string(exe.substr(0, exe.rfind('/')));
}

// Beside the program in the build folder; in the library folder once installed.
void* OpenModule(std::string& tried) {
    const std::string folder = ProgramFolder();
    for (const std::string& candidate :
         {folder + "/" + std::string(kModuleFile),
          folder + "/" + MIC_CHART_MODULE_FROM_BIN + "/" + std::string(kModuleFile)}) {
        if (access(candidate.c_str(), F_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + candidate;
            continue;
        }
        if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        tried = dlerror();
        return nullptr;
    }
    tried = "not found (looked for " + tried + ")";
    return nullptr;
}

}  // namespace

std::string DrawChart(const TChartRequest& request) {
    std::string why;
    void* module = OpenModule(why);
    if (!module) return "cannot load the chart module: " + why;
    const auto draw = reinterpret_cast<TDrawChart>(dlsym(module, kDrawChartSymbol));
    if (!draw) return "the chart module has no entry point " + std::string(kDrawChartSymbol);
    // The module stays loaded: Qt does not expect to be unloaded.
    std::array<char, 1024> error{};
    if (draw(&request, error.data(), error.size())) return {};
    return error.data();
}
