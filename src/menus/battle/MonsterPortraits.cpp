/*
 * Builds the image paths of monster portraits from a numeric id. Each public path function adds
 * its own folder to the bare name found by portraitName, which reads the placeholder table for ids
 * from 0 down to -33 and asks the host's monster catalogue for the rest. The breeding path first
 * swaps a gold vezodo id for its base monster, while the book paths use the id as given. Nothing
 * is cached, so each call looks the name up again.
 */
#include "menus/battle/MonsterPortraits.h"

#include "menus/host/Monsters.h"

#include <array>
#include <string_view>

namespace menus::MonsterPortraits {

namespace {

// By minus the id.
constexpr std::array<std::string_view, 34> placeholders = {
    "",
    "monster_portrait_plant",
    "monster_portrait_cold",
    "monster_portrait_air",
    "monster_portrait_water",
    "monster_portrait_earth",
    "monster_portrait_fire",
    "monster_portrait_celestial",
    "monster_portrait_crystal",
    "monster_portrait_electricity",
    "monster_portrait_gold",
    "monster_portrait_legendary",
    "monster_portrait_mech",
    "monster_portrait_plasma",
    "monster_portrait_poison",
    "monster_portrait_shadow",
    "monster_portrait_mythical",
    "monster_portrait_psychic",
    "monster_portrait_halloween",
    "monster_portrait_valentine",
    "monster_portrait_holiday",
    "monster_portrait_easter",
    "monster_portrait_summer",
    "monster_portrait_thanksgiving",
    "monster_portrait_anniversary",
    "monster_portrait_newyears",
    "monster_portrait_dayofthedead",
    "monster_portrait_stpatrick",
    "monster_portrait_dipster",
    "monster_portrait_bone",
    "monster_portrait_faerie",
    "monster_portrait_light",
    "monster_portrait_rares",
    "monster_portrait_epics",
};

std::string portraitName(const Host& host, int monsterId)
{
    // The table is indexed by the negated id: -6 reads entry 6, "monster_portrait_fire", and -33
    // reads the last entry. An id of -34 or below falls through to the catalogue lookup.
    if (monsterId <= 0 && -monsterId < static_cast<int>(placeholders.size()))
        return std::string(placeholders[-monsterId]);
    const MonsterType* type = host.monsters.type(MonsterTypeId{monsterId});
    // An id that the catalogue doesn't know gives an empty name, so the callers return their
    // folder prefix without a file name.
    return type ? type->portraitImage : std::string();
}

} // namespace

bool isGoldEpicVezodo(int monsterId)
{
    // Both ends are included, so 670 and 674 count and 675 does not.
    return monsterId >= 670 && monsterId <= 674;
}

std::string getDefaultMonsterPortrait(const Host& host, int monsterId)
{
    // The swap has to come before the lookup, since portraitName knows nothing of the shared
    // portrait.
    if (isGoldEpicVezodo(monsterId))
        monsterId = static_cast<int>(host.monsters.goldEpicVezodoBase());
    return "gfx/breeding/" + portraitName(host, monsterId);
}

std::string getMemoryMonsterPortrait(const Host& host, int monsterId)
{
    return getDefaultMonsterPortrait(host, monsterId);
}

std::string getBookOfMonstersPortrait(const Host& host, int monsterId)
{
    return "gfx/book/" + portraitName(host, monsterId);
}

std::string getBookOfMonstersPortraitDark(const Host& host, int monsterId)
{
    // The suffix goes after the whole book path, so a dark portrait follows whatever name the
    // ordinary book portrait resolves to.
    return getBookOfMonstersPortrait(host, monsterId) + "_black";
}

} // namespace menus::MonsterPortraits
