#pragma once

#include "menus/host/Device.h"
#include "menus/script/Module.h"
#include "menus/toolkit/SettingsPicker.h"

#include <array>

namespace menus {

// The window sizes on offer, which the host reads too.
struct ScreenResolutions : Module {
    static constexpr std::string_view moduleName = "screenResolutions";
    explicit ScreenResolutions(Runtime&) {}

    static constexpr std::array<WindowSize, 7> sizes{
        {{1024, 768}, {1280, 800}, {1280, 1024}, {1366, 768}, {1440, 900}, {1600, 900}, {1920, 1080}}};
};

// The picker of the window's size: the popup "popup_select_screen_size". Sizes that the host does not allow are listed,
// but disabled. Its parts and handlers are the settings picker's (SettingsPicker.h).
//
// Rows: "template_screen_resolution_entry", one for each of the seven sizes, with "windowWidth" and "windowHeight"
// written before the row's initialisation; its "Text" shows the width, " x " and the height. The current size's row
// runs "Select", an allowed one "Unselect", any other the template handler "Disable", which the layout must answer.
// Variables: the panel "BG" keeps the chosen size in "NewWindowWidth" and "NewWindowHeight" (0 for none).
// Of the host: `Device::isCurrentWindowSize` and `isWindowSizeEnabled`; as it closes with an allowed size chosen, asks
// `Device::setWindowSize`.
class SelectScreenSizeUI : public SettingsPicker {
public:
    using SettingsPicker::SettingsPicker;

private:
    int rowCount() const override { return static_cast<int>(ScreenResolutions::sizes.size()); }
    Element createRow(int index, Name name) const override;
    std::string labelOf(Element row) const override;
    RowState stateOf(Element row) const override;
    void resetChoice() override;
    void choose(Element row) override;
    void applyChoice() override;
};

} // namespace menus
