#include "standin/game/HostPopups.h"

#include "standin/cli/HostActions.h"

namespace standin {

namespace {

void textEntry(StandIn& host, Words& words)
{
    const std::string id = words.text();
    const std::string text = words.text();
    openTextEntry(host.engine, id, text, words.integer());
}

void collectAllPopup(StandIn& host, Words& words)
{
    openCollectAll(host.engine, words.text());
}

// As the host announces a new level: the moniker first, then the grid.
void levelUp(StandIn& host, Words& words)
{
    const std::string moniker = words.empty() ? "" : words.rest();
    const Element popup = host.engine.layer().element(host.engine.popups.push("popup_levelup"));
    popup.setString("moniker", moniker);
    host.engine.layer().run(popup.id(), "buildEntries");
}

void monikerChooser(StandIn& host, Words&)
{
    host.engine.popups.push("popup_select_moniker");
}

void avatarPicker(StandIn& host, Words&)
{
    host.engine.popups.push("popup_select_avatar");
}

} // namespace

void addHostPopupActions(HostActions& actions)
{
    actions.push_back({"text-entry", "ID TEXT LIMIT", "ask for a text", textEntry, {"MOTTO ab 3", "MOTTO hello 20"}});
    actions.push_back({"collect-all-popup",
                       "SETUP",
                       "open the collect-all popup",
                       collectAllPopup,
                       {"setCoinAndBonus", "setRandomCurrencyUnderling", "setRandomCurrencyCelestial"}});
    actions.push_back({"level-up", "[MONIKER]", "announce the world's level unlocks", levelUp, {"", "Sprout Tender"}});
    actions.push_back({"moniker-chooser", "", "open the moniker chooser", monikerChooser, {""}});
    actions.push_back({"avatar-picker", "", "open the avatar picker", avatarPicker, {""}});
}

} // namespace standin
