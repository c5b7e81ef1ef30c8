/*
 * Thins lines and markers by the pixel they fall on, which TPixelGrid::Cell works out for both.
 * The results are indices, so the caller still reads x and y itself. ThinnedLine gathers one
 * column at a time in a single pass and counts on x running in one direction: a column entered
 * again is gathered anew. ThinnedMarks remembers every pixel taken, so its marks may come in any
 * order.
 */
#include "chart_thinning.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

int TPixelGrid::Cell(double value) const {
    if (!(high > low)) return 0;
    // Halves, so that a range as wide as the doubles themselves stays finite.
    const double at = (value / 2 - low / 2) / (high / 2 - low / 2) * cells;
    // Written as a negation so that NaN lands in cell 0 too and never reaches the cast. With 0 to
    // 10 in 5 cells, 3 gives 1.5 and so cell 1, while 10 gives 5 and is held to cell 4.
    if (!(at >= 1)) return 0;
    return at >= cells ? cells - 1 : static_cast<int>(at);
}

std::vector<std::vector<std::size_t>> ThinnedLine(std::span<const double> x, std::span<const double> y,
                                                  const TPixelGrid& columns) {
    std::vector<std::vector<std::size_t>> runs;
    // The pixel column being gathered and its four points.
    int column = -1;
    std::size_t first = 0, lowest = 0, highest = 0, last = 0;
    const auto endColumn = [&] {
        if (column < 0) return;
        std::size_t kept[] = {first, lowest, highest, last};
        // One point may fill several roles; sorting puts its copies side by side, so 4, 9, 6, 9 is
        // kept as 4, 6, 9.
        std::sort(std::begin(kept), std::end(kept));
        std::vector<std::size_t>& run = runs.back();
        for (const std::size_t i : kept)
            if (run.empty() || run.back() != i) run.push_back(i);
    };

    bool broken = false;  // a failed point since the last drawn one
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(y[i])) {
            broken = column >= 0;
            continue;
        }
        const int cell = columns.Cell(x[i]);
        if (cell == column) {
            if (y[i] < y[lowest]) lowest = i;
            if (y[i] > y[highest]) highest = i;
            last = i;
        } else {
            // Before a new run is opened, as the finished column belongs to the run that is still
            // last.
            endColumn();
            if (runs.empty() || broken) runs.emplace_back();
            column = cell;
            first = lowest = highest = last = i;
        }
        broken = false;
    }
    endColumn();
    return runs;
}

std::vector<std::size_t> ThinnedMarks(std::span<const double> x, std::span<const double> y,
                                      std::span<const std::size_t> marked, const TPixelGrid& columns,
                                      const TPixelGrid& rows) {
    std::vector<std::size_t> kept;
    std::unordered_set<std::uint64_t> pixels;
    for (const std::size_t i : marked) {
        // Column in the upper 32 bits, row in the lower: no two pixels share a key.
        const auto pixel = static_cast<std::uint64_t>(columns.Cell(x[i])) << 32 |
                           static_cast<std::uint32_t>(rows.Cell(y[i]));
        if (pixels.insert(pixel).second) kept.push_back(i);
    }
    return kept;
}
