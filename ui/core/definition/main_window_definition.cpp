#include "ui/core/definition/event_handlers.h"
#include "ui/core/definition/window_definition.h"

namespace ui {
namespace {

// Every size is decoded at start-up and handed to the window manager, so the icon holds no more than these.
constexpr std::string_view programIcon[] = {
    "icons/16/corvalen.png",
    "icons/32/corvalen.png",
    "icons/48/corvalen.png",
    "icons/256/corvalen.png",
};

constexpr EventBinding windowEvents[] = {{Event::Created, &onMainWindowCreated}};
constexpr EventBinding startButtonEvents[] = {{Event::Clicked, &onStartClicked}};

constexpr FontSetting headlineFont{.face = "宋体", .pixelHeight = 32, .weight = 700};
constexpr FontSetting fieldLabelFont{.face = "宋体", .pixelHeight = 21};

constexpr TransLabelSettings fieldLabel(std::string_view text) {
    return {.text = text, .font = fieldLabelFont};
}
constexpr EditBoxSettings numberBox{.mode = EditInputMode::Number};
constexpr EditBoxSettings resultBox{.mode = EditInputMode::ReadOnly};
constexpr GroupBoxSettings groupBox(std::string_view title) {
    return {.title = title, .textColour = rgb(0, 128, 0), .background = rgb(255, 255, 255)};
}

// In stacking order: the first entry lies on top.
constexpr ControlDefinition controls[] = {
    {.name = "透明标签8",
     .place = {0, 440, 520, 24},
     .settings =
         TransLabelSettings{
             .text = "感谢大家一直以来对Peltramo论坛的支持，我们会开发更多实用的化工工具回报大家！",
             .textColour = rgb(128, 128, 128),
             .horizontal = HorizontalAlignment::Centre}},
    {.name = "透明标签7",
     .place = {16, -8, 488, 80},
     .settings = TransLabelSettings{.text = "Corvalen",
                                    .textColour = rgb(0, 96, 192),
                                    .font = headlineFont,
                                    .horizontal = HorizontalAlignment::Centre}},
    {.name = "编辑框Vh", .place = {384, 384, 96, 24}, .tabStop = true, .settings = resultBox},
    {.name = "透明标签6", .place = {352, 384, 32, 24}, .settings = fieldLabel("Vh：")},
    {.name = "编辑框V", .place = {384, 344, 96, 24}, .tabStop = true, .settings = resultBox},
    {.name = "透明标签5", .place = {352, 344, 32, 24}, .settings = fieldLabel("V：")},
    {.name = "编辑框hi", .place = {384, 184, 96, 24}, .tabStop = true, .settings = numberBox},
    {.name = "透明标签4", .place = {352, 184, 32, 24}, .settings = fieldLabel("hi：")},
    {.name = "编辑框h", .place = {384, 152, 96, 24}, .tabStop = true, .settings = numberBox},
    {.name = "透明标签3", .place = {352, 144, 32, 32}, .settings = fieldLabel("h：")},
    {.name = "编辑框L", .place = {384, 120, 96, 24}, .tabStop = true, .settings = numberBox},
    {.name = "透明标签2", .place = {352, 112, 32, 32}, .settings = fieldLabel("L：")},
    {.name = "编辑框r",
     .parent = "分组框1",
     .place = {48, 24, 96, 24},
     .tabStop = true,
     .settings = numberBox},
    {.name = "透明标签1", .parent = "分组框1", .place = {16, 16, 32, 32}, .settings = fieldLabel("r：")},
    {.name = "按钮1",
     .place = {336, 248, 168, 56},
     .cursor = Pointer::PointingHand,
     .settings = PictureButtonSettings{.caption = "开始计算", .picture = "start_button.jpg"},
     .events = startButtonEvents},
    {.name = "分组框2", .place = {336, 312, 168, 112}, .settings = groupBox("计算结果")},
    {.name = "分组框1", .place = {336, 64, 168, 176}, .settings = groupBox("必填项")},
    {.name = "图片框2",
     .place = {16, 240, 312, 192},
     .settings = PicBoxSettings{.picture = "symbol_legend.gif", .background = rgb(255, 255, 255)}},
    {.name = "图片框1",
     .place = {8, 56, 320, 176},
     .settings = PicBoxSettings{.picture = "vessel_drawing.gif"}},
};

constexpr WindowDefinition mainWindow{
    .window = {.title = "Corvalen——Peltramo论坛作品",
               .outerWidth = 522,
               .outerHeight = 498,
               .storedLeft = 50,
               .storedTop = 50,
               .icon = programIcon,
               .events = windowEvents},
    .controls = controls,
};

} // namespace

const WindowDefinition& mainWindowDefinition() {
    return mainWindow;
}

} // namespace ui
