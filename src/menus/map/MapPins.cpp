/*
 * Dresses the nodes of the world map and names the pulses of its points of interest. refreshNodes
 * chooses between a pin and an icon by who owns the island, while CreatePulseFadeTransitions
 * registers a fade under an id made from the node's name. The static name helpers must agree with
 * one another, because MapPointsOfInterest looks up the same fades by full name when selecting and
 * by stored name when letting go.
 */
#include "menus/map/MapPins.h"

#include "menus/gamedata/IslandMapData.h"
#include "menus/host/Islands.h"
#include "menus/host/Social.h"
#include "menus/host/WorldMap.h"
#include "menus/map/MapBase.h"
#include "menus/toolkit/FadeTransition.h"

namespace menus {

namespace {

constexpr std::string_view pinFile = "xml_bin/map_pins_location_large.bin";
constexpr Point selectedImageOffset{0, 24};
constexpr Point torchOffset{-84, 104};
constexpr std::size_t poiPrefixLength = 7;
constexpr std::size_t seamSuffixLength = 3;
constexpr double pulseSeconds = 0.5;
constexpr double pulseHold = 0.5;

bool isSeam(std::string_view name)
{
    return name.find("seam") != std::string_view::npos;
}

} // namespace

std::string MapPins::storedName(std::string_view name)
{
    // "abcdefgseam_01" is stored as "abcdefgseam". A name containing "seam" has at least four
    // characters, so something is left.
    if (isSeam(name))
        name.remove_suffix(std::min(seamSuffixLength, name.size()));
    return std::string(name);
}

std::string MapPins::keyOfStored(std::string_view stored)
{
    // A stored name of seven characters or fewer has an empty key, and such points would share one
    // pulse id.
    return stored.size() > poiPrefixLength ? std::string(stored.substr(poiPrefixLength)) : std::string();
}

std::string MapPins::key(std::string_view name)
{
    // Takes the full name. A stored name may still contain "seam" and would lose three more
    // characters here; keyOfStored is for those.
    return keyOfStored(storedName(name));
}

void MapPins::refreshNodes(const std::vector<IslandId>& islands, const std::vector<std::string>& pois,
                           double initialAlpha)
{
    const Host& host = map_.host();
    WorldMap& scene = host.worldMap;
    const bool friendMode = scene.isFriendMode();
    for (const IslandId id : islands) {
        const IslandMapData::MapRow* row = IslandMapData::GetIslandData(id);
        if (!row)
            continue;
        const Island* island = host.islands.find(id);
        const FriendIsland* friendIsland = host.social.friendIsland(id);
        // On a friend's map an entry in the friend's islands is enough to count as owned, and the
        // player's own islands play no part.
        const bool owned = friendMode ? friendIsland != nullptr : island && island->owned;
        if (owned) {
            scene.setNodePin({.node = row->node,
                              .file = pinFile,
                              .animation = "pin_idle",
                              .sheet = row->getPinSheet(host),
                              .sprite = row->getPinSprite(host),
                              .alpha = initialAlpha});
        } else {
            scene.setNodeSelectedImage(row->node, row->getSelectedIslandIconSheet(host),
                                       row->getSelectedIslandIconSprite(host), selectedImageOffset);
        }
        if (friendMode && friendIsland && friendIsland->unlitTorches)
            scene.addTorchSticker(row->node, friendIsland->torchImage, torchOffset, false);
    }
    for (const std::string& name : pois) {
        scene.setNodePin({.node = name,
                          .file = pinFile,
                          .animation = "pin_pointofinterest_idle",
                          .sheet = "map_pins_sheet_01.xml",
                          .sprite = "map_pin_pointofinterest",
                          .alpha = initialAlpha});
    }
}

// A pulse rises to 1, falls back to a half and holds there; a hide to 0 ends it.
void MapPins::CreatePulseFadeTransitions()
{
    WorldMap& scene = map_.host().worldMap;
    for (const std::string& name : scene.pointsOfInterest()) {
        FadeTransition pulse{.duration = pulseSeconds, .ease = ease::quadIn};
        // The key is copied because the handler outlives this loop, while the scene is held by
        // reference and must outlive the registered fade.
        pulse.onUpdate = [&scene, poiKey = key(name)](double alpha, FadeTransition&) {
            scene.setPulseFade(poiKey, alpha);
        };
        const auto hold = [](FadeTransition& fade) {
            fade.ease = ease::quadOut;
            fade.Hide();
            // Written after Hide, whose own target is 0. Arriving at the half runs this handler
            // again with the same target, which keeps the pulse there.
            fade.targetAlpha = pulseHold;
            fade.duration = pulseSeconds;
        };
        pulse.onDoneShow = hold;
        // A hide towards the half ends above 0, and so through the show handler; only a hide to 0 ends here.
        map_.tickables.add(pulseId(name), std::move(pulse));
    }
}

} // namespace menus
