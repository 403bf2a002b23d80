// A strapping table: the liquid volume and the fill of a vessel at levels from 0 to 2r.
#pragma once

#include "cli/number_text.h"
#include "cli/vessel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace cli {

struct ChartRow {
    std::string h;    // the level, m: levelText (or shortestText with Precision::full)
    std::string Vh;   // the liquid volume at this very level, as the volume command writes it
    std::string fill; // the liquid volume as a percentage of the total, rounded to two decimals
};

// More rows than a chart may have: at 10 million rows a chart is already hundreds of megabytes.
inline constexpr std::int64_t kMaxChartRows = 10'000'000;

// The number of rows of the chart of a vessel of diameter `top` = 2r with the given step: the levels
// i * step (as read back from their texts) below the top, and the top. Exact, in about 60 steps of a
// binary search, so that a chart is refused before its first row when it would be too long.
//   chartRowCount(2, 0.5) -> 5 (0, 0.5, 1, 1.5, 2)     chartRowCount(2, 0.3) -> 8
std::int64_t chartRowCount(double top, double step);

// The rows of the chart with levels 0, step, 2 step, ... below 2r and a last row at 2r, in order, each
// handed to `row` as it is made, until `row` returns false. The levels rise strictly; the first row is
// "0", "0", "0" and the last row's volume is V's text. For a vessel with 0 < total < infinity and
// 0 < step with chartRowCount(2r, step) <= kMaxChartRows.
void forEachChartRow(const VesselArguments& arguments, double step, Precision precision,
                     const std::function<bool(const ChartRow&)>& row);

} // namespace cli
