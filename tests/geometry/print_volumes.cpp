// Prints the geometry's results for a fixed, seeded set of vessels and levels, as bit patterns. Built at
// several optimisation levels, the outputs must be identical.
#include "geometry/vessel.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <random>

int main() {
    std::mt19937_64 random(20261212);
    const auto unit = [&] { return static_cast<double>(random() >> 11) * 0x1p-53; };
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int i = 0; i < 3000; ++i) {
        const double r = 0.1 + 3 * unit();
        const double L = 10 * unit();
        const geometry::Head heads[] = {geometry::Head::ellipsoidal(2 * r * unit() + 1e-3),
                                        geometry::Head::spherical(r * (unit() + 1e-3) / 1.001),
                                        geometry::Head::conical(r * unit() + 1e-3),
                                        geometry::Head::guppy(r * unit() + 1e-3),
                                        geometry::Head::torispherical(0.5 + unit(), 0.01 + 0.49 * unit())};
        const geometry::Head& first = heads[i % 5];
        const geometry::Head& second = heads[(i / 5) % 5];
        const geometry::HorizontalVessel vessel(r, L, first, second);
        const double h = 2 * r * unit() * (i % 7 == 0 ? 1e-4 : 1);
        const double volume = vessel.liquidVolume(h);
        std::printf("%016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", bits(vessel.totalVolume()),
                    bits(volume), bits(vessel.levelAtVolume(volume * 0.75)));
    }
    return 0;
}
