#pragma once

#include "menus/toolkit/SettingsPicker.h"

namespace menus {

// The picker of the game's language, with a row for each that the host supports.
class SelectLanguageUI : public SettingsPicker {
public:
    using SettingsPicker::SettingsPicker;

private:
    int rowCount() const override;
    Element createRow(int index, Name name) const override;
    std::string labelOf(Element row) const override;
    RowState stateOf(Element row) const override;
    void resetChoice() override;
    void choose(Element row) override;
    void applyChoice() override;
};

} // namespace menus
