// The nineteen controls of the main window as the user meets them: names, kinds, parents, places, stacking,
// focus and pointers.
#include "ui_fixture.h"

#include "ui/qt/controls/edit_box.h"
#include "ui/qt/controls/picture_button.h"

#include "main_window_values.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <vector>

namespace uitest {
namespace {

using uishared::Kind;
using ExpectedControl = uishared::Control;

// In definition order, which is also the stacking order from the top down.
constexpr auto& expectedControls = uishared::controls;

QRect qRect(const ui::Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

// The controls of one parent from the top of its stack down. Qt stacks children in the order of its
// children list, the last one on top.
std::vector<QString> stackFromTop(const QWidget& parent) {
    std::vector<QString> names;
    for (const QObject* child : parent.children())
        if (child->isWidgetType())
            names.insert(names.begin(), child->objectName());
    return names;
}

std::vector<QString> expectedStack(const char* parent) {
    std::vector<QString> names;
    for (const ExpectedControl& control : expectedControls)
        if (QString::fromUtf8(control.parent) == QString::fromUtf8(parent))
            names.push_back(QString::fromUtf8(control.name));
    return names;
}

using MainWindowControls = UiTest;

TEST_F(MainWindowControls, HaveTheirNamesKindsParentsAndPlaces) {
    ui::qt::MainWindow& window = mainWindow();
    for (const ExpectedControl& expected : expectedControls) {
        SCOPED_TRACE(expected.name);
        QWidget* control = window.control(expected.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), QString::fromUtf8(expected.name));
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(expected.name));
        const QWidget* parent = *expected.parent ? window.control(expected.parent) : &window;
        EXPECT_EQ(control->parentWidget(), parent);
        EXPECT_EQ(control->geometry(), qRect(expected.place));
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(control->isEnabled());

        auto* edit = qobject_cast<ui::qt::EditBox*>(control);
        switch (expected.kind) {
        case Kind::NumberBox:
        case Kind::ResultBox:
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->isReadOnly(), expected.kind == Kind::ResultBox);
            EXPECT_EQ(edit->text(), QString());
            EXPECT_EQ(edit->cursorPosition(), 0);
            EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
            EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
            EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus); // a tab stop, and takes a click
            break;
        case Kind::Button:
            ASSERT_NE(qobject_cast<ui::qt::PictureButton*>(control), nullptr);
            EXPECT_EQ(control->focusPolicy(), Qt::ClickFocus); // takes a click, but is no tab stop
            EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
            break;
        case Kind::Decoration:
            EXPECT_EQ(edit, nullptr);
            EXPECT_EQ(qobject_cast<QAbstractButton*>(control), nullptr);
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(control->testAttribute(Qt::WA_SetCursor)); // the window's arrow
            break;
        }
    }
}

TEST_F(MainWindowControls, StackInDefinitionOrderWithTheFirstOnTop) {
    ui::qt::MainWindow& window = mainWindow();
    EXPECT_EQ(stackFromTop(window), expectedStack(""));
    EXPECT_EQ(stackFromTop(*window.control("分组框1")), expectedStack("分组框1"));
    EXPECT_TRUE(stackFromTop(*window.control("分组框2")).empty());
}

TEST_F(MainWindowControls, ControlsInTheGroupBoxLieAtTheirWindowPlaces) {
    ui::qt::MainWindow& window = mainWindow();
    for (const auto& [name, topLeft] : uishared::groupBoxControlsInTheWindow)
        EXPECT_EQ(window.control(name)->mapTo(&window, QPoint(0, 0)), QPoint(topLeft.x, topLeft.y)) << name;
}

TEST_F(MainWindowControls, FocusStartsInTheRadiusBoxWithTheCaretAtItsStart) {
    ui::qt::MainWindow& window = mainWindow();
    auto* radius = control<ui::qt::EditBox>("编辑框r");
    EXPECT_EQ(QApplication::focusWidget(), radius);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(radius->cursorPosition(), 0);
    EXPECT_FALSE(radius->hasSelectedText());
}

TEST_F(MainWindowControls, TheButtonTakesTheFocusWhenClicked) {
    auto* button = control<ui::qt::PictureButton>("按钮1");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(MainWindowControls, ResizingTheWindowMovesNoControl) {
    ui::qt::MainWindow& window = mainWindow();
    for (const QSize size :
         {QSize(900, 700), QSize(200, 150), QSize(uishared::outerSize.width, uishared::outerSize.height)}) {
        window.resize(size);
        for (const ExpectedControl& expected : expectedControls)
            EXPECT_EQ(window.control(expected.name)->geometry(), qRect(expected.place))
                << expected.name << " at window size " << size.width() << "x" << size.height();
    }
}

} // namespace
} // namespace uitest
