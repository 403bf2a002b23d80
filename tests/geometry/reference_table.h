// The reference table of tools/geometry_reference.py: liquid volumes of vessels with every head type,
// exact to about 30 digits, grouped by vessel.
#pragma once

#include "geometry/vessel.h"

#include <string>
#include <vector>

namespace geometry::testing {

struct ReferenceLevel {
    double h;
    double volume; // the exact liquid volume, rounded to the nearest double
};

struct ReferenceVessel {
    std::string label;
    double r, L;
    std::string firstText, secondText; // "ellipsoidal:0.5", "torispherical:1.0:0.06", "flat"
    Head first, second;
    double total;
    std::vector<ReferenceLevel> levels;
};

// The vessels of the table, in its order; fails the calling test when the file cannot be read.
const std::vector<ReferenceVessel>& referenceVessels();

// "conical:0.8" -> Head::conical(0.8), "torispherical:1.0:0.06" -> Head::torispherical(1.0, 0.06).
Head parseHead(const std::string& text);

} // namespace geometry::testing
