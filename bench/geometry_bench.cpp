// The vessel geometry per head type: one liquid volume, one level from a volume, and one chart row as
// corvalen-calc writes it (level text, volume, fill, CSV line), for a vessel of r = 1 m, L = 5 m with two
// heads of the type, at 64 levels spread over the diameter. docs/performance.md sets the figures beside the
// peer library fluids (bench/fluids_rate.py measures it on the same machine).
#include "calc/volume.h"
#include "cli/output.h"
#include "geometry/vessel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

namespace {

using geometry::Head;

const std::array<std::pair<const char*, Head>, 6> kHeads{{
    {"ellipsoidal", Head::ellipsoidal(0.5)},
    {"spherical", Head::spherical(0.25)},
    {"conical", Head::conical(0.8)},
    {"guppy", Head::guppy(0.6)},
    {"torispherical", Head::torispherical(1, 0.06)},
    {"flat", Head::flat()},
}};

constexpr int kLevels = 64;

double level(int i) {
    return 2.0 * (i + 0.5) / kLevels;
}

void liquidVolume(benchmark::State& state) {
    const Head head = kHeads[static_cast<std::size_t>(state.range(0))].second;
    const geometry::HorizontalVessel vessel(1, 5, head, head);
    for (auto _ : state) {
        for (int i = 0; i < kLevels; ++i) {
            benchmark::DoNotOptimize(vessel.liquidVolume(level(i)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
    state.SetLabel(kHeads[static_cast<std::size_t>(state.range(0))].first);
}

void levelAtVolume(benchmark::State& state) {
    const Head head = kHeads[static_cast<std::size_t>(state.range(0))].second;
    const geometry::HorizontalVessel vessel(1, 5, head, head);
    std::array<double, kLevels> volumes{};
    for (int i = 0; i < kLevels; ++i) {
        volumes[static_cast<std::size_t>(i)] = vessel.liquidVolume(level(i));
    }
    for (auto _ : state) {
        for (const double volume : volumes) {
            benchmark::DoNotOptimize(vessel.levelAtVolume(volume));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLevels);
    state.SetLabel(kHeads[static_cast<std::size_t>(state.range(0))].first);
}

// Counts what is written and forgets it: the chart's formatting and writing without a terminal.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int overflow(int c) override { return c; }
};

void chartRow(benchmark::State& state) {
    const Head head = kHeads[static_cast<std::size_t>(state.range(0))].second;
    cli::VesselArguments vessel;
    vessel.vessel = {1, 5, 0};
    vessel.physical.emplace(1, 5, head, head);
    NullBuffer buffer;
    std::ostream out(&buffer);
    const auto precision = state.range(1) == 0 ? cli::Precision::window : cli::Precision::full;
    for (auto _ : state) {
        cli::writeChart(out, vessel, 2.0 / kLevels, cli::ChartFormat::csv, precision);
    }
    state.SetItemsProcessed(state.iterations() * (kLevels + 1));
    state.SetLabel(std::string(kHeads[static_cast<std::size_t>(state.range(0))].first) +
                   (precision == cli::Precision::full ? ", full" : ", window"));
}

BENCHMARK(liquidVolume)->DenseRange(0, 5);
BENCHMARK(levelAtVolume)->DenseRange(0, 5);
BENCHMARK(chartRow)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}});

} // namespace

int main(int argc, char** argv) {
    calc::setFloatingPointEnvironment();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
