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

} // namespace

void addHostPopupActions(HostActions& actions)
{
    actions.push_back({"text-entry", "ID TEXT LIMIT", "ask for a text", textEntry, {"MOTTO ab 3", "MOTTO hello 20"}});
    actions.push_back({"collect-all-popup",
                       "SETUP",
                       "open the collect-all popup",
                       collectAllPopup,
                       {"setCoinAndBonus", "setRandomCurrencyUnderling", "setRandomCurrencyCelestial"}});
}

} // namespace standin
