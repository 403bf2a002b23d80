#include "ui/qt/app/qt_translation.h"

#include <QCoreApplication>
#include <QString>
#include <QtDebug>

namespace ui::qt {

namespace {

// Where ui/qt/CMakeLists.txt compiles the catalogue in.
const QString catalogueDirectory = QStringLiteral(":/corvalen/translations");
const QString catalogue = QStringLiteral("qtbase_zh_CN.qm");

} // namespace

QtTranslation::QtTranslation() {
    if (!translator_.load(catalogue, catalogueDirectory)) {
        qWarning().noquote() << "Qt's texts stay in English:" << catalogueDirectory + '/' + catalogue
                             << "cannot be loaded";
        return;
    }
    installed_ = QCoreApplication::installTranslator(&translator_);
}

QtTranslation::~QtTranslation() {
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

} // namespace ui::qt
