/*
 * Opens the popups and fanfares that the host itself would raise, and plays the platform's
 * keyboard when it answers. An action reads its words, changes the world first where the popup
 * depends on it, and then calls an opener of the game or pushes the popup by name.
 * addHostPopupActions makes the actions known to the command list.
 */
#include "standin/game/HostPopups.h"

#include "menus/host/Keys.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

void textEntry(StandIn& host, Words& words)
{
    const std::string id = words.text();
    const std::string text = words.text();
    // The id and the text are taken in statements of their own, because C++ doesn't fix the order
    // in which a call's arguments are evaluated. "MOTTO ab 3" must give the text "ab" and the
    // limit 3.
    openTextEntry(host.engine, id, text, words.integer());
}

// The platform's on-screen keyboard gives its text, or was cancelled.
void keyboardResult(StandIn& host, Words& words)
{
    // After yes a text must follow, or text() throws. It is a single word, so a text with blanks
    // has to be quoted.
    if (words.choice())
        host.engine.bus.post(msg::MsgKeyboardEntryResult{.text = words.text()});
    else
        host.engine.bus.post(msg::MsgKeyboardEntryResult{.cancelled = true});
}

void collectAllPopup(StandIn& host, Words& words)
{
    openCollectAll(host.engine, words.text());
}

// The egg hatches: its monster stands on the current island, muted until its fanfare ends.
void hatch(StandIn& host, Words& words)
{
    const MonsterTypeId type{words.integer()};
    const CostumeId costume{words.empty() ? 0 : words.integer()};
    // The monster is added before the fanfare opens, because the fanfare is given its id. It is
    // muted by then too.
    UserMonster& hatched = host.world.addMonster("hatched", type, "MONSTER");
    hatched.muted = true;
    openHatchFanfare(host.engine, type, costume, hatched.id);
}

// The crucible has evolved one species into another; the second is shown in the book's spotlight.
void evolve(StandIn& host, Words& words)
{
    const MonsterTypeId from{words.integer()};
    const MonsterTypeId into{words.integer()};
    const CostumeId costume{words.empty() ? 0 : words.integer()};
    const MonsterType* type = findIn(host.world.monsterTypes, into);
    // Only the species evolved into is looked up, as its genes are needed below. The check comes
    // before evolvedFrom is written, so an unknown species leaves the world as it was.
    if (!type)
        throw Failure("there is no species " + std::to_string(raw(into)));
    host.world.evolvedFrom = from;
    openEvolveFanfare(host.engine, into, costume, type->genes, 0);
}

void crucibleFlags(StandIn& host, Words& words)
{
    // Taken before the call, since the usage puts the indicator ahead of the genes while the
    // opener wants it last. The fanfare is the one that evolve opens, here with no species and no
    // costume.
    const int indicator = words.integer();
    openEvolveFanfare(host.engine, MonsterTypeId::None, CostumeId::None, words.text(), indicator);
}

// As the host announces a new level: the moniker first, then the grid.
void levelUp(StandIn& host, Words& words)
{
    const std::string moniker = words.empty() ? "" : words.rest();
    const Element popup = host.engine.layer().element(host.engine.popups.push("popup_levelup"));
    popup.setString("moniker", moniker);
    // Run last, so the handler finds the moniker already set, be it empty.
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
    actions.push_back({"keyboard",
                       "yes TEXT|no",
                       "answer from the on-screen keyboard with a text, or cancelled",
                       keyboardResult,
                       {"yes Gus", "no"}});
    actions.push_back({"collect-all-popup",
                       "SETUP",
                       "open the collect-all popup",
                       collectAllPopup,
                       {"setCoinAndBonus", "setRandomCurrencyUnderling", "setRandomCurrencyCelestial"}});
    actions.push_back({"hatch", "SPECIES [COSTUME]", "hatch an egg on the current island, with its fanfare", hatch});
    actions.push_back({"evolve", "FROM INTO [COSTUME]", "finish a crucible evolution, with its fanfare", evolve});
    actions.push_back(
        {"crucible-flags", "INDICATOR GENES", "unlock the crucible's flags, with their fanfare", crucibleFlags});
    actions.push_back({"level-up", "[MONIKER]", "announce the world's level unlocks", levelUp, {"", "Sprout Tender"}});
    actions.push_back({"moniker-chooser", "", "open the moniker chooser", monikerChooser, {""}});
    actions.push_back({"avatar-picker", "", "open the avatar picker", avatarPicker, {""}});
}

} // namespace standin
