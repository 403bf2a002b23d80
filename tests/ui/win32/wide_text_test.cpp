// The texts at the edge of the Windows front-end: the definition's UTF-8 and the numeric core's GB2312
// bytes to and from the window system's UTF-16.
#include "ui/win32/text/wide_text.h"

#include "row_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using corvalen::testing::PrintTo;

struct Conversion {
    const char* name;
    std::wstring text;
    std::string bytes;
};

class Gb2312RoundTrip : public ::testing::TestWithParam<Conversion> {};

TEST_P(Gb2312RoundTrip, GivesTheGb2312BytesAndBack) {
    const Conversion& c = GetParam();
    EXPECT_EQ(ui::win32::toGb2312(c.text), c.bytes);
    EXPECT_EQ(ui::win32::fromGb2312(c.bytes), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Gb2312RoundTrip,
    ::testing::Values(Conversion{"Empty", L"", ""}, Conversion{"Ascii", L"1.5e-3", "1.5e-3"},
                      Conversion{"FullWidthDigit", L"\uFF11", "\xA3\xB1"},
                      Conversion{"FullWidthNumber", L"\uFF11\uFF0E\uFF15", "\xA3\xB1\xA3\xAE\xA3\xB5"},
                      Conversion{"FullWidthColon", L"r\uFF1A", "r\xA3\xBA"},
                      Conversion{"Caption", L"开始计算", "\xBF\xAA\xCA\xBC\xBC\xC6\xCB\xE3"},
                      Conversion{"TitleWithEmDashes", L"Corvalen\u2014\u2014P", "Corvalen\xA1\xAA\xA1\xAAP"}),
    corvalen::testing::RowName{});

class OutsideGbk : public ::testing::TestWithParam<Conversion> {};

TEST_P(OutsideGbk, BecomesOneQuestionMarkPerCharacter) {
    EXPECT_EQ(ui::win32::toGb2312(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, OutsideGbk,
                         ::testing::Values(Conversion{"Thai", L"1\u0E012", "1?2"},
                                           Conversion{"BeyondTheBasicPlane", L"a\U0001F600b", "a?b"},
                                           Conversion{"LoneSurrogate", std::wstring(1, L'\xD800') + L"7",
                                                      "?7"},
                                           Conversion{"SeveralInARow", L"\u0E01\u0E02\u0E04", "???"}),
                         corvalen::testing::RowName{});

class BadGbkBytes : public ::testing::TestWithParam<Conversion> {};

TEST_P(BadGbkBytes, BecomeQuestionMarksWithoutSwallowingWhatFollows) {
    EXPECT_EQ(ui::win32::fromGb2312(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, BadGbkBytes,
                         ::testing::Values(Conversion{"LeadByteAtTheEnd", L"5?", "5\x81"},
                                           Conversion{"LeadByteBeforeAscii", L"?1",
                                                      "\x81"
                                                      "1"},
                                           Conversion{"ByteFF", L"?2",
                                                      "\xFF"
                                                      "2"}),
                         corvalen::testing::RowName{});

TEST(Utf8Text, BecomesUtf16WithReplacementCharactersForBadBytes) {
    EXPECT_EQ(ui::win32::fromUtf8(""), L"");
    EXPECT_EQ(ui::win32::fromUtf8("Corvalen——Peltramo论坛作品"),
              L"Corvalen\u2014\u2014Peltramo\u8BBA\u575B\u4F5C\u54C1");
    EXPECT_EQ(ui::win32::fromUtf8("\xF0\x9F\x98\x80"), L"\U0001F600");
    EXPECT_EQ(ui::win32::fromUtf8("a\xFF"
                                  "b"),
              L"a\uFFFDb");
}

} // namespace
