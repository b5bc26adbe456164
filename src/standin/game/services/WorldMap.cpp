#include "menus/host/WorldMap.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class WorldMapService final : public Serves<WorldMap> {
public:
    using Serves::Serves;

    bool isFriendMode() const override { return world.mapInFriendMode; }
};

} // namespace

WorldMap& serveWorldMap(Backend& backend)
{
    return backend.add<WorldMapService>();
}

} // namespace standin
