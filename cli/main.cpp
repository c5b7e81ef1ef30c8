// mic3201calc-cli: the calculator's design from a shell, with sweeps and
// charts. Reads the whole command line first, then does one of three things.
#include <csignal>
#include <cstdio>
#include <span>
#include <string_view>

#include "cli_options.h"
#include "commands.h"
#include "help_text.h"
#include "tolerance_command.h"

int main(int argc, char* argv[]) {
    // Past a file size limit (ulimit -f) a write then fails instead of
    // killing the program, which says so and leaves no partial file.
    std::signal(SIGXFSZ, SIG_IGN);
    TCliOptions options;
    try {
        options = ParseArguments(std::span<const char* const>(argv + 1, argc - 1));
    } catch (const TUsageError& error) {
        std::fprintf(stderr, "mic3201calc-cli: %s%s Try 'mic3201calc-cli --help'.\n", error.what(),
                     std::string_view(error.what()).ends_with('?') ? "" : ".");
        return 2;
    }
    if (options.help) return PrintText(HelpText());
    if (options.version) return PrintText(VersionText());
    if (options.worstCase || options.monteCarlo > 0) return PrintToleranceStudy(options);
    WarnLikelyMeanings(options);
    if (options.sweeps.empty()) return PrintDesign(options);
    if (!options.chart.empty()) return DrawSweepChart(options);
    return PrintSweep(options);
}
