#pragma once

#include "menus/toolkit/SettingsPicker.h"

namespace menus {

// The picker of the game's language, with a row for each that the host supports: the popup "popup_select_language".
// Its parts and handlers are the settings picker's (SettingsPicker.h).
//
// Rows: "template_language_entry", with "Info", the language's code, written before the row's initialisation; its
// "Text" shows the host's upper case of the translation of "LANGUAGE_" and the code in upper case ("LANGUAGE_EN").
// The row of the current language runs "Select", every other "Unselect".
// Variables: the panel "BG" keeps the chosen code in "NewSelectedLanguage".
// Of the host: reads `Text::language`, `supportedLanguages`, `translate`, `toUpper` and `textFont`; as it closes with
// another language chosen, sends the analytics event "set_language" ("prev_lang", "new_lang") and asks
// `Text::setLanguage`.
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
