#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <string>
#include <string_view>

namespace menus {

// The host's handle on the flags that it has hung on a crucible animation.
enum class FlagAttachmentId : std::int64_t { None = 0 };

// How the crucible looks once its flags are unlocked. The height is in the animation's own units.
struct CrucibleFlagArt {
    std::string animationFile; // under "xml_bin/"
    std::string unlockedAnimation;
    double height = 0;
};

// What the host keeps of the fanfares that celebrate a hatched or an evolved monster, and the crucible's flags.
class Fanfares : public Service {
public:
    // The hatched monster's egg counts as seen in its egg holder.
    virtual void markEggViewed() = 0;
    // The crucible's evolved monster counts as seen.
    virtual void markCrucibleMonsterViewed() = 0;

    virtual CrucibleFlagArt crucibleFlagArt() const = 0;
    // Hangs the crucible's current flags on the animation; None when there are none to hang.
    virtual FlagAttachmentId attachCrucibleFlags(NodeId animation, int flagIndicator) = 0;
    // The flags unfurl on the animation that they hang on.
    virtual void playCrucibleFlagOpening(FlagAttachmentId, int flagIndicator) = 0;
    // The flags' fanfare has ended; the host takes over.
    virtual void finishFlagFanfare() = 0;
};

// The seasons' own fanfare backgrounds, which not every host has.
class FanfareBackgrounds : public Service {
public:
    // A pattern's name under "gfx/menu/", or "" when the species has none.
    virtual std::string background(MonsterTypeId) const = 0;
};

} // namespace menus
