#include "cli/chart.h"

#include "calc/numeric_text.h"
#include "cli/level_text.h"

#include <string>
#include <utility>

namespace cli {

namespace {

ChartRow makeRow(const VesselArguments& arguments, double total, Precision precision, std::string levelText,
                 double h) {
    const bool full = precision == Precision::full;
    ChartRow row;
    const double volume = arguments.liquid(h);
    row.Vh = arguments.liquidText(levelText, h, volume, full);
    const double percent = 100 * volume / total;
    row.fill = full ? shortestText(percent) : windowFillText(percent);
    row.h = full ? shortestText(h) : std::move(levelText);
    return row;
}

// The level of row i: i * step written with 13 significant digits and read back, so that the level shown
// is the level computed: 3 * 0.1 = 0.30000000000000004 becomes "0.3", exactly what a user would type
// into the window. The product is within about 2e-16 of i times the step's decimal value, so for a step of
// up to about 6 significant digits the text is that decimal product itself. It rises with i.
std::pair<std::string, double> rowLevel(std::int64_t i, double step) {
    std::string text = calc::numberToText(static_cast<double>(i) * step);
    const double h = calc::textToNumber(text);
    return {std::move(text), h};
}

} // namespace

std::int64_t chartRowCount(double top, double step) {
    // The first i whose level reaches the top, between 0 (level 0 < top) and an i whose product is at
    // least twice the top.
    std::int64_t below = 0;
    std::int64_t reaches = 1;
    while (rowLevel(reaches, step).second < top) {
        below = reaches;
        reaches *= 2;
    }
    while (reaches - below > 1) {
        const std::int64_t middle = below + (reaches - below) / 2;
        (rowLevel(middle, step).second < top ? below : reaches) = middle;
    }
    return reaches + 1;
}

void forEachChartRow(const VesselArguments& arguments, double step, Precision precision,
                     const std::function<bool(const ChartRow&)>& row) {
    const double top = 2 * arguments.r();
    const double total = arguments.total();
    for (std::int64_t i = 0;; ++i) {
        auto [text, h] = rowLevel(i, step);
        if (h >= top) {
            break;
        }
        if (!row(makeRow(arguments, total, precision, std::move(text), h))) {
            return;
        }
    }
    row(makeRow(arguments, total, precision, levelText(top), top));
}

} // namespace cli
