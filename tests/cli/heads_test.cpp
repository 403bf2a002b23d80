// The head types on the command line, against closed forms and the 50-digit reference of
// tests/geometry/reference_volumes.tsv, and the options that choose them.
#include "cli/chart.h"
#include "program.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using cli::testing::ProgramResult;
using cli::testing::runProgram;
using corvalen::testing::PrintTo;

constexpr double kPi = std::numbers::pi;

// The numbers after the names of a volume or level output: "V 1.5\nVh 0.75\n" -> {1.5, 0.75}.
std::vector<double> numbers(const std::string& out) {
    std::vector<double> values;
    std::istringstream in(out);
    for (std::string name, value; in >> name >> value;) {
        values.push_back(std::strtod(value.c_str(), nullptr));
    }
    return values;
}

struct FullVolume {
    const char* label;
    std::vector<std::string> arguments; // after "volume"
    double V, Vh;                       // closed forms
};

// r = 1 unless stated; every volume within 1e-15 of its closed form (the library's own accuracy is checked
// against the reference in tests/geometry).
const FullVolume kFullVolumes[] = {
    // Two hemispheres are a sphere: V = pi r^2 L + (4/3) pi r^3, half of it at h = r.
    {"ellipsoidal heads as deep as r",
     {"--r", "1", "--L", "5", "--h", "1", "--head", "ellipsoidal", "--hi", "1"},
     kPi * 5 + 4 * kPi / 3,
     (kPi * 5 + 4 * kPi / 3) / 2},
    {"hemispherical",
     {"--r", "1", "--L", "5", "--h", "2", "--head", "hemispherical"},
     kPi * 5 + 4 * kPi / 3,
     kPi * 5 + 4 * kPi / 3},
    {"the 2 to 1 head of GB/T 25198",
     {"--r", "2", "--L", "3", "--h", "2", "--head", "gb-eha"},
     kPi * 4 * 3 + 2 * (2.0 / 3) * kPi * 4 * 1,
     (kPi * 4 * 3 + 2 * (2.0 / 3) * kPi * 4 * 1) / 2},
    // A cap of depth a: pi a (3 r^2 + a^2) / 6 each.
    {"spherical caps",
     {"--r", "1", "--L", "2", "--h", "2", "--head", "spherical", "--hi", "0.5"},
     kPi * 2 + 2 * kPi * 0.5 * (3 + 0.25) / 6,
     kPi * 2 + 2 * kPi * 0.5 * (3 + 0.25) / 6},
    // A cone and a semi-ellipsoid, each of volume pi r^2 a / 3 and (2/3) pi r^2 a; at h = r half of each.
    {"a conical and an ellipsoidal head",
     {"--r", "1", "--L", "1", "--h", "1", "--head", "conical", "--hi", "0.6", "--head2", "ellipsoidal",
      "--hi2", "0.3"},
     kPi + kPi * 0.6 / 3 + 2 * kPi * 0.3 / 3,
     (kPi + kPi * 0.6 / 3 + 2 * kPi * 0.3 / 3) / 2},
    // The guppy head's apex is at the top; empty at h = 0, the whole cone's volume at h = 2r.
    {"guppy heads",
     {"--r", "1", "--L", "0", "--h", "2", "--head", "guppy", "--hi", "0.9"},
     2 * kPi * 0.9 / 3,
     2 * kPi * 0.9 / 3},
    {"flat ends", {"--r", "1", "--L", "4", "--h", "1", "--head", "flat"}, kPi * 4, kPi * 2},
};

class FullVolumeTest : public ::testing::TestWithParam<FullVolume> {};

