#include "ui/win32/window/window_builder.h"

#include "ui/win32/keyboard/initial_focus.h"
#include "ui/win32/keyboard/key_preview.h"
#include "ui/win32/window/colour_query.h"
#include "ui/win32/window/control_cursor.h"
#include "ui/win32/window/control_factory.h"

#include "ui/core/definition/definition_check.h"
#include "ui/core/rules/window_position.h"

#include <map>

namespace ui::win32 {
namespace {

Rect startRect(const WindowSettings& settings) {
    const Size outer{settings.outerWidth, settings.outerHeight};
    if (settings.startPosition == StartPosition::Stored)
        return {settings.storedLeft, settings.storedTop, outer.width, outer.height};
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return centredOuterRect(outer, screen);
}

// The child window identifiers: unique within the window, above the dialog manager's IDOK to IDHELP.
constexpr int firstControlId = 100;

} // namespace

BuildResult buildMainWindow(const WindowDefinition& definition) {
    if (std::string problem = checkDefinition(definition); !problem.empty())
        return {nullptr, std::move(problem)};

    // Step 1.
    const WindowSettings& settings = definition.window;
    auto window = std::make_unique<MainWindow>(settings, startRect(settings));
    if (window->handle() == nullptr)
        return {nullptr, "the window system refused the main window"};

    // Step 2.
    std::map<std::string_view, HWND> made;
    for (auto entry = definition.controls.rbegin(); entry != definition.controls.rend(); ++entry) {
        const ControlDefinition& control = *entry;
        const int id = firstControlId + static_cast<int>(&control - definition.controls.data());
        const ControlFrame frame{window->handle(), control.place, control.disabled, control.tabStop, id};
        HWND handle = createControl(control.settings, frame);
        if (handle == nullptr)
            return {nullptr, "control \"" + std::string(control.name) + "\": the window system refused it"};
        ShowWindow(handle, SW_HIDE);
        if (control.cursor)
            setControlCursor(handle, *control.cursor);
        for (const EventBinding& binding : control.events)
            if (binding.event == Event::Clicked)
                window->bindClicked(handle, binding.handler);
        window->addControl(control.name, handle, control.settings);
        made.emplace(control.name, handle);
    }

    // Step 3. A child keeps its left and top when it changes parents; they now count from the group box.
    for (const ControlDefinition& control : definition.controls)
        if (!control.parent.empty())
            SetParent(made.at(control.name), made.at(control.parent));
    for (const ControlDefinition& control : definition.controls) {
        HWND handle = made.at(control.name);
        if (const std::optional<DefinedColours> colours = parentColours(control.settings))
            setChildColours(handle, *colours);
        if (isGroupBox(control.settings))
            setAnswersOwnColours(handle);
    }

    // Step 4. Each control put below its siblings, from the first entry to the last, leaves the first on
    // top within each parent.
    for (const ControlDefinition& control : definition.controls)
        SetWindowPos(made.at(control.name), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);

    // Step 5.
    for (const ControlDefinition& control : definition.controls)
        if (control.visible)
            ShowWindow(made.at(control.name), SW_SHOWNA);

    // Step 6.
    window->raiseEvent(Event::Created);

    // Step 7.
    window->raiseEvent(Event::Moved);
    window->raiseEvent(Event::Resized);
    window->reportMovesAndResizes();

    // Step 8. Tab and the focus follow the definition (focus_order.h), not the dialog manager's.
    applyKeyPreview(*window, definition);
    applyInitialFocus(*window, definition);
    window->endProgramWhenDestroyed();
    if (settings.visible) {
        ShowWindow(window->handle(), SW_SHOW);
        SetForegroundWindow(window->handle());
    }
    return {std::move(window), {}};
}

} // namespace ui::win32
