// Qt's own texts in Simplified Chinese, like the window's texts, whatever the user's locale: the edit boxes'
// context menu (撤消, 重做, 剪切, 复制, 粘贴, 删除, 全选), the buttons of the message boxes (确定) and the
// names of the keys in shortcuts. Qt's translation of them, qtbase_zh_CN.qm, is compiled into the program;
// it depends on no other catalogue.
#pragma once

#include <QTranslator>

namespace ui::qt {

// While it exists, Qt's texts are translated into Simplified Chinese.
class QtTranslation {
public:
    // Loads the compiled-in catalogue and installs it on the application, which must exist. Should it not
    // load, a warning says so and Qt's texts stay in English.
    QtTranslation();
    // Removes it from the application again.
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace ui::qt
