/*
 * Serves what the fanfares ask of the host: notes that something was viewed, the crucible's flags
 * and the backgrounds for species. Attaching flags gives back an id, which the opening animation
 * is then called with. Nothing is drawn here; the calls are recorded as requests and the art comes
 * from the world.
 */
#include "menus/host/Fanfares.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class FanfareService final : public Serves<Fanfares> {
public:
    using Serves::Serves;

    void markEggViewed() override { request("markEggViewed"); }
    void markCrucibleMonsterViewed() override { request("markCrucibleMonsterViewed"); }

    CrucibleFlagArt crucibleFlagArt() const override { return world.crucibleFlagArt; }
    FlagAttachmentId attachCrucibleFlags(NodeId, int flagIndicator) override
    {
        request("attachCrucibleFlags", flagIndicator);
        // The count goes up before it is used, so the ids run 1, 2, 3 and none is given twice by
        // this service. Without flags the answer is None and no number is used up.
        return world.crucibleHasFlags ? FlagAttachmentId{++attached_} : FlagAttachmentId::None;
    }
    void playCrucibleFlagOpening(FlagAttachmentId flags, int flagIndicator) override
    {
        request("playCrucibleFlagOpening", raw(flags), flagIndicator);
    }
    void finishFlagFanfare() override { request("finishFlagFanfare"); }

private:
    std::int64_t attached_ = 0;
};

class FanfareBackgroundService final : public Serves<FanfareBackgrounds> {
public:
    using Serves::Serves;

    std::string background(MonsterTypeId id) const override
    {
        // A species without an entry is no error and takes the fallback below.
        const std::string* name = findIn(world.fanfareBackgrounds, id);
        return name ? *name : "";
    }
};

} // namespace

Fanfares& serveFanfares(Backend& backend)
{
    return backend.add<FanfareService>();
}

FanfareBackgrounds& serveFanfareBackgrounds(Backend& backend)
{
    return backend.add<FanfareBackgroundService>();
}

} // namespace standin
