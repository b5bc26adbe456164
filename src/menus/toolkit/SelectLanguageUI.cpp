/*
 * Fills the settings picker with one row for each supported language. A row carries its language's
 * code in "Info", from which its label, its state and the choice are derived. The choice waits on
 * the panel until the picker closes, and only then does the host get a new language.
 */
#include "menus/toolkit/SelectLanguageUI.h"

#include "menus/host/Analytics.h"
#include "menus/host/Text.h"

namespace menus {

namespace {

// Not the host's upper case, which may follow the current language: in Turkish it gives "it" a dotted capital.
std::string nameKeyOf(std::string_view code)
{
    std::string key = "LANGUAGE_";
    // Only a to z change, so "en" gives "LANGUAGE_EN" and "pt_br" gives "LANGUAGE_PT_BR", whatever
    // the current language.
    for (const char letter : code)
        key += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return key;
}

} // namespace

int SelectLanguageUI::rowCount() const
{
    return static_cast<int>(host().text.supportedLanguages().size());
}

Element SelectLanguageUI::createRow(int index, Name name) const
{
    const Element row = list().create("template_language_entry", name);
    // Must be written here, since buildRow initialises the row and asks for its label and state
    // straight after.
    row.setString("Info", host().text.supportedLanguages()[static_cast<std::size_t>(index)]);
    return row;
}

std::string SelectLanguageUI::labelOf(Element row) const
{
    const Text& text = host().text;
    return text.toUpper(text.translate(nameKeyOf(row.getString("Info"))));
}

SettingsPicker::RowState SelectLanguageUI::stateOf(Element row) const
{
    return row.getString("Info") == host().text.language() ? RowState::Current : RowState::Available;
}

void SelectLanguageUI::resetChoice()
{
    // Starting from the current language makes closing without a pick a no-op in applyChoice.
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

    // Sent before the switch, with both codes read beforehand, so "prev_lang" is still the old
    // language.
    host().analytics.send("set_language", {{"prev_lang", current}, {"new_lang", chosen}});
    host().text.setLanguage(chosen);
}

} // namespace menus
