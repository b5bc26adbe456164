#include "menus/host/WorldMap.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class WorldMapService final : public Serves<WorldMap> {
public:
    using Serves::Serves;

    int version() const override { return world.mapVersion; }

    NodeId menu() const override
    {
        const bool up = world.screen == Screen::Map || world.screen == Screen::FriendMap;
        return up ? engine.popups.fromTop(engine.popups.count() - 1) : NodeId::None;
    }

    bool isFriendMode() const override { return world.mapInFriendMode; }
    bool isMotionSickMode() const override { return world.mapMotionSick; }
    bool wasEnteredFromIslandWorld() const override { return world.mapEnteredFromIslandWorld; }

    void deselectNode() override { request("deselectMapNode"); }
    void updateTutorialArrow() override { request("updateMapTutorialArrow"); }
};

} // namespace

WorldMap& serveWorldMap(Backend& backend)
{
    return backend.add<WorldMapService>();
}

} // namespace standin
