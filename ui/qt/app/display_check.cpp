#include "ui/qt/app/display_check.h"

#include "ui/qt/app/start_up.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui::qt {

namespace {

std::string valueOf(const std::function<const char*(const char*)>& variable, const char* name) {
    const char* value = variable(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Qt's options that take the argument after them as their value, besides -platform and -display: those of
// the platform integration and, as xcb is the default plugin, its X11 names of them.
constexpr std::array<std::string_view, 8> otherOptionsWithValue = {
    "-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle",
    "-qwindowicon",        "-geometry",      "-title",           "-icon",
};

// Set by DisplayFailureExit while it exists.
QtMessageHandler previousHandler = nullptr;
std::string failureLine;

void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fputs(failureLine.c_str(), stderr);
    std::fflush(stderr);
    // Nothing has been built yet that would need to be torn down.
    std::_Exit(startUpFailed);
}

} // namespace

DisplaySettings readDisplaySettings(const std::function<const char*(const char*)>& variable, int argc,
                                    const char* const argv[]) {
    DisplaySettings settings{
        .display = valueOf(variable, "DISPLAY"),
        .waylandDisplay = valueOf(variable, "WAYLAND_DISPLAY"),
        .platform = valueOf(variable, "QT_QPA_PLATFORM"),
        .platformArgument = {},
        .displayArgument = {},
    };
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr)
            continue;
        std::string_view option = argv[i];
        if (option.starts_with("--"))
            option.remove_prefix(1);
        const bool hasValue = i + 1 < argc && argv[i + 1] != nullptr;
        if (option == "-platform" || option == "-display") {
            if (hasValue)
                (option == "-platform" ? settings.platformArgument : settings.displayArgument) = argv[++i];
        } else if (std::find(otherOptionsWithValue.begin(), otherOptionsWithValue.end(), option) !=
                   otherOptionsWithValue.end()) {
            ++i;
        }
    }
    return settings;
}

bool displayGiven(const DisplaySettings& settings) {
    return !settings.display.empty() || !settings.waylandDisplay.empty() || !settings.platform.empty() ||
           !settings.platformArgument.empty() || !settings.displayArgument.empty();
}

std::string noDisplayMessage() {
    return "corvalen: no display available: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM";
}

std::string displayFailureMessage(const DisplaySettings& settings) {
    std::string tried;
    const auto add = [&tried](std::string_view name, const std::string& value) {
        if (value.empty())
            return;
        tried += tried.empty() ? "" : ", ";
        tried.append(name).append(value);
    };
    add("DISPLAY=", settings.display);
    add("WAYLAND_DISPLAY=", settings.waylandDisplay);
    add("QT_QPA_PLATFORM=", settings.platform);
    add("-platform ", settings.platformArgument);
    add("-display ", settings.displayArgument);
    const std::string settingsTried = tried.empty() ? std::string() : " (" + tried + ")";
    return "corvalen: the display cannot be opened" + settingsTried +
           ": Qt's platform plugin could not start";
}

DisplayFailureExit::DisplayFailureExit(const DisplaySettings& settings) {
    failureLine = displayFailureMessage(settings) + '\n';
    previousHandler = qInstallMessageHandler(&exitOnFatalMessage);
}

DisplayFailureExit::~DisplayFailureExit() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace ui::qt
