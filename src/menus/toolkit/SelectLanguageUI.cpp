#include "menus/toolkit/SelectLanguageUI.h"

#include "menus/host/Analytics.h"
#include "menus/host/Text.h"

namespace menus {

int SelectLanguageUI::rowCount() const
{
    return static_cast<int>(host().text.supportedLanguages().size());
}

Element SelectLanguageUI::createRow(int index, Name name) const
{
    const Element row = list().create("template_language_entry", name);
    row.setString("Info", host().text.supportedLanguages()[static_cast<std::size_t>(index)]);
    return row;
}

std::string SelectLanguageUI::labelOf(Element row) const
{
    const Text& text = host().text;
    return text.toUpper(text.translate("LANGUAGE_" + text.toUpper(row.getString("Info"))));
}

SettingsPicker::RowState SelectLanguageUI::stateOf(Element row) const
{
    return row.getString("Info") == host().text.language() ? RowState::Current : RowState::Available;
}

void SelectLanguageUI::resetChoice()
{
    panel().setString("NewSelectedLanguage", host().text.language());
}

void SelectLanguageUI::choose(Element row)
{
    panel().setString("NewSelectedLanguage", row.getString("Info"));
}

void SelectLanguageUI::applyChoice()
{
    const std::string chosen = panel().getString("NewSelectedLanguage");
    const std::string current(host().text.language());
    host().log("newSelectedLanguage:", chosen);
    host().log("currentLanguage:", current);
    if (chosen == current)
        return;

    host().analytics.send("set_language", {{"prev_lang", current}, {"new_lang", chosen}});
    host().text.setLanguage(chosen);
}

} // namespace menus
