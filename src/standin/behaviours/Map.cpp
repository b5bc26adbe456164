#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/host/Visits.h"
#include "menus/toolkit/MenuHelpers.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

// An island of the carousel's ring: it hands the finger's place to the ring, then tells it of the touch.
void carouselEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    const auto tellRing = [entry](Name handler) {
        return [entry, handler](const Touch& touch) {
            const Element ring = entry.parent();
            ring.setInt("entryCurrentX", touch.position.x);
            ring.setInt("entryCurrentY", touch.position.y);
            ring.run(handler);
        };
    };
    const Element touch = entry["Touch"];
    behaviour.on(touch, "onTouchDown", tellRing("islandTouched"));
    behaviour.on(touch, "onTouchDrag", tellRing("islandDragged"));
    behaviour.on(touch, "onTouchUp", tellRing("islandReleased"));
    behaviour.on(touch, "onTouchRelease", tellRing("islandReleased"));
}

// A panel of the carousel that shows the active island's name ("shows" is "name"), its beds ("details") or whether
// it is on sale ("sale"). It fills itself once the carousel has been built.
void carouselPanel(const Behaviour& behaviour)
{
    const Element panel = behaviour.self;
    behaviour.on("onPostInit", [panel] { panel.run("populate"); });
    behaviour.on("populate", [panel] {
        const Island* island = panel.host().islands.find(panel.root()["IslandList"].getInt("activeIsland"));
        const std::string& shows = panel.getString("shows");
        const Element text = panel["Text"];
        if (shows == "sale") {
            const bool onSale = island && island->onSale;
            panel.setVisible(onSale);
            text.setVisible(onSale);
        } else if (shows == "details") {
            text.setText(island ? island->bedsText : std::string());
        } else {
            text.setText(island ? island->nameKey : std::string());
        }
    });
}

// The carousel's Go button: labelled for the front island, and the way there.
void carouselGo(const Behaviour& behaviour)
{
    const Element button = behaviour.self;
    const auto front = [button] { return IslandId(button.root()["IslandList"].getInt("activeIsland")); };
    const auto friendCarousel = [button] { return button.root()["IslandList"].has("friendIslands"); };
    behaviour.on("updateText", [=] {
        const Island* island = button.host().islands.find(front());
        button["Text"].setText(friendCarousel() || (island && island->owned) ? "GO" : "BUY_LABEL");
    });
    behaviour.on(button["Touch"], "onTouchUp", [=] {
        const Host& host = button.host();
        const Island* island = host.islands.find(front());
        if (friendCarousel())
            host.visits.visitFriendIsland(front());
        else if (island && island->owned)
            host.islands.activateFromMap(front());
        else if (island)
            host.islands.confirmPurchase(island->id, island->onSale ? island->saleCost : island->cost,
                                         island->currency);
    });
}

// The world map's count icons: its "refresh" puts those of the "Collected" group beside it that show side by side,
// centred, leaving no gap for a hidden one.
void countsRow(const Behaviour& behaviour)
{
    const Element helper = behaviour.self;
    behaviour.on("refresh", [helper] {
        constexpr double gap = 4; // times the HUD scale
        MenuHelpers::Row row;
        for (const Element icon : helper.parent()["Collected"].children()) {
            if (!icon.isVisible())
                continue;
            if (!row.empty())
                row.push_back(MenuHelpers::CreateSpacer(gap * helper.host().metrics.hudScale, 0));
            row.emplace_back(icon);
        }
        MenuHelpers::CenterHorizontally(row);
    });
}

} // namespace

void addMapBehaviours(Behaviours& behaviours)
{
    behaviours["carouselEntry"] = carouselEntry;
    behaviours["carouselGo"] = carouselGo;
    behaviours["carouselPanel"] = carouselPanel;
    behaviours["countsRow"] = countsRow;
}

} // namespace standin
