#include "cli/output.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace cli {

namespace {

constexpr std::array<std::string_view, 3> kCsvHeader{"h_m", "Vh_m3", "fill_percent"};
constexpr std::array<std::string_view, 3> kTableHeader{"h (m)", "Vh (m3)", "fill (%)"};
constexpr std::string_view kTableGap = "  ";

using Widths = std::array<std::size_t, 3>;

void writeTableLine(std::ostream& out, const Widths& widths, const std::array<std::string_view, 3>& cells) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            out << kTableGap;
        }
        out << std::string(widths[column] - cells[column].size(), ' ') << cells[column];
    }
    out << '\n';
}

} // namespace

void writeVolumes(std::ostream& out, std::string_view V, std::string_view Vh) {
    out << "V " << V << "\nVh " << Vh << '\n';
}

void writeLevel(std::ostream& out, std::string_view levelText) {
    out << "h " << levelText << '\n';
}

void writeChart(std::ostream& out, const VesselArguments& arguments, double step, ChartFormat format,
                Precision precision) {
    if (format == ChartFormat::csv) {
        out << kCsvHeader[0] << ',' << kCsvHeader[1] << ',' << kCsvHeader[2] << '\n';
        std::string line;
        forEachChartRow(arguments, step, precision, [&](const ChartRow& row) {
            line.assign(row.h).append(1, ',').append(row.Vh).append(1, ',').append(row.fill).append(1, '\n');
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            return static_cast<bool>(out);
        });
        return;
    }
    Widths widths{};
    std::ranges::transform(kTableHeader, widths.begin(), &std::string_view::size);
    forEachChartRow(arguments, step, precision, [&](const ChartRow& row) {
        widths[0] = std::max(widths[0], row.h.size());
        widths[1] = std::max(widths[1], row.Vh.size());
        widths[2] = std::max(widths[2], row.fill.size());
        return true;
    });
    writeTableLine(out, widths, kTableHeader);
    forEachChartRow(arguments, step, precision, [&](const ChartRow& row) {
        writeTableLine(out, widths, {row.h, row.Vh, row.fill});
        return static_cast<bool>(out);
    });
}

} // namespace cli
