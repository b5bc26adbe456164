/*
 * Passes taps and camera movement of the world map on to its menu as handler calls. Each action
 * takes its words before tellMap looks for the menu, so a missing argument throws even while the
 * map is not up.
 */
#include "menus/host/WorldMap.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

// What the world map's scene tells its menu. Nothing happens while the map is not up.
template<class... Values>
void tellMap(StandIn& host, Name handler, const Values&... values)
{
    const NodeId menu = host.layer.host().worldMap.menu();
    if (menu != NodeId::None)
        host.layer.run(menu, handler, values...);
}

void tapNode(StandIn& host, Words& words)
{
    tellMap(host, "SelectIslandByNodeName", words.text());
}

void tapPointOfInterest(StandIn& host, Words& words)
{
    const std::string name = words.text();
    const std::string title = words.text();
    // The name and the title are one word each, and the body is all that follows:
    // "mappoi_lighthouse Lighthouse A light" gives the body "A light". A title with blanks needs
    // quotes.
    tellMap(host, "SelectPointOfInterest", name, title, words.rest());
}

void moveCamera(StandIn& host, Words&)
{
    tellMap(host, "OnFirstMovement");
}

} // namespace

void addMapActions(HostActions& actions)
{
    actions.insert(actions.end(),
                   {
                       {"map-node", "NAME", "tap a node of the world map", tapNode, {"cold", "plant"}},
                       {"map-poi",
                        "NAME TITLE BODY",
                        "tap a point of interest of the world map",
                        tapPointOfInterest,
                        {"mappoi_lighthouse Lighthouse A light"}},
                       {"map-move", "", "move the world map's camera for the first time", moveCamera, {""}},
                   });
}

} // namespace standin