TEST_P(FullVolumeTest, AreTheClosedForms) {
    const FullVolume& c = GetParam();
    std::vector<std::string> arguments{"volume"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.insert(arguments.end(), {"--precision", "full"});
    const ProgramResult result = runProgram(arguments);
    ASSERT_EQ(0, result.exitCode) << result.err;
    EXPECT_EQ("", result.err);
    const std::vector<double> values = numbers(result.out);
    ASSERT_EQ(2u, values.size()) << result.out;
    EXPECT_NEAR(c.V, values[0], 1e-15 * c.V);
    EXPECT_NEAR(c.Vh, values[1], 1e-15 * c.V);
}

INSTANTIATE_TEST_SUITE_P(Table, FullVolumeTest, ::testing::ValuesIn(kFullVolumes),
                         corvalen::testing::RowName{});

// A chart of ASME flanged and dished heads, r = 1 m, L = 4 m, to the last digit: the rows at 0.5, 1 and
// 1.5 m are those of the reference (tests/geometry/reference_volumes.tsv, "torispherical ASME F and D"),
// and the level of each volume is the row's level.
TEST(HeadsChart, IsTheReferenceToTheLastDigits) {
    const ProgramResult chart = runProgram({"chart", "--r", "1", "--L", "4", "--head", "asme-fd", "--step",
                                            "0.5", "--precision", "full", "--format", "csv"});
    ASSERT_EQ(0, chart.exitCode) << chart.err;
    const struct {
        std::string level;
        double volume;
    } rows[] = {{"0", 0},
                {"0.5", 2.6510353098555587129571337431753},
                {"1", 6.9311773415087994649174546369383},
                {"1.5", 11.211319373162040216877775530701},
                {"2", 13.862354683017598929834909273877}};
    std::istringstream in(chart.out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ("h_m,Vh_m3,fill_percent", line);
    for (const auto& row : rows) {
        ASSERT_TRUE(std::getline(in, line));
        const std::size_t comma = line.find(',');
        EXPECT_EQ(row.level, line.substr(0, comma));
        const double volume = std::strtod(line.c_str() + comma + 1, nullptr);
        EXPECT_NEAR(row.volume, volume, 1e-15 * 13.9) << line;
        if (row.volume > 0) {
            const ProgramResult level =
                runProgram({"level", "--r", "1", "--L", "4", "--head", "asme-fd", "--volume",
                            line.substr(comma + 1, line.rfind(',') - comma - 1), "--precision", "full"});
            EXPECT_NEAR(std::strtod(row.level.c_str(), nullptr), numbers(level.out).at(0), 1e-12)
                << level.out;
        }
    }
    EXPECT_TRUE(line.ends_with(",100")) << line;
}

struct HeadError {
    const char* label;
    std::vector<std::string> arguments; // after "volume --r 1 --L 1 --h 1"
    std::string message;
};

const HeadError kHeadErrors[] = {
    {"unknown head",
     {"--head", "elipsoidal", "--hi", "1"},
     "--head: unknown head type 'elipsoidal' (did you mean ellipsoidal?); try 'corvalen-calc --help'"},
    {"a depth the head does not take", {"--head", "flat", "--hi", "1"}, "--hi does not apply to --head flat"},
    {"a missing depth", {"--head", "conical"}, "--hi is missing; try 'corvalen-calc volume --help'"},
    {"a missing knuckle",
     {"--head", "torispherical", "--crown", "1"},
     "--knuckle is missing; try 'corvalen-calc volume --help'"},
    {"a cap deeper than r",
     {"--head", "spherical", "--hi", "1.5"},
     "--hi: the depth of a spherical head must not exceed r (got '1.5')"},
    {"a knuckle beyond half the diameter",
     {"--head", "torispherical", "--crown", "1", "--knuckle", "0.7"},
     "--crown, --knuckle: the knuckle radius of a torispherical head must lie above 0 and at most 0.5 D"},
    {"the second head's depth without a second head",
     {"--head", "flat", "--hi2", "1"},
     "--hi2 needs --head2"},
    {"a second head beside the window's",
     {"--hi", "0.5", "--head2", "flat"},
     "--head2 needs a --head other than window: the window's formula covers both heads"},
    {"unknown precision",
     {"--head", "flat", "--precision", "high"},
     "--precision must be full or window (got 'high')"},
};

class HeadErrorTest : public ::testing::TestWithParam<HeadError> {};

TEST_P(HeadErrorTest, NamesTheOption) {
    const HeadError& c = GetParam();
    std::vector<std::string> arguments{"volume", "--r", "1", "--L", "1", "--h", "1"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramResult result = runProgram(arguments);
    EXPECT_EQ(2, result.exitCode);
    EXPECT_EQ("", result.out);
    EXPECT_EQ("corvalen-calc volume: " + c.message + "\n", result.err);
}

INSTANTIATE_TEST_SUITE_P(Table, HeadErrorTest, ::testing::ValuesIn(kHeadErrors),
                         corvalen::testing::RowName{});

// The window's heads by name print the window's texts; for a depth other than 0 and r/2 with a note on
// the error stream only.
TEST(WindowHeads, NoteOnlyForDepthsWhereTheFormulaIsNotExact) {
    const ProgramResult exact =
        runProgram({"volume", "--r", "1", "--L", "1", "--h", "1", "--hi", "0.5", "--head", "window"});
    EXPECT_EQ("V 5.23599\nVh 2.61799\n", exact.out);
    EXPECT_EQ("", exact.err);
    const ProgramResult other =
        runProgram({"volume", "--r", "1", "--L", "5", "--h", "1", "--hi", "1", "--head", "window"});
    EXPECT_EQ(0, other.exitCode);
    EXPECT_EQ(cli::testing::windowHeadNote("volume", 1, 1), other.err);
    EXPECT_NE(std::string::npos, other.err.find("--head ellipsoidal"));
    EXPECT_EQ(runProgram({"volume", "--r", "1", "--L", "5", "--h", "1", "--hi", "1"}).out, other.out);
}

} // namespace
