/*
 * Answers two yes-or-no questions from the host's player, island and tribe records and keeps no
 * state of its own.
 */
#include "menus/map/MapAlerts.h"

#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Social.h"

namespace menus::MapAlerts {

namespace {

constexpr int tribalLevel = 10;
constexpr int coldLevel = 6;

} // namespace

bool tribal(const Host& host)
{
    const TribeStatus& tribe = host.social.tribe();
    return (host.islands.ownedCount() > 1 || host.player.level() >= tribalLevel) &&
           (tribe.hasNewInvitation || tribe.hasNewJoinRequest);
}

bool cold(const Host& host)
{
    const Island* island = host.islands.find(coldIslandId);
    // A missing record counts as not owned, so level and price alone decide.
    return host.player.level() >= coldLevel && !(island && island->owned) && host.islands.canAfford(coldIslandId);
}

} // namespace menus::MapAlerts
