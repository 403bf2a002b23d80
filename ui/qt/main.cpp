#include "ui/core/definition/window_definition.h"
#include "ui/qt/app/display_check.h"
#include "ui/qt/app/start_up.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char* argv[]) {
    // Qt aborts in the QApplication's constructor when it has no display to open; the program says so
    // itself and ends with the start-up failure's exit code.
    const ui::qt::DisplaySettings display =
        ui::qt::readDisplaySettings([](const char* name) { return std::getenv(name); }, argc, argv);
    if (!ui::qt::displayGiven(display)) {
        std::fprintf(stderr, "%s\n", ui::qt::noDisplayMessage().c_str());
        return ui::qt::startUpFailed;
    }
    std::optional<ui::qt::DisplayFailureExit> failureExit(std::in_place, display);
    QApplication application(argc, argv);
    failureExit.reset();

    return ui::qt::startUp(ui::mainWindowDefinition());
}
