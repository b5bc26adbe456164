/*
 * Opens popups as the host would: each function pushes a layout by name, fills in what the popup
 * needs and then runs one of its set-up handlers. Values travel either as arguments of the handler
 * or as variables and texts written on the popup beforehand.
 */
#include "standin/game/HostPopups.h"

namespace standin {

void openTextEntry(Engine& engine, std::string_view id, std::string_view defaultText, int limit)
{
    // The push comes first because its result is the node on which the set-up runs. Title and hint
    // are fixed here; id, default text and limit come from the caller.
    engine.layer().run(engine.popups.push("popup_text_entry"), "setup", id, "Your words",
                       "Type a line, then press Enter.", defaultText, limit);
}

void openMonsterName(Engine& engine, std::string_view id, std::string_view title, std::string_view defaultText,
                     int limit)
{
    // The arguments keep the order of openTextEntry's set-up, but the title is the caller's.
    engine.layer().run(engine.popups.push("popup_monster_name"), "setup", id, title,
                       "Type a name and press Enter, or roll one.", defaultText, limit);
}

void openCollectAll(Engine& engine, std::string_view setup)
{
    const Element popup = engine.layer().element(engine.popups.push("popup_collect_all"));
    // The texts are sample values, the same for every set-up, and are written before the handler
    // runs, so the handler has the last word on them.
    popup["TitleLabel"]["Text"].setText("CONTEXTBAR_COLLECT_ALL_LABEL");
    popup["Notification"]["Text"].setText("Collect from every monster on this island?");
    popup["CoinAmount"]["Text"].setText("1,240");
    popup["PlusBonus"]["Text"].setText("10%");
    engine.layer().run(popup.id(), setup);
}

void openHatchFanfare(Engine& engine, MonsterTypeId id, CostumeId costume, UserMonsterId hatched)
{
    const Element fanfare = engine.layer().element(engine.popups.push("monster_hatch_fanfare"));
    // The monster and costume are variables of the popup and must be in place before the set-up
    // runs; only the hatched monster's own id is passed as an argument.
    fanfare.set({{"MonsterID", raw(id)}, {"CostumeID", raw(costume)}});
    engine.layer().run(fanfare.id(), "setupMonster", raw(hatched));
}

void openEvolveFanfare(Engine& engine, MonsterTypeId id, CostumeId costume, std::string_view genes, int flagIndicator)
{
    const Element fanfare = engine.layer().element(engine.popups.push("monster_evolve_fanfare"));
    fanfare.set(
        {{"MonsterID", raw(id)}, {"CostumeID", raw(costume)}, {"GeneString", genes}, {"FlagInd", flagIndicator}});
    // This set-up gets no arguments, so everything it is to know about the evolution has to be set
    // above.
    engine.layer().run(fanfare.id(), "setupEvolve");
}

void openEvolvePopup(Engine& engine, MonsterTypeId id, CostumeId costume, MonsterTypeId evolvedFrom)
{
    const Element popup = engine.layer().element(engine.popups.push("monster_evolve_popup"));
    // The handler has the same name as the fanfare's but belongs to another popup, which is given
    // the former monster in place of genes and flags.
    popup.set({{"MonsterID", raw(id)}, {"CostumeID", raw(costume)}, {"OldMonsterID", raw(evolvedFrom)}});
    engine.layer().run(popup.id(), "setupEvolve");
}

} // namespace standin
