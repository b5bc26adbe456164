/*
 * Fits the HUD's child elements to the island and switches its modes, mostly by running named
 * handlers on them. onPostInit makes the island adjustments, and the modes are handlers on the
 * child "Functions". The flex counters, the promotion and the activity centre keep state of their
 * own, so they are told of a change through their handlers or scripts. hideHUD and showHUD are the
 * base pair: paint mode is just those two, and leaving the spin game ends in showHUD.
 */
#include "menus/island/HUD.h"

#include "menus/host/Battles.h"
#include "menus/host/Islands.h"
#include "menus/island/ActivityCenter.h"
#include "menus/island/PromoButton.h"

namespace menus {

void HUD::describe(HandlerTable& handlers)
{
    // Registered on the HUD itself, so that onPostInit can run it by name; the mode handlers go on
    // the child "Functions" instead.
    handlers.add("doIslandAdjustments", &HUD::doIslandAdjustments);
}

void HUD::onInit()
{
    self().setInt("waitingOnComposerRename", 0);

    const Element functions = part("Functions");
    handle(functions, "hideHUD", &HUD::hideHUD);
    handle(functions, "showHUD", &HUD::showHUD);
    handle(functions, "disableButtons", &HUD::disableButtons);
    handle(functions, "enableButtons", &HUD::enableButtons);
    handle(functions, "enableSpinGame", &HUD::enableSpinGame);
    handle(functions, "disableSpinGame", &HUD::disableSpinGame);
    handle(functions, "enablePaintMode", &HUD::enablePaintMode);
    handle(functions, "disablePaintMode", &HUD::disablePaintMode);
}

void HUD::onPostInit()
{
    self().run("doIslandAdjustments");
}

void HUD::runOn(std::initializer_list<Name> children, Name handler) const
{
    for (const Name child : children)
        part(child).run(handler);
}

// The common layout comes first and one branch then corrects it for the kind of island, so a
// branch holds only its differences. Battle, for instance, turns off the XpBar that the first
// lines turned on.
void HUD::doIslandAdjustments()
{
    runOn({"IslandTitleBG", "IslandLabel", "MedalCounter"}, "setInvisibleOnIsland");
    part("CoinCounter").run("setAsCoins");
    runOn({"XpBar", "TitleBG", "TitleLabel"}, "setVisibleOnIsland");
    runOn({"XpBar", "TitleBG", "TitleLabel"}, "show");
    runOn({"BattleXpBar", "BattleButton"}, "setInvisibleOnIsland");
    part("GoalsButton").run("setVisibleOnIsland");

    const Island& island = host().islands.current();
    if (island.is(IslandKind::Composer)) {
        const Element title = part("IslandTitleBG");
        title.run("setVisibleOnIsland");
        title.run("show");
        // Only y changes: an offset of (12, 5) with a coin sprite 40 high becomes (12, 40).
        title.setOffset({title.offset().x, part("CoinCounter")["BackingSprite"].height()});
        const Element label = part("IslandLabel");
        label.run("setVisibleOnIsland");
        label.run("show");
        label["Text"].run("populate");
        part("FlexCounters").run("setInvisibleOnIsland");
    } else if (island.is(IslandKind::Ethereal)) {
        part("CoinCounter").run("setAsEthereal");
    } else if (island.is(IslandKind::Battle)) {
        runOn({"XpBar", "TitleBG", "TitleLabel", "GoalsButton", "FoodCounter"}, "setInvisibleOnIsland");
        runOn({"BattleXpBar", "MedalCounter"}, "setVisibleOnIsland");
        runOn({"BattleXpBar", "MedalCounter"}, "show");
        part("RankButton").run(host().battles.status().canFightFriends ? "setVisibleOnIsland" : "setInvisibleOnIsland");
        const Element diamonds = part("DiamondCounter");
        // Shifts the counter by its own width from wherever it is now: 300 with a sprite 80 wide
        // becomes 220. A second run would make it 140, so the adjustments must run once for each
        // HUD.
        diamonds.setInt("xOffset", diamonds.getInt("xOffset") - diamonds["BackingSprite"].width());
        part("FlexCounters").run("setInvisibleOnIsland");
    } else {
        part("RankButton").run("setInvisibleOnIsland");
        // This button sits in the activity centre's panel and is not the HUD's own child of the
        // same name, handled above. showsBattleButton wins over the hint, and with neither set the
        // button is left alone.
        const Element battleButton = activityCenter()["Panel"]["BattleButton"];
        const BattleStatus& battles = host().battles.status();
        if (battles.showsBattleButton)
            battleButton.run("showBattleButton");
        else if (battles.hintsBattleFeature)
            battleButton.run("hintBattleButton");
    }
}

void HUD::hideHUD()
{
    part("XpBarBacking")["Sprite"].setVisible(false);
    runOn({"XpBar", "BattleXpBar", "CoinCounter", "DiamondCounter", "FoodCounter", "MedalCounter", "GoalsButton",
           "RankButton", "ActivityButton", "BattleButton", "TitleBG", "TitleLabel", "DailyCurrencyPackButton"},
          "hide");
    part("FlexCounters").run("hideHUD");
    hidePromotion();
    part("IslandTitleBG")["Sprite"].setVisible(false);
    // Touch is switched separately from the sprite's visibility, so both are turned off.
    part("IslandTitleBG")["Touch"].setEnabled(false);
    part("IslandLabel")["Text"].setVisible(false);
    if (auto* centre = activityCenter().needScript<ActivityCenter>())
        centre->Hide();
}

// The promotion comes back only when it is still live.
void HUD::showHUD()
{
    part("XpBarBacking")["Sprite"].setVisible(true);
    runOn({"XpBar", "BattleXpBar", "CoinCounter", "DiamondCounter", "FoodCounter", "MedalCounter", "GoalsButton",
           "RankButton", "ActivityButton", "BattleButton", "TitleBG", "TitleLabel", "IslandTitleBG", "IslandLabel"},
          "show");
    // hideHUD hid this button with the others, but its return goes through updateState in place of
    // "show".
    part("DailyCurrencyPackButton").run("updateState");
    part("FlexCounters").run("showHUD");

    if (PromoButton* promotion = part("PromoButton").needScript<PromoButton>()) {
        // PromoButton::Hide cleared the id, so setupPromo must take it again first; without that
        // isLive would answer false.
        promotion->setupPromo();
        if (promotion->isLive())
            promotion->Show();
    }
}

void HUD::disableButtons()
{
    part("CoinCounter")["Touch"].setEnabled(false);
    part("DiamondCounter")["Touch"].setEnabled(false);
    // These three have handlers of their own for this. FlexCounters, for one, must record the
    // state so that showing a counter later does not bring its touch back.
    runOn({"FoodCounter", "FlexCounters", "XpBar"}, "disableButtons");
}

void HUD::enableButtons()
{
    part("CoinCounter")["Touch"].setEnabled(true);
    part("DiamondCounter")["Touch"].setEnabled(true);
    runOn({"FoodCounter", "FlexCounters", "XpBar"}, "enableButtons");
}

void HUD::enableSpinGame()
{
    part("XpBarBacking")["Sprite"].setVisible(false);
    part("ViewButton").setInt("auto", 0);
    runOn({"XpBar", "BattleXpBar", "ActivityButton"}, "hide");
    activityCenter()["Panel"]["BattleButton"].run("hide");
    runOn({"RankButton", "GoalsButton", "DailyCurrencyPackButton", "ViewButton"}, "hide");
    if (auto* centre = activityCenter().needScript<ActivityCenter>())
        centre->Hide();
    hidePromotion();

    part("TitleBG")["Sprite"].setVisible(false);
    part("TitleLabel")["Text"].setVisible(false);
    part("IslandTitleBG")["Sprite"].setVisible(false);
    part("IslandLabel")["Text"].setVisible(false);
    part("IslandTitleBG")["Touch"].setEnabled(false);

    // The counters stay in sight, but take no taps.
    setCounterTouches(false);
    // FlexCounters locks its own buttons and opens its drawer, which is why setCounterTouches
    // leaves it out.
    part("FlexCounters").run("enableSpinGame");
}

void HUD::disableSpinGame()
{
    setCounterTouches(true);
    part("FlexCounters").run("disableSpinGame");
    part("ViewButton").setInt("auto", 1);
    // Runs while the drawer may still be closing. FlexCounters has inSpinGame_ set until the slide
    // is done, so its counters stay shown and taps on its handle are ignored.
    showHUD();
}

void HUD::setCounterTouches(bool enabled) const
{
    for (const Name counter : {"CoinCounter", "FoodCounter", "DiamondCounter"}) {
        part(counter)["Touch"].setEnabled(enabled);
        part(counter)["Plus"].setColor(enabled ? color::white : color::grey);
    }
}

void HUD::hidePromotion() const
{
    if (PromoButton* promotion = part("PromoButton").needScript<PromoButton>())
        promotion->Hide();
}

} // namespace menus
