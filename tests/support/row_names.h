// Names for the rows of table-driven tests. A row struct that has a `label` member (or, failing that, a
// `name` member) of any string type gets, through the helpers here:
//
// - a GoogleTest name made from that label (RowName, the name generator of INSTANTIATE_TEST_SUITE_P), and
// - its label, instead of a dump of its bytes, wherever GoogleTest prints the row: in a failure's
//   "GetParam() = ..." line and in the test list that ctest reads (PrintTo).
//
//   namespace {
//   using corvalen::testing::PrintTo; // once, in the namespace that declares the row structs
//
//   struct VolumeCase {
//       const char* label;
//       double r;
//   };
//   class VolumeTest : public ::testing::TestWithParam<VolumeCase> {};
//   INSTANTIATE_TEST_SUITE_P(Table, VolumeTest, ::testing::ValuesIn(kCases), corvalen::testing::RowName{});
//   } // namespace
//
// Linked as corvalen::test_support.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace corvalen::testing {

template <class Row>
concept LabelledRow = requires(const Row& row) {
    { row.label } -> std::convertible_to<std::string_view>;
};

template <class Row>
concept NamedRow = requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string_view>;
};

// A row that says what it is: by its label, or by its name when it has no label.
template <class Row>
concept RowWithLabel = LabelledRow<Row> || NamedRow<Row>;

template <RowWithLabel Row> std::string_view rowLabel(const Row& row) {
    if constexpr (LabelledRow<Row>) {
        return row.label;
    } else {
        return row.name;
    }
}

// A label as a GoogleTest name, which may hold only ASCII letters, digits and underscores: every other
// byte becomes an underscore. "r = 0, h > 2r" -> "r___0__h___2r". Distinct labels must stay distinct
// after that; GoogleTest rejects a name that repeats within a suite.
inline std::string testName(std::string_view label) {
    std::string name(label);
    for (char& c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            c = '_';
        }
    }
    return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: each instance is named after its row's label.
struct RowName {
    template <RowWithLabel Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return testName(rowLabel(info.param));
    }
};

// How GoogleTest prints a row: as its label. GoogleTest looks for PrintTo in the namespace of the printed
// type, so that namespace brings this one in with `using corvalen::testing::PrintTo;`. Being constrained,
// it is preferred to GoogleTest's own catch-all PrintTo template, which would dump the row's bytes; a
// row's own non-template PrintTo is preferred to both.
template <RowWithLabel Row> void PrintTo(const Row& row, std::ostream* out) {
    *out << rowLabel(row);
}

} // namespace corvalen::testing
