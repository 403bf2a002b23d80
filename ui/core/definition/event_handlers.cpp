#include "ui/core/definition/event_handlers.h"

#include "calc/volume.h"

namespace ui {

void onMainWindowCreated(WindowContent& window) {
    window.applyTheme(2);
}

void onStartClicked(WindowContent& window) {
    const std::string r = window.readContent("编辑框r");
    const std::string L = window.readContent("编辑框L");
    const std::string h = window.readContent("编辑框h");
    const std::string hi = window.readContent("编辑框hi");
    const calc::VolumeTexts volumes = calc::computeVolumes(r, L, h, hi);
    window.writeContent("编辑框V", volumes.V);
    window.writeContent("编辑框Vh", volumes.Vh);
}

} // namespace ui
