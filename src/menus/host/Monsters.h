#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <span>

namespace menus {

enum class Rarity { Common, Rare, Epic };

// A species. Its name, description and animation are its entity's.
struct MonsterType {
    MonsterTypeId id = MonsterTypeId::None;
    EntityId entity = EntityId::None;
    std::string genes; // sorted, one character for each gene
    Rarity rarity = Rarity::Common;
    bool boxMonster = false;
    bool dipster = false;
    bool ethereal = false;
    bool magical = false;
    bool seasonal = false;
    bool ruzedararGeneType = false;
    bool mythicalGeneType = false;
    bool mythicalCatalyst = false;
    std::string seasonalSigil; // a gene name, or empty
    std::string sporeImage;
    std::string portraitImage;
};

// One monster that the player owns.
struct UserMonster {
    UserMonsterId id = UserMonsterId::None;
    MonsterTypeId type = MonsterTypeId::None;
    IslandId island = 0;
    std::string name; // typed by the player
    int level = 1;
    bool soulLinked = false;
    bool teleportsToGoldRuzedarar = false;
    bool training = false;
    double trainingSecondsLeft = 0;
};

// The species, and the monsters that the player owns.
class Monsters : public Service {
public:
    virtual const MonsterType* type(MonsterTypeId) const = 0;
    virtual const MonsterType* typeOfEntity(EntityId) const = 0;
    virtual const UserMonster* find(UserMonsterId) const = 0;
    // The species on an island's page of the book of monsters.
    virtual std::span<const MonsterTypeId> bookPage(IslandId) const = 0;
    // "gene_" and a word, for one character of a gene string. The text lives as long as the host.
    virtual std::string_view geneName(char code) const = 0;

    const MonsterType* typeOf(UserMonsterId id) const
    {
        const UserMonster* monster = find(id);
        return monster ? type(monster->type) : nullptr;
    }

    // Answered by MsgSoulLinkRemoved.
    virtual void removeSoulLink(UserMonsterId) = 0;
};

namespace msg {

struct MsgSoulLinkRemoved {
    static constexpr Name type = "game::msg::MsgSoulLinkRemoved";
};

struct MsgMonsterTrainingStatusUpdated {
    static constexpr Name type = "game::msg::MsgMonsterTrainingStatusUpdated";
    UserMonsterId monsterId = UserMonsterId::None;
    bool isTraining = false;
};

} // namespace msg

} // namespace menus
