#pragma once

// A sweep of up to a million points reduced to what a chart of some hundred
// pixels can show, so that drawing it takes time and memory in proportion to
// the picture, not to the sweep. Plain C++: no Qt.

#include <cstddef>
#include <span>
#include <vector>

// An axis's range cut into `cells` pixels.
struct TPixelGrid {
    double low = 0, high = 1;
    int cells = 1;
    int Cell(double value) const;  // 0 .. cells - 1; values outside go to the end cells
};

// The points of a line to draw, as runs of indices into x and y, a run for
// each piece of the line between points where y is not finite (the
// calculation failed). Within each pixel column a run keeps its first,
// lowest, highest and last point, in their order: a line through these
// covers the very pixels that the line through all points covers. A break
// that falls within one pixel column cannot be seen and does not split the
// line; the failed points are marked on their own.
std::vector<std::vector<std::size_t>> ThinnedLine(std::span<const double> x, std::span<const double> y,
                                                  const TPixelGrid& columns);

// Of the given marked points (indices into x and y), one for each pixel
// they fall on: markers at the same pixel draw the same picture.
std::vector<std::size_t> ThinnedMarks(std::span<const double> x, std::span<const double> y,
                                      std::span<const std::size_t> marked, const TPixelGrid& columns,
                                      const TPixelGrid& rows);
