// Whether the program has a display to open its window on, decided before the QApplication exists: Qt
// ends the process with abort() when its platform plugin cannot start, so without a display the program
// says so itself, in one line, and ends with the start-up failure's exit code.
#pragma once

#include <functional>
#include <string>

namespace ui::qt {

// What tells Qt's platform integration which display to open. An empty value counts as not set, as it
// does for Qt.
struct DisplaySettings {
    std::string display;          // DISPLAY: the X server of the default platform plugin, xcb
    std::string waylandDisplay;   // WAYLAND_DISPLAY: a Wayland compositor
    std::string platform;         // QT_QPA_PLATFORM: the platform plugin, e.g. "offscreen" or "xcb:..."
    std::string platformArgument; // the value of -platform on the command line
    std::string displayArgument;  // the value of -display on the command line (read by the xcb plugin)
};

// The settings of a process: `variable` looks up an environment variable and gives null when it is not set;
// argv holds the argc arguments that main() receives. The command line is read as Qt reads it: an option
// may start with "--" as well as "-", takes the argument after it as its value, and the last one counts.
// The value of each of Qt's other options that take one (-platformtheme, -qwindowtitle, -geometry, ...) is
// skipped, so "-qwindowtitle -platform" sets no platform.
DisplaySettings readDisplaySettings(const std::function<const char*(const char*)>& variable, int argc,
                                    const char* const argv[]);

// Whether a display is given at all: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set, or -platform or
// -display is on the command line. Without any of them the default plugin, xcb, has no X server to
// connect to.
bool displayGiven(const DisplaySettings& settings);

// The line on stderr when no display is given (without the newline).
std::string noDisplayMessage();

// The line on stderr when the display that is given cannot be opened, naming the settings that were tried
// (without the newline).
std::string displayFailureMessage(const DisplaySettings& settings);

// While it exists, a fatal message from Qt ends the process at once with displayFailureMessage(settings)
// on stderr and the start-up failure's exit code, instead of Qt's own explanation and abort(). During the
// construction of the QApplication, which it is meant to span, Qt sends one only when no platform plugin
// could start: no X server at DISPLAY, access to it refused, a platform plugin that does not exist. Qt's
// other messages go on to the message handler that was installed before. One may exist at a time.
class DisplayFailureExit {
public:
    explicit DisplayFailureExit(const DisplaySettings& settings);
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

} // namespace ui::qt
