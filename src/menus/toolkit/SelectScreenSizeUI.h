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

// The picker of the window's size. Sizes that the host does not allow are listed, but disabled.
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
