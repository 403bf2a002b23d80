// The vessel of a command line: the window's formula (the texts and numbers that calc::computeVolumes
// reads) or the physical geometry of its heads, with the volumes and levels of either.
#pragma once

#include "geometry/vessel.h"

#include <optional>
#include <string>

namespace cli {

// The window's vessel as numbers: its formula's volumes before rounding, for what the window does not
// compute (the fill of a chart row and the level at a given volume). The texts of V and Vh always come
// from calc::computeVolumes itself.
struct Vessel {
    double r;  // inner radius, m
    double L;  // length of the cylindrical part, m
    double hi; // inner depth of one elliptical head, m
};

// The total volume before rounding, m3: the number that computeVolumes rounds to five decimals for V.
double totalVolume(const Vessel& vessel);

// The liquid volume at level h before rounding, m3: the number that computeVolumes rounds for Vh. It rises
// with h on [0, 2r], from 0 (up to the last bit of the half-full volume) to totalVolume.
//   liquidVolume({1, 1, 0.5}, 0.5) -> 0.9414340889...
double liquidVolume(const Vessel& vessel, double h);

// The level in [0, 2r] at which liquidVolume reaches `volume`: 0 for a volume of 0 or less or at most the
// volume at level 0, 2r at or above the volume at 2r, otherwise found by bisection down to two
// neighbouring doubles, of which the one whose volume is nearer is returned. For r > 0 and a finite total
// volume. Near the bottom and the top the formula itself is coarse: (h - r) / r is rounded to a double
// where the arc sine is steep, so below a fill of about 1e-6 the volume at a level is noisy beyond 1e-9
// of itself, and the level found follows that noise (a few nanometres in a vessel of 2 m radius).
//   levelForVolume({1, 1, 0.5}, 0.9414340889) -> 0.5 (to about 1e-10)
double levelForVolume(const Vessel& vessel, double volume);

// The vessel as the user gave it. For the window's heads (no `physical`) the texts go to
// calc::computeVolumes and `vessel` holds the numbers it reads; for any other heads `physical` computes.
struct VesselArguments {
    std::string rText, LText, hiText;
    Vessel vessel;
    std::optional<geometry::HorizontalVessel> physical;

    double r() const { return vessel.r; }
    // The unrounded total volume, the liquid volume at level h and the level at a volume, by the window's
    // formula or the physical geometry.
    double total() const;
    double liquid(double h) const;
    double levelAt(double volume) const;
    // V and Vh at level h as texts: the window's (computeVolumes, levelText of h for its level box) or,
    // for physical heads, windowVolumeText; with Precision::full the shortest texts of the numbers.
    std::string totalText(bool full) const;
    // `volume` is liquid(h), computed once by the caller.
    std::string liquidText(const std::string& windowLevelText, double h, double volume, bool full) const;
};

} // namespace cli
