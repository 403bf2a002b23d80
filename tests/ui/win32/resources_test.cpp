// The pictures compiled into the program, found by their path in resources/.
#include "ui/win32/app/resources.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using corvalen::testing::PrintTo;

struct Name {
    const char* name;
    const char* path;
    const wchar_t* resource;
};

class ResourceName : public ::testing::TestWithParam<Name> {};

TEST_P(ResourceName, IsThePathInUpperCaseWithUnderscores) {
    EXPECT_EQ(ui::win32::resourceName(GetParam().path), GetParam().resource);
}

INSTANTIATE_TEST_SUITE_P(Paths, ResourceName,
                         ::testing::Values(Name{"StartButton", "start_button.jpg", L"START_BUTTON_JPG"},
                                           Name{"Icon", "icons/16/corvalen.png", L"ICONS_16_CORVALEN_PNG"},
                                           Name{"Legend", "symbol_legend.gif", L"SYMBOL_LEGEND_GIF"}),
                         corvalen::testing::RowName{});

std::byte byte(unsigned value) {
    return static_cast<std::byte>(value);
}

TEST(ResourceBytes, HoldTheWholeJpegOfTheStartButton) {
    const std::span<const std::byte> jpeg = ui::win32::resourceBytes("start_button.jpg");
    ASSERT_GE(jpeg.size(), 4u);
    // A JPEG starts with its start-of-image marker and ends with its end-of-image marker.
    EXPECT_EQ(jpeg[0], byte(0xFF));
    EXPECT_EQ(jpeg[1], byte(0xD8));
    EXPECT_EQ(jpeg[jpeg.size() - 2], byte(0xFF));
    EXPECT_EQ(jpeg[jpeg.size() - 1], byte(0xD9));
}

TEST(ResourceBytes, HoldTheGifsOfThePictureBoxes) {
    for (const char* path : {"symbol_legend.gif", "vessel_drawing.gif"}) {
        const std::span<const std::byte> gif = ui::win32::resourceBytes(path);
        ASSERT_GE(gif.size(), 6u) << path;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(gif.data()), 6), "GIF89a") << path;
    }
}

TEST(ResourceBytes, AreNoneForAPathWithoutResource) {
    EXPECT_TRUE(ui::win32::resourceBytes("no_such_picture.jpg").empty());
    EXPECT_TRUE(ui::win32::resourceBytes("").empty());
}

} // namespace
