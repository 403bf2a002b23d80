// The command line as a new user tries it: a pipe closed early, full-width digits from a UTF-8 terminal,
// the usual ways of asking for help and the version, slips in option names, and vessels at the edges of
// what the numbers can hold.
#include "cli/chart.h"
#include "program.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

using cli::testing::ProgramResult;
using cli::testing::runProgram;
using corvalen::testing::PrintTo;

// `corvalen-calc chart ... | head -1`: the reader goes after one line; the program ends with status 1,
// quietly, without being killed by SIGPIPE and without computing the rest of a long chart.
TEST(ClosedPipe, EndsQuietlyWithStatusOne) {
    const ProgramResult result = cli::testing::runProgramReadingOneLine(
        {"chart", "--r", "1", "--L", "100", "--head", "asme-fd", "--step", "0.000001", "--format", "csv"});
    EXPECT_EQ("h_m,Vh_m3,fill_percent\n", result.out);
    EXPECT_EQ(1, result.exitCode);
    EXPECT_EQ("", result.err);
}

struct Outcome {
    const char* label;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out; // exactly, or its first line when firstLineOnly
    std::string err;
    bool firstLineOnly = false;
};

// The version, the copyright and the licence, as help2man reads them for the manual page.
const std::string kVersion = "corvalen-calc " CORVALEN_VERSION "\n"
                             "Copyright (c) 2026 The Corvalen developers\n"
                             "License MIT: <https://opensource.org/licenses/MIT>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n";

const Outcome kOutcomes[] = {
    // Full-width digits as a UTF-8 terminal sends them (U+FF11 and so on) read as the window reads the
    // GB2312 ones.
    {"UTF-8 full-width digits",
     {"volume", "--r", "\xEF\xBC\x91", "--L", "\xEF\xBC\x91", "--h", "\xEF\xBC\x91", "--hi",
      "\xEF\xBC\x90\xEF\xBC\x8E\xEF\xBC\x95"},
     0,
     "V 5.23599\nVh 2.61799\n",
     ""},
    // Bytes that are no UTF-8 are shown as escapes, never raw; valid UTF-8 is shown as it is.
    {"invalid bytes are escaped",
     {"volume", "--r", "1", "--L", "1", "--h",
      "\xFF\xFE"
      "1",
      "--hi", "0.5"},
     2,
     "",
     "corvalen-calc volume: --h: '\\xFF\\xFE1' is not a number\n"},
    {"valid UTF-8 is shown",
     {"volume", "--r", "1", "--L", "1", "--h", "\xE4\xB8\x80", "--hi", "0.5"},
     2,
     "",
     "corvalen-calc volume: --h: '\xE4\xB8\x80' is not a number\n"},
    {"version", {"--version"}, 0, kVersion, ""},
    {"short help",
     {"-h"},
     0,
     "corvalen-calc computes the volumes of a horizontal cylindrical vessel: by default with the",
     "",
     true},
    {"help command",
     {"help", "chart"},
     0,
     "Usage: corvalen-calc chart --r R --L L [--hi HI] --step S [--format csv|table] [--head TYPE] "
     "[--precision full|window]",
     "",
     true},
    {"help for an unknown command",
     {"help", "volumes"},
     2,
     "",
     "corvalen-calc: unknown command 'volumes' (did you mean 'volume'?); try 'corvalen-calc --help'\n"},
    {"an option without its value before the next option",
     {"volume", "--r", "--L", "1", "--h", "1", "--hi", "0.5"},
     2,
     "",
     "corvalen-calc volume: --r needs a value\n"},
    {"a negative value is still a value",
     {"volume", "--r", "-1", "--L", "1", "--h", "1", "--hi", "0.5"},
     2,
     "",
     "corvalen-calc volume: --r must be greater than 0 (got '-1')\n"},
    {"an option in the wrong case",
     {"volume", "--r", "1", "--l", "1", "--h", "1", "--hi", "0.5"},
     2,
     "",
     "corvalen-calc volume: unknown option '--l' (did you mean --L?); try 'corvalen-calc volume --help'\n"},
    {"an option with two letters swapped",
     {"chart", "--r", "1", "--L", "1", "--hi", "0.5", "--stpe", "0.1"},
     2,
     "",
     "corvalen-calc chart: unknown option '--stpe' (did you mean --step?); try 'corvalen-calc chart "
     "--help'\n"},
    // A vessel of a millimetre's radius holds 3.1e-6 m3, which the window's five decimals show as 0; its
    // levels are still there. The level solves r^2 acos(1 - h/r) - (r - h) sqrt(2rh - h^2) + (2/3) pi hi h^2
    // (3r - h) / r = 2e-6 (the 2:1 heads' volume, which the window's formula is for hi = r/2): 0.0012155935.
    // The bound is the unrounded V of the window's formula, pi r^2 L + (4/3) 6.2831854 r hi^2.
    {"the level in a tiny vessel",
     {"level", "--r", "0.001", "--L", "1", "--hi", "0.0005", "--volume", "0.000002"},
     0,
     "h 0.001215594\n",
     ""},
    {"a volume beyond a tiny vessel",
     {"level", "--r", "0.001", "--L", "1", "--hi", "0.0005", "--volume", "0.00001"},
     2,
     "",
     "corvalen-calc level: --volume must lie between 0 and V = 3.1436870487231265e-06 (got '0.00001')\n"},
    // V = pi r^2 L = 1.9635e303 is finite although the window's rounding to five decimals overflows.
    {"a vessel near the largest volume",
     {"volume", "--r", "2.5e151", "--L", "1", "--h", "0", "--hi", "0"},
     0,
     "V 1.963495408494e+303\nVh 0\n",
     ""},
    {"a vessel whose volume overflows",
     {"volume", "--r", "1e160", "--L", "1", "--h", "0", "--hi", "0"},
     2,
     "",
     "corvalen-calc volume: --r, --L, --hi: the vessel is too large: its volume overflows\n"},
    {"ten million and one rows",
     {"chart", "--r", "1", "--L", "1", "--hi", "0.5", "--step", "0.0000002"},
     2,
     "",
     "corvalen-calc chart: --step is too small: the chart would have more than 10000000 rows (got "
     "'0.0000002')\n"},
};

class OutcomeTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(OutcomeTest, IsWhatTheUserExpects) {
    const Outcome& c = GetParam();
    const ProgramResult result = runProgram(c.arguments);
    EXPECT_EQ(c.exitCode, result.exitCode);
    EXPECT_EQ(c.firstLineOnly ? c.out + "\n" : c.out,
              c.firstLineOnly ? result.out.substr(0, result.out.find('\n') + 1) : result.out);
    EXPECT_EQ(c.err, result.err);
}

INSTANTIATE_TEST_SUITE_P(Table, OutcomeTest, ::testing::ValuesIn(kOutcomes), corvalen::testing::RowName{});

// -h, --help, help: the same text; help COMMAND is COMMAND --help.
TEST(Help, EveryWayOfAskingGivesTheSameText) {
    const std::string general = runProgram({"--help"}).out;
    EXPECT_EQ(general, runProgram({"-h"}).out);
    EXPECT_EQ(general, runProgram({"help"}).out);
    const std::string level = runProgram({"level", "--help"}).out;
    EXPECT_EQ(level, runProgram({"help", "level"}).out);
    EXPECT_EQ(level, runProgram({"level", "--r", "1", "-h"}).out);
}

// The level in the tiny vessel gives the volume back to the 1e-9 m it is printed to (a relative 1e-6 of
// the level there).
TEST(TinyVessel, LevelGivesTheVolumeBack) {
    const ProgramResult volume = runProgram({"volume", "--r", "0.001", "--L", "1", "--hi", "0.0005", "--h",
                                             "0.001215594", "--precision", "full"});
    ASSERT_EQ(0, volume.exitCode) << volume.err;
    const std::string Vh = volume.out.substr(volume.out.find("Vh ") + 3);
    EXPECT_NEAR(2e-6, std::strtod(Vh.c_str(), nullptr), 2e-6 * 2e-6);
}

// The chart's rows are counted exactly: 2 / 2e-7 levels below the top and the top make 10,000,001 rows,
// one too many; a step a little larger gives exactly the limit.
TEST(ChartRows, AreCountedExactly) {
    EXPECT_EQ(5, cli::chartRowCount(2, 0.5));
    EXPECT_EQ(8, cli::chartRowCount(2, 0.3));
    EXPECT_EQ(2, cli::chartRowCount(2, 5));
    EXPECT_EQ(10'000'001, cli::chartRowCount(2, 2e-7));
    EXPECT_EQ(10'000'000, cli::chartRowCount(2, 2.0000002e-7));
    EXPECT_EQ(cli::kMaxChartRows, cli::chartRowCount(2, 2.0000002e-7));
}

} // namespace
