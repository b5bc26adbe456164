#pragma once

#include "menus/host/Entities.h"
#include "menus/host/Name.h"

#include <optional>

namespace menus {

// One island object that is not a monster.
struct Structure {
    UserStructureId id = UserStructureId::None;
    EntityId entity = EntityId::None;
    IslandId island = 0;
    bool muted = false;
    bool upgradeIsFree = false;
    bool battleTrophy = false;

    bool torchTurnsUnlit = false;
    bool showsTorchTime = false;
    double torchSecondsLeft = 0;

    std::string crucibleAnimationFile;
    std::string crucibleAnimation; // the current one
    std::string awakenerClosedAnimation;
    std::string attunerWindow; // the graphic of the active gene
};

// The structures on the player's islands.
class Structures : public Service {
public:
    virtual const Structure* find(UserStructureId) const = 0;
    // The current island's, or null.
    virtual const Structure* awakener() const = 0;
    // The species in the egg of the player's nursery at that index, from 0: None when it is empty, nothing past the
    // last nursery.
    virtual std::optional<MonsterTypeId> nurseryEgg(int index) const = 0;

    // Each makes an animation component look as the structure does.
    virtual void applyTorchState(UserStructureId, NodeId animation) = 0;
    virtual void applyBuddyTint(UserStructureId, NodeId animation) = 0;

    // Has every available bakery bake what it baked last.
    virtual void rebake() = 0;
};

namespace msg {

struct MsgCreateStructure {
    static constexpr Name type = "game::msg::MsgCreateStructure";
};

struct MsgDestroyStructure {
    static constexpr Name type = "game::msg::MsgDestroyStructure";
};

} // namespace msg

} // namespace menus
