// The start button's face: its picture centred and clipped to the inside of its 2-pixel edge, the edge
// raised and turning sunken while the button is held down, the picture then a pixel right and down; or its
// caption when the picture cannot be decoded.
#include "jpeg_fixture.h"
#include "picture_fixture.h"
#include "ui_fixture.h"

#include "ui/qt/controls/edit_box.h"
#include "ui/qt/controls/picture_button.h"

#include "row_names.h"

#include <QTest>

#include <array>
#include <functional>

namespace uitest {
namespace {

using corvalen::testing::PrintTo;

const QColor pictureGreen(0, 200, 0);

using PictureButton = UiTest;

TEST_F(PictureButton, PictureAsLargeAsTheButtonLosesOnlyWhatLiesUnderTheFrame) {
    ui::qt::PictureButton button(QStringLiteral("开始计算"), flatJpeg(168, 56, pictureGreen), nullptr);
    button.resize(168, 56);
    const QImage face = button.grab().toImage();
    const QRect inside = button.pictureArea();
    ASSERT_LT(inside.width(), 168);

    for (const QPoint point : {inside.topLeft(), inside.bottomRight(), inside.center(),
                               QPoint(inside.left(), inside.bottom()), QPoint(inside.right(), inside.top())})
        EXPECT_TRUE(near(face.pixelColor(point), pictureGreen)) << point.x() << "," << point.y();
    for (const QPoint point : {QPoint(0, 0), QPoint(84, 0), QPoint(0, 28), QPoint(167, 55), QPoint(84, 55)})
        EXPECT_FALSE(near(face.pixelColor(point), pictureGreen)) << point.x() << "," << point.y();
}

TEST_F(PictureButton, SmallerPictureSitsInTheMiddle) {
    ui::qt::PictureButton button(QStringLiteral("开始计算"), flatJpeg(100, 30, pictureGreen), nullptr);
    button.resize(168, 56);
    const QImage face = button.grab().toImage();
    // Offsets (168 - 100) / 2 = 34 and (56 - 30) / 2 = 13.
    EXPECT_TRUE(near(face.pixelColor(34, 13), pictureGreen));
    EXPECT_TRUE(near(face.pixelColor(133, 42), pictureGreen));
    EXPECT_FALSE(near(face.pixelColor(33, 28), pictureGreen));
    EXPECT_FALSE(near(face.pixelColor(134, 28), pictureGreen));
    EXPECT_FALSE(near(face.pixelColor(84, 12), pictureGreen));
    EXPECT_FALSE(near(face.pixelColor(84, 43), pictureGreen));
}

TEST_F(PictureButton, ShowsItsCaptionWhenThePictureCannotBeDecoded) {
    ui::qt::PictureButton broken(QStringLiteral("开始计算"), QByteArray("not a picture"), nullptr);
    ui::qt::PictureButton blank(QString(), QByteArray("not a picture"), nullptr);
    broken.resize(168, 56);
    blank.resize(168, 56);
    EXPECT_TRUE(broken.picture().isNull());
    EXPECT_EQ(broken.text(), QString::fromUtf8("开始计算"));
    // The caption is the only difference between the two faces.
    EXPECT_NE(broken.grab().toImage(), blank.grab().toImage());
}

TEST_F(PictureButton, TheStartButtonShowsItsOwnPicture) {
    auto* button = control<ui::qt::PictureButton>("按钮1");
    EXPECT_EQ(button->picture().size(), QSize(168, 56));
    EXPECT_EQ(button->text(), QString::fromUtf8("开始计算"));
}

// The colours of one ring of the edge as palette roles, Windows' system colours being highlight = Light,
// 3D light = Midlight, shadow = Dark and dark shadow = Shadow in Qt's palette.
struct RingRoles {
    QPalette::ColorRole topLeft;
    QPalette::ColorRole bottomRight;
};
using EdgeRoles = std::array<RingRoles, 2>; // from the outside in

// Raised: 3D light / dark shadow outside, highlight / shadow inside.
constexpr EdgeRoles raisedEdge{{{QPalette::Midlight, QPalette::Shadow}, {QPalette::Light, QPalette::Dark}}};
// Sunken: shadow / highlight outside, dark shadow / 3D light inside.
constexpr EdgeRoles sunkenEdge{{{QPalette::Dark, QPalette::Light}, {QPalette::Shadow, QPalette::Midlight}}};

// Every pixel of the 2-pixel edge of a W × H face: in ring k, the top line from (k, k) to (W - 2 - k, k)
// and the left line from (k, k) to (k, H - 2 - k) take the top-left colour; the bottom line from
// (k, H - 1 - k) to (W - 1 - k, H - 1 - k) and the right line from (W - 1 - k, k) to (W - 1 - k, H - 1 - k)
// the bottom-right colour.
void expectEdge(const QImage& face, const QPalette& palette, const EdgeRoles& edge) {
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    int wrong = 0;
    const auto check = [&](int x, int y, QPalette::ColorRole role) {
        const QColor expected = palette.color(role);
        if (face.pixel(x, y) != expected.rgb() && ++wrong <= 5)
            ADD_FAILURE() << "edge pixel " << x << "," << y << " should be " << expected.name().toStdString()
                          << " but is " << face.pixelColor(x, y).name().toStdString();
    };
    for (int k = 0; k < 2; ++k) {
        for (int x = k; x <= right - k; ++x) {
            if (x < right - k)
                check(x, k, edge[k].topLeft);
            check(x, bottom - k, edge[k].bottomRight);
        }
        for (int y = k; y <= bottom - k; ++y) {
            if (y < bottom - k)
                check(k, y, edge[k].topLeft);
            check(right - k, y, edge[k].bottomRight);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// How many pixels of the pressed face inside the edge differ from the released face's pixel one up and
// one to the left, among those whose both pixels lie inside the edge. None when the picture has moved by
// exactly (1, 1).
int unshiftedPixels(const QImage& released, const QImage& pressed) {
    int wrong = 0;
    for (int y = 3; y <= pressed.height() - 3; ++y)
        for (int x = 3; x <= pressed.width() - 3; ++x)
            if (pressed.pixel(x, y) != released.pixel(x - 1, y - 1) && ++wrong <= 5)
                ADD_FAILURE() << "pressed pixel " << x << "," << y << " is "
                              << pressed.pixelColor(x, y).name().toStdString() << ", not "
                              << released.pixelColor(x - 1, y - 1).name().toStdString();
    return wrong;
}

// How many pixels of `area` differ between the two images.
int differingPixels(const QImage& a, const QImage& b, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

// A way to hold the start button down, and to let it go again without clicking it (a click would start
// a calculation on empty boxes).
struct PressCase {
    const char* name;
    std::function<void(ui::qt::PictureButton&)> press;
    std::function<void(ui::qt::PictureButton&)> letGo;
};

class PressedStartButton : public UiTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressedStartButton, SinksItsEdgeAndMovesThePictureByOnePixel) {
    auto* button = control<ui::qt::PictureButton>("按钮1");
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->size(), QSize(168, 56));
    const QPalette palette = button->palette();
    // Released and pressed are compared with the focus where pressing leaves it, so that only the press
    // makes the difference.
    GetParam().press(*button);
    ASSERT_TRUE(button->isDown());
    const QImage pressed = grabbed(*button);
    GetParam().letGo(*button);
    ASSERT_FALSE(button->isDown());
    const QImage released = grabbed(*button);

    {
        SCOPED_TRACE("released");
        expectEdge(released, palette, raisedEdge);
    }
    {
        SCOPED_TRACE("pressed");
        expectEdge(pressed, palette, sunkenEdge);
    }
    EXPECT_EQ(unshiftedPixels(released, pressed), 0);
    // The whole edge changes, 2 · 2 · (168 + 56) - 16 = 880 pixels, and with the picture's one-pixel move
    // much of the 164 × 52 inside: more than a quarter of it.
    const QRect inside(2, 2, 164, 52);
    EXPECT_EQ(differingPixels(released, pressed, released.rect()) -
                  differingPixels(released, pressed, inside),
              880);
    EXPECT_GT(differingPixels(released, pressed, inside), 164 * 52 / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressedStartButton,
    ::testing::Values(
        PressCase{"SetDown", [](ui::qt::PictureButton& b) { b.setDown(true); },
                  [](ui::qt::PictureButton& b) { b.setDown(false); }},
        // Let go outside the button, where the release clicks nothing.
        PressCase{
            "MouseHeldDown", [](ui::qt::PictureButton& b) { QTest::mousePress(&b, Qt::LeftButton); },
            [](ui::qt::PictureButton& b) { QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(-20, -20)); }},
        // Space held with the focus on the button; moving the focus away lets it go without a click.
        PressCase{"SpaceHeldDown",
                  [](ui::qt::PictureButton& b) {
                      b.setFocus(Qt::OtherFocusReason);
                      QTest::keyPress(&b, Qt::Key_Space);
                  },
                  [](ui::qt::PictureButton& b) {
                      b.window()->findChild<ui::qt::EditBox*>()->setFocus(Qt::OtherFocusReason);
                      b.setFocus(Qt::OtherFocusReason);
                  }}),
    corvalen::testing::RowName{});

TEST_F(PictureButton, KeyboardFocusAddsTheStylesFocusRectangleInsideTheEdge) {
    auto* button = control<ui::qt::PictureButton>("按钮1");
    ASSERT_NE(button, nullptr);
    const QImage unfocused = grabbed(*button);
    // The focus reached by the keyboard, so that the style shows it.
    button->setFocus(Qt::TabFocusReason);
    button->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = grabbed(*button);

    expectEdge(focused, button->palette(), raisedEdge);
    const QRect inside = button->pictureArea();
    EXPECT_GT(differingPixels(unfocused, focused, inside), 0);
    EXPECT_EQ(differingPixels(unfocused, focused, focused.rect()),
              differingPixels(unfocused, focused, inside));
}

} // namespace
} // namespace uitest
