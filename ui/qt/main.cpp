#include "ui/qt/app/start_up.h"
#include "ui/core/definition/window_definition.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return ui::qt::startUp(ui::mainWindowDefinition());
}
