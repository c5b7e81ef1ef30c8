/*
 * Finds the chart module, loads it and calls it through two C symbols looked up by name. DrawChart
 * takes the handle from OpenModule, which walks the paths of ChartModuleCandidates, and compares
 * the interface texts before the request is handed over. A failure at any step ends the call with
 * a text for the user.
 */
#include "chart_loader.h"

#include <array>
#include <climits>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr std::string_view kModuleFile = "mic3201calc-cli-chart.so";

// The running program's path, when the system tells it.
std::optional<std::string> ProgramPath() {
    std::array<char, PATH_MAX> path{};
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return std::nullopt;
    return std::string(path.data(), static_cast<std::size_t>(length));
}

// The first file that exists decides: if it does not load, its error replaces the list in `tried`
// and no later candidate is used.
void* OpenModule(std::string& tried) {
    for (const std::string& candidate : ChartModuleCandidates(ProgramPath())) {
        if (access(candidate.c_str(), F_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + candidate;
            continue;
        }
        // RTLD_NOW resolves the module's functions here, so a missing one is reported as text and
        // does not stop the program in the middle of drawing.
        if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        tried = dlerror();
        return nullptr;
    }
    tried = "not found (looked for " + tried + ")";
    return nullptr;
}

}  // namespace

std::vector<std::string> ChartModuleCandidates(std::optional<std::string_view> programPath) {
    const std::string file(kModuleFile);
    if (!programPath || !programPath->starts_with('/'))
        return {std::string(MIC_CHART_MODULE_INSTALLED) + "/" + file};
    // /usr/bin/prog gives /usr/bin; a program in the root gives an empty folder, and the paths
    // still start with a slash.
    const std::string folder(programPath->substr(0, programPath->rfind('/')));
    return {folder + "/" + file, folder + "/" + MIC_CHART_MODULE_FROM_BIN + "/" + file};
}

std::string DrawChart(const TChartRequest& request) {
    std::string why;
    void* module = OpenModule(why);
    if (!module) return "cannot load the chart module: " + why;
    const auto interface = reinterpret_cast<TChartInterface>(dlsym(module, kChartInterfaceSymbol));
    // A module without this symbol fails the comparison below like one with another text.
    const char* built = interface ? interface() : "no interface";
    if (std::string_view(built) != kChartInterface)
        return "the chart module was built for another mic3201calc-cli (" + std::string(built) +
               "; this program: " + kChartInterface + ")";
    const auto draw = reinterpret_cast<TDrawChart>(dlsym(module, kDrawChartSymbol));
    if (!draw) return "the chart module has no entry point " + std::string(kDrawChartSymbol);
    // The module stays loaded: Qt does not expect to be unloaded.
    std::array<char, 1024> error{};
    if (draw(&request, error.data(), error.size())) return {};
    return error.data();
}
