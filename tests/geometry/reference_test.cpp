// The library against the independent reference: each vessel of reference_volumes.tsv at every level of
// the table, from a millionth of the diameter to the top.
#include "geometry/vessel.h"
#include "reference_table.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace geometry::testing {

namespace {

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, separator);) {
        cells.push_back(cell);
    }
    return cells;
}

double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::vector<ReferenceVessel> load() {
    std::vector<ReferenceVessel> vessels;
    std::ifstream in(CORVALEN_GEOMETRY_REFERENCE);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> cells = split(line, '\t');
        if (cells.size() != 8) {
            ADD_FAILURE() << "malformed reference line: " << line;
            continue;
        }
        if (vessels.empty() || vessels.back().label != cells[0]) {
            vessels.push_back({cells[0],
                               number(cells[1]),
                               number(cells[2]),
                               cells[3],
                               cells[4],
                               parseHead(cells[3]),
                               parseHead(cells[4]),
                               number(cells[7]),
                               {}});
        }
        vessels.back().levels.push_back({number(cells[5]), number(cells[6])});
    }
    return vessels;
}

} // namespace

Head parseHead(const std::string& text) {
    const std::vector<std::string> parts = split(text, ':');
    const std::string& type = parts[0];
    const double first = parts.size() > 1 ? number(parts[1]) : 0;
    if (type == "ellipsoidal") {
        return Head::ellipsoidal(first);
    }
    if (type == "hemispherical") {
        return Head::hemispherical();
    }
    if (type == "spherical") {
        return Head::spherical(first);
    }
    if (type == "conical") {
        return Head::conical(first);
    }
    if (type == "guppy") {
        return Head::guppy(first);
    }
    if (type == "torispherical") {
        return Head::torispherical(first, number(parts.at(2)));
    }
    return Head::flat();
}

const std::vector<ReferenceVessel>& referenceVessels() {
    static const std::vector<ReferenceVessel> vessels = load();
    return vessels;
}

namespace {

using corvalen::testing::PrintTo;

// GoogleTest's rows: the vessels, by index, so that the table is read when the tests run.
struct VesselRow {
    std::string label;
    std::size_t index;
};

std::vector<VesselRow> vesselRows() {
    std::vector<VesselRow> rows;
    for (std::size_t i = 0; i < referenceVessels().size(); ++i) {
        rows.push_back({referenceVessels()[i].label, i});
    }
    return rows;
}

class ReferenceVolumeTest : public ::testing::TestWithParam<VesselRow> {
protected:
    const ReferenceVessel& reference() const { return referenceVessels().at(GetParam().index); }
    HorizontalVessel vessel() const {
        const ReferenceVessel& v = reference();
        return HorizontalVessel(v.r, v.L, v.first, v.second);
    }
};

double relativeError(double computed, double exact) {
    return exact == 0 ? std::fabs(computed) : std::fabs(computed - exact) / std::fabs(exact);
}

// Every volume within 1e-12 of the exact value relative to itself, the lowest levels included, and the
// total volume too.
TEST_P(ReferenceVolumeTest, VolumesWithinOneInATrillion) {
    const ReferenceVessel& v = reference();
    const HorizontalVessel vessel = this->vessel();
    EXPECT_LE(relativeError(vessel.totalVolume(), v.total), 1e-12) << "total volume " << vessel.totalVolume();
    double worst = 0;
    double worstLevel = 0;
    for (const ReferenceLevel& level : v.levels) {
        const double computed = vessel.liquidVolume(level.h);
        const double error = relativeError(computed, level.volume);
        EXPECT_LE(error, 1e-12) << "h = " << level.h << ": " << computed << " exact " << level.volume;
        if (error > worst) {
            worst = error;
            worstLevel = level.h;
        }
    }
    std::printf("[ reference ] %-45s worst relative error %.2e at h = %g\n", v.label.c_str(), worst,
                worstLevel);
}

// The level found for each exact volume is the table's level, to 1e-12 of it. Near the top the level is
// ill-conditioned (V(2r) - V(h) vanishes like (2r - h)^(3/2), or faster without a cylinder), so above a
// fill of 0.999 the level is checked by the volume it gives back instead.
TEST_P(ReferenceVolumeTest, LevelAtEachVolumeIsTheLevel) {
    const ReferenceVessel& v = reference();
    const HorizontalVessel vessel = this->vessel();
    for (const ReferenceLevel& level : v.levels) {
        const double h = vessel.levelAtVolume(level.volume);
        const double fill = level.volume / v.total;
        if (fill <= 0.999) {
            EXPECT_NEAR(level.h, h, 1e-12 * level.h) << "volume " << level.volume << " (fill " << fill << ")";
        } else {
            EXPECT_NEAR(level.volume, vessel.liquidVolume(h), 2e-15 * level.volume) << "at h = " << h;
        }
    }
    EXPECT_EQ(0, vessel.levelAtVolume(0));
    EXPECT_EQ(2 * v.r, vessel.levelAtVolume(vessel.totalVolume()));
}

// The volume rises with the level, and is 0 at the bottom and the total at the top.
TEST_P(ReferenceVolumeTest, RisesFromEmptyToFull) {
    const ReferenceVessel& v = reference();
    const HorizontalVessel vessel = this->vessel();
    EXPECT_EQ(0, vessel.liquidVolume(0));
    EXPECT_EQ(vessel.totalVolume(), vessel.liquidVolume(2 * v.r));
    double previous = 0;
    constexpr int kSteps = 2000;
    for (int i = 1; i <= kSteps; ++i) {
        const double h = 2 * v.r * i / kSteps;
        const double volume = vessel.liquidVolume(h);
        EXPECT_GE(volume, previous * (1 - 1e-15)) << "h = " << h;
        previous = volume;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceVolumeTest, ::testing::ValuesIn(vesselRows()),
                         corvalen::testing::RowName{});

} // namespace

} // namespace geometry::testing
