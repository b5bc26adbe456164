/*
 * Shows the host's current promotion as an icon with a countdown, and opens its placement on a
 * tap. Only the id is kept and the record is looked up at each use, so one that the host no longer
 * has reads as null. An id of 0 means that the button holds nothing: Hide sets it, and the tick
 * and the tap then do no more until setupPromo takes an id again. Show does not restore the id, so
 * it belongs after setupPromo.
 */
#include "menus/island/PromoButton.h"

#include "menus/host/Analytics.h"
#include "menus/host/Contexts.h"
#include "menus/host/Hud.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/host/Placements.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"

namespace menus {

namespace {

constexpr double overlaySize = 0.5;   // times the HUD scale
constexpr double drawerShift = 32;    // times the HUD scale, below the flex counters' handle
constexpr std::size_t islandOnly = 1; // the island screen's own root counts as a popup

bool isUsedUp(const HudPromotion& promotion)
{
    // A maximum of 0 means no limit. With a maximum of 3, the third activation uses the promotion
    // up.
    return promotion.maxActivations > 0 && promotion.activations >= promotion.maxActivations;
}

} // namespace

void PromoButton::describe(HandlerTable& handlers)
{
    handlers.add("setupPromo", &PromoButton::setupPromo);
    handlers.add("Hide", &PromoButton::Hide);
    handlers.add("Show", &PromoButton::Show);
}

void PromoButton::onPostInit()
{
    handle(self()["Touch"], "onTouchUp", &PromoButton::open);
    setupPromo();
    // Without any promotion there is nothing to count down, so nothing would hide the empty button.
    if (id_ <= 0)
        Hide();

    // The flex counters are post-initialised first, so their count is known.
    const Element drawer = self().parent().child("FlexCounters");
    // Makes room for the drawer's handle only when it shows: at scale 2, a y of 100 becomes 164.
    if (drawer && drawer.getInt("invisibleOnIsland") == 0 && drawer.getInt("visibleCounters") > 0) {
        const Point offset = self().offset();
        self().setOffset({offset.x, offset.y + drawerShift * metrics().hudScale});
    }
}

void PromoButton::setupPromo()
{
    id_ = host().hud.promotionId();
    const HudPromotion* current = promotion();
    if (!current)
        return;

    // The tick compares against this value, so the label is first written when the time next
    // changes, not here.
    lastSecondsLeft_ = current->secondsLeft;
    self()["Overlay"].set({{"sheetName", "xml_resources/" + current->iconSheet},
                           {"spriteName", current->iconImage},
                           {"size", overlaySize * metrics().hudScale},
                           {"layer", "PopUps"}});
}

void PromoButton::onTick(double)
{
    if (id_ <= 0)
        return;

    const HudPromotion* current = promotion();
    // Tested before the time, so that a used-up promotion goes even if its countdown has not
    // moved.
    if (!current || isUsedUp(*current)) {
        Hide();
        return;
    }
    // The label is written only when the time left changes.
    if (current->secondsLeft == lastSecondsLeft_)
        return;
    lastSecondsLeft_ = current->secondsLeft;
    self()["Label"].setText(host().text.timeLeft(lastSecondsLeft_));
    if (lastSecondsLeft_ <= 0)
        Hide();
}

void PromoButton::Hide()
{
    id_ = 0;
    self()["Overlay"].setVisible(false);
    self()["Label"].setVisible(false);
    self()["Touch"].setEnabled(false);
}

void PromoButton::Show()
{
    self()["Overlay"].setVisible(true);
    self()["Label"].setVisible(true);
    self()["Touch"].setEnabled(true);
}

bool PromoButton::isLive() const
{
    const HudPromotion* current = promotion();
    return current && !isUsedUp(*current) && current->secondsLeft > 0;
}

const HudPromotion* PromoButton::promotion() const
{
    return id_ > 0 ? host().hud.promotion(id_) : nullptr;
}

void PromoButton::open()
{
    self()["Overlay"].setColor(color::white);
    if (host().popups.count() > islandOnly || !host().contexts.isIdle() || id_ <= 0)
        return;
    const HudPromotion* current = promotion();
    if (!current)
        return;

    // A copy, so that the name does not depend on the host's record during the calls below.
    const std::string placement = current->placement;
    if (placement.empty()) {
        host().log("empty placement!");
        return;
    }
    if (!host().placementCheck || host().placementCheck->isAvailable(placement)) {
        host().placements.showPlacement(placement, false, true);
        return;
    }
    host().analytics.send("promo_show", {{"level", host().player.level()},
                                         {"island_id", host().islands.current().id},
                                         {"origin", "promo_no_placement"},
                                         {"placement", placement}});
    // Reached only when the check refuses the placement, whose name then serves as the popup's
    // name.
    pushPopup(self().runtime(), placement);
}

} // namespace menus
