// Qt's own texts in Simplified Chinese: the context menu of the number boxes and the buttons of the message
// boxes, while the program's translation is installed as start-up installs it, and in English again once
// it is removed (the other tests look for Qt's English texts).
#include "ui_fixture.h"

#include "ui/qt/app/qt_translation.h"
#include "ui/qt/app/start_up.h"
#include "ui/qt/controls/edit_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include <memory>

namespace uitest {
namespace {

// The entries of a line edit's standard context menu, separators left out, each without the shortcut
// that follows its text after a tab.
QStringList contextMenuTexts(QLineEdit& box) {
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    return texts;
}

// Qt's Simplified Chinese texts of the entries Undo, Redo, Cut, Copy, Paste, Delete and Select All, with
// their accelerator letters.
const QStringList chineseEntries = {
    QString::fromUtf8("撤消(&U)"), QString::fromUtf8("重做(&R)"), QString::fromUtf8("剪切(&T)"),
    QString::fromUtf8("复制(&C)"), QString::fromUtf8("粘贴(&P)"), QString::fromUtf8("删除"),
    QString::fromUtf8("全选"),
};
const QStringList englishEntries = {
    QStringLiteral("&Undo"),  QStringLiteral("&Redo"),  QStringLiteral("Cu&t"),       QStringLiteral("&Copy"),
    QStringLiteral("&Paste"), QStringLiteral("Delete"), QStringLiteral("Select All"),
};

using QtTexts = UiTest;

TEST_F(QtTexts, NumberBoxContextMenuIsInChineseWhileTheTranslationIsInstalledAndInEnglishAfterwards) {
    auto* box = control<ui::qt::EditBox>("编辑框r");
    ASSERT_NE(box, nullptr);
    {
        const ui::qt::QtTranslation translation;
        ASSERT_TRUE(translation.installed());
        EXPECT_EQ(contextMenuTexts(*box), chineseEntries);
    }
    EXPECT_EQ(contextMenuTexts(*box), englishEntries);
}

TEST_F(QtTexts, MessageBoxButtonIsInChinese) {
    const ui::qt::QtTranslation translation;
    ASSERT_TRUE(translation.installed());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Corvalen"),
                    QString::fromUtf8("加载启动窗口失败。"), QMessageBox::Ok);
    ASSERT_NE(box.button(QMessageBox::Ok), nullptr);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
}

// Start-up installs the translation for as long as the program runs, whatever the locale.
TEST_F(QtTexts, StartUpShowsTheContextMenuInChineseUnderAnEnglishLocale) {
    const QLocale localeBefore;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList entriesShown;
    QMetaObject::invokeMethod(
        qApp,
        [&entriesShown] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<ui::qt::MainWindow*>(widget)) {
                    if (auto* box = qobject_cast<QLineEdit*>(window->control("编辑框r")))
                        entriesShown = contextMenuTexts(*box);
                    window->close();
                }
            }
        },
        Qt::QueuedConnection);

    EXPECT_EQ(ui::qt::startUp(ui::mainWindowDefinition()), 0);
    QLocale::setDefault(localeBefore);
    EXPECT_EQ(entriesShown, chineseEntries);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("&Paste"));
}

} // namespace
} // namespace uitest
