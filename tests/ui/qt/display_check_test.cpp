// Whether the program has a display to open: the settings that give one, and what the program says and
// does when there is none or Qt cannot open it.
#include "ui/qt/app/display_check.h"

#include "row_names.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using corvalen::testing::PrintTo;

struct DisplayCase {
    const char* label;
    std::map<std::string, std::string> environment;
    std::vector<const char*> arguments; // after the program's name
    bool given;
};

const DisplayCase displayCases[] = {
    {"Nothing", {}, {}, false},
    {"DISPLAY", {{"DISPLAY", ":0"}}, {}, true},
    {"RemoteDISPLAY", {{"DISPLAY", "localhost:10.0"}}, {}, true},
    {"EmptyDISPLAY", {{"DISPLAY", ""}}, {}, false},
    {"WAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
    {"EmptyWAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", ""}}, {}, false},
    {"QT_QPA_PLATFORM", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
    {"EmptyQT_QPA_PLATFORM", {{"QT_QPA_PLATFORM", ""}}, {}, false},
    {"AllEmpty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {}, false},
    {"OtherVariablesOnly", {{"XDG_SESSION_TYPE", "x11"}, {"HOME", "/root"}}, {}, false},
    {"PlatformArgument", {}, {"-platform", "offscreen"}, true},
    {"PlatformArgumentWithTwoDashes", {}, {"--platform", "offscreen"}, true},
    {"PlatformArgumentAfterOthers", {}, {"-reverse", "-platform", "vnc"}, true},
    {"PlatformArgumentWithoutValue", {}, {"-platform"}, false},
    {"PlatformArgumentWithEqualsSign", {}, {"-platform=offscreen"}, false},
    {"DisplayArgument", {}, {"-display", ":1"}, true},
    {"DisplayArgumentWithTwoDashes", {}, {"--display", ":1"}, true},
    {"DisplayArgumentWithoutValue", {}, {"-display"}, false},
    {"PlatformAsValueOfAnotherOption", {}, {"-qwindowtitle", "-platform", "x"}, false},
    {"DisplayAsValueOfTitle", {}, {"-title", "-display"}, false},
    {"PlatformThemeIsNoPlatform", {}, {"-platformtheme", "gtk3"}, false},
    {"PlainArguments", {}, {"offscreen", ":0"}, false},
};

class DisplayDecision : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayDecision, GivesADisplayExactlyWhenTheEnvironmentOrTheCommandLineNamesOne) {
    const DisplayCase& c = GetParam();
    const auto variable = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found != c.environment.end() ? found->second.c_str() : nullptr;
    };
    std::vector<const char*> argv{"corvalen"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    argv.push_back(nullptr); // as main() receives it: argv[argc] is null

    const ui::qt::DisplaySettings settings =
        ui::qt::readDisplaySettings(variable, static_cast<int>(argv.size()) - 1, argv.data());
    EXPECT_EQ(ui::qt::displayGiven(settings), c.given);
}

INSTANTIATE_TEST_SUITE_P(Settings, DisplayDecision, ::testing::ValuesIn(displayCases),
                         corvalen::testing::RowName{});

TEST(DisplayCheck, TheProgramsOwnNameIsNoOption) {
    const char* argv[] = {"-platform", "offscreen", nullptr};
    const auto nothingSet = [](const char*) -> const char* { return nullptr; };
    EXPECT_FALSE(ui::qt::displayGiven(ui::qt::readDisplaySettings(nothingSet, 1, argv)));
}

TEST(DisplayCheck, SaysInOneLineThatNoDisplayIsAvailableAndWhatToSet) {
    EXPECT_EQ(ui::qt::noDisplayMessage(),
              "corvalen: no display available: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM");
}

TEST(DisplayCheck, NamesTheSettingsThatWereTriedWhenTheDisplayCannotBeOpened) {
    ui::qt::DisplaySettings settings;
    settings.display = ":5";
    EXPECT_EQ(ui::qt::displayFailureMessage(settings),
              "corvalen: the display cannot be opened (DISPLAY=:5): Qt's platform plugin could not start");
    settings.platform = "xcb";
    settings.platformArgument = "vnc";
    EXPECT_EQ(ui::qt::displayFailureMessage(settings),
              "corvalen: the display cannot be opened (DISPLAY=:5, QT_QPA_PLATFORM=xcb, -platform vnc): Qt's "
              "platform plugin could not start");
}

// Qt's fatal message, as it sends it when no platform plugin could start.
TEST(DisplayFailureExitDeathTest, EndsWithTheStartUpFailuresExitCodeAndOneLineOnAFatalMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the process runs Qt's threads
    ui::qt::DisplaySettings settings;
    settings.display = ":5";
    EXPECT_EXIT(
        {
            const ui::qt::DisplayFailureExit failureExit(settings);
            qFatal("This application failed to start because no Qt platform plugin could be initialized.");
        },
        ::testing::ExitedWithCode(255),
        "corvalen: the display cannot be opened \\(DISPLAY=:5\\): Qt's platform plugin could not start\n");
}

std::vector<QString> messagesSeen;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    messagesSeen.push_back(message);
}

TEST(DisplayCheck, FailureExitPassesQtsOtherMessagesOnAndRestoresTheHandlerBeforeIt) {
    messagesSeen.clear();
    const QtMessageHandler before = qInstallMessageHandler(&recordMessage);
    {
        const ui::qt::DisplayFailureExit failureExit(ui::qt::DisplaySettings{});
        qWarning("could not connect to display :5");
    }
    const QtMessageHandler afterwards = qInstallMessageHandler(before);
    ASSERT_EQ(messagesSeen.size(), 1u);
    EXPECT_EQ(messagesSeen[0], QStringLiteral("could not connect to display :5"));
    EXPECT_EQ(afterwards, &recordMessage);
}

} // namespace
