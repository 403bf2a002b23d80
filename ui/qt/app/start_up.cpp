#include "ui/qt/app/start_up.h"

#include "ui/qt/app/qt_translation.h"

#include "ui/qt/window/window_builder.h"

#include "calc/volume.h"

#include <QApplication>
#include <QMessageBox>
#include <QtDebug>

namespace ui::qt {

int startUp(const WindowDefinition& definition) {
    const QtTranslation qtTexts;
    calc::setFloatingPointEnvironment();

    const BuildResult built = buildMainWindow(definition);
    if (!built.window) {
        qCritical().noquote() << "The start window cannot be built:" << built.error;
        QMessageBox::critical(nullptr, QStringLiteral("Corvalen"), QStringLiteral("加载启动窗口失败。"));
        return startUpFailed;
    }

    QApplication::exec();
    return 0;
}

} // namespace ui::qt
