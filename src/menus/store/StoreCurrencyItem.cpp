/*
 * Runs one currency cell of the store, from fetching its parts to locking, dimming, hiding and
 * showing it. onInit looks up the child elements, fills in the cost, asks the store about locks
 * and limits, and makes the sale tag; onPostInit then settles the tag, the premium lock and the
 * timer text. Later calls arrive by handler name and read their state back from values on the
 * cell, such as "isLocked", "SaleDesc" and "displayTempAvailText". Dimming goes one way, guarded
 * by disabled_, because the colours from before aren't kept.
 */
#include "menus/store/StoreCurrencyItem.h"

#include "menus/host/Player.h"
#include "menus/host/Store.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

#include <algorithm>

namespace menus {

namespace {

// showItem matches the cell's name against these: an exchange cell gets its "AnyCost" parts back,
// another cell its "IAPCost" text. An exchange cell whose name is missing here would come back
// from a hide with its cost still at alpha 0.
constexpr std::string_view exchangeCellNames[] = {"currencyExchange", "coinsToEthCurrencyExchange",
                                                  "diamondsToEthCurrencyExchange", "ethToDiamondsCurrencyExchange",
                                                  "diamondsToRelicsCurrencyExchange"};
constexpr double dimmed = 0.5;
constexpr Color dimmedColor{dimmed, dimmed, dimmed};
constexpr Color darkAnimation{0.2, 0.2, 0.2};
constexpr double timedSalePriceAlpha = 0.5;

// Works from the colour that the text has now, so {1, 0.8, 0.4} becomes {0.5, 0.4, 0.2}. Applied
// twice it leaves a quarter, so callers guard it with disabled_ or timerColorHalved_.
Color halved(Color color)
{
    return {color.red * dimmed, color.green * dimmed, color.blue * dimmed};
}

} // namespace

void StoreCurrencyItem::describe(HandlerTable& handlers)
{
    handlers.add("enableAndPopulateCosts", &StoreCurrencyItem::enableAndPopulateCosts);
    handlers.add("disableAllCosts", &StoreCurrencyItem::disableAllCosts);
    handlers.add("setLocked", &StoreCurrencyItem::setLocked);
    handlers.add("setDisabled", &StoreCurrencyItem::setDisabled);
    handlers.add("hideItem", &StoreCurrencyItem::hideItem);
    handlers.add("showItem", &StoreCurrencyItem::showItem);
    handlers.add("hideSale", &StoreCurrencyItem::hideSale);
    handlers.add("showSale", &StoreCurrencyItem::showSale);
}

void StoreCurrencyItem::onInit()
{
    const Element cell = self();
    frame_ = cell["Sprite"];
    animation_ = cell["MonsterAnim"]["Sprite"];
    newSprite_ = cell["NewLabel"]["Sprite"];
    newText_ = cell["NewLabel"]["Text"];
    amountSprite_ = cell["CurrencyAmount"]["Sprite"];
    amountText_ = cell["CurrencyAmount"]["Text"];
    timerText_ = cell["TempAvailText"]["TimerText"];
    iapCost_ = cell["IAPCost"]["Text"];
    anyCost_ = cell["AnyCost"];
    levelReq_ = cell["LevelReq"];
    exchangeReset_ = cell["ExchangeRateResetText"];
    touch_ = cell["Touch"];
    exchangeReset_.setInt("relicExchangeItem", 0);

    cell.setInt("isLocked", 0);
    cell.setInt("displayTempAvailText", 0);
    // What a lock shows; the currency category knows only the player's level.
    levelReq_.setText(replacePlaceholders(host().text.translate("NOTIFICATION_REQUIRES_LEVEL"),
                                          {{"XXX", cell.getInt("RequiresLevel")}}));
    // Both cost parts are hidden first, so that a cell of type "none" ends up with just the text
    // showing. For other types the rest is left to the cost element's "setCurrency".
    disableAllCosts();
    enableAndPopulateCosts();

    // The exchange cells' index, -1, goes to the store like any other.
    Store& store = host().store;
    const int maxAmount = store.maxAmount(index());
    const int current = store.currentAmount(index());
    cell.setInt("maxAmount", maxAmount);
    cell.setInt("currentAmount", current);

    // The store's last lockedCount() items are the locked ones: with 10 items and 3 locked,
    // indices 7 to 9 lock. A maximum of 0 sets no limit here, so the current amount is compared
    // only when the maximum is above 0.
    const bool lockedTail = index() >= store.itemCount() - store.lockedCount();
    if (lockedTail || !store.canBuyAnother(index()) || (maxAmount > 0 && current >= maxAmount))
        setLocked();
    // Must be done before onPostInit, whose showSale or hideSale looks the tag up by name.
    makeSaleTag();
}

void StoreCurrencyItem::onPostInit()
{
    const Element cell = self();
    if (!cell.getString("SaleDesc").empty())
        showSale();
    else
        hideSale();

    if (cell.getBool("Premium") && !host().player.profile().premium) {
        setDisabled();
        const Element lock = cell.create("template_premiumlock", "PremiumLock");
        lock.place({.relativeTo = cell,
                    .offset = {0, 15 * metrics().menuScaleX},
                    .priority = -2,
                    .anchors = {HAnchor::Center, VAnchor::Center}});
        lock.launch();
    }

    const bool timed = cell.getBool("TimedAvailabilityOn") || cell.getBool("TimedSaleOn") || cell.getBool("1LeftIAP") ||
                       cell.getBool("IsPromoItem");
    // An owned item shows no timer. The result is stored on the cell because showSale reads it
    // whenever the cell is shown again.
    const bool display = timed && cell.getString("Cost") != "OWNED";
    cell.setInt("displayTempAvailText", display);
    timerText_.setVisible(display);
}

void StoreCurrencyItem::enableAndPopulateCosts()
{
    const std::string& type = self().getString("Type");
    anyCost_.setString("currencyType", type);
    if (type == "none") {
        anyCost_["Text"].setVisible(true);
        return;
    }
    anyCost_.run("setCurrency");
}

void StoreCurrencyItem::disableAllCosts()
{
    anyCost_["Text"].setVisible(false);
    anyCost_["Sprite"].setVisible(false);
}

bool StoreCurrencyItem::hasSale() const
{
    return host().store.saleAmount(index()) != 0;
}

void StoreCurrencyItem::makeSaleTag()
{
    const Element cell = self();
    if (!hasSale() || cell.getString("Cost") == "OWNED")
        return;
    const Element tag = cell.create("template_saletag", "saleTag");
    tag.setSize({cell.width(), cell.height()});
    tag.place({.relativeTo = cell, .priority = -3, .anchors = {HAnchor::Center, VAnchor::Center}});
    tag.setString("SaleDesc", cell.getString("SaleDesc"));
    tag.setInt("SaleAmount", cell.getInt64("SaleAmount"));
    tag.setString("CurrencyType", cell.getString("Type"));
    tag.init();
    tag.setPositionBroadcast();
    if (cell.getBool("TimedAvailabilityOn"))
        iapCost_.setAlpha(timedSalePriceAlpha);
    // The tag has been given the sale amount and the currency type, so the cell's own cost text
    // and sprite give way to it.
    disableAllCosts();
}

// Serves level locks and the store's own limits alike; only a level that is too low shows the
// requirement and turns the cost into "?". showItem runs it again on a locked cell, which repeats
// the visibility changes while setDisabled returns early.
void StoreCurrencyItem::setLocked()
{
    const Element cell = self();
    cell.setInt("isLocked", 1);
    if (host().player.level() < cell.getInt("RequiresLevel")) {
        levelReq_.setVisible(true);
        anyCost_["Text"].setText("?");
        if (const Element remix = cell.child("RemixButton"))
            remix["button"].run("setInvisible");
    }
    timerText_.setVisible(false);
    setDisabled();
}

void StoreCurrencyItem::setDisabled()
{
    if (disabled_)
        return;
    disabled_ = true;
    frame_.setColor(dimmedColor);
    animation_.setColor(darkAnimation);
    anyCost_["Text"].setColor(halved(anyCost_["Text"].color()));
    anyCost_["Sprite"].setColor(dimmedColor);
    newSprite_.setColor(dimmedColor);
    newText_.setColor(halved(newText_.color()));
    touch_.setEnabled(false);
}

// Costs, amounts and the "new" label are hidden by alpha, not by visibility. That keeps the
// visibility chosen by disableAllCosts and enableAndPopulateCosts, so showItem can set alpha back
// to 1 without revealing a cost part that was meant to stay hidden.
void StoreCurrencyItem::hideItem()
{
    const Element cell = self();
    frame_.setVisible(false);
    animation_.setVisible(false);
    exchangeReset_["TitleText"].setVisible(false);
    exchangeReset_["TimerText"].setVisible(false);
    for (const Element& part :
         {anyCost_["Text"], anyCost_["Sprite"], amountSprite_, amountText_, iapCost_, newSprite_, newText_})
        part.setAlpha(0);
    levelReq_.setVisible(false);
    touch_.setEnabled(false);
    if (!cell.getString("SaleDesc").empty())
        hideSale();
    timerText_.setVisible(false);
}

void StoreCurrencyItem::showItem()
{
    const Element cell = self();
    frame_.setVisible(true);
    animation_.setVisible(true);
    const bool exchange = std::find(std::begin(exchangeCellNames), std::end(exchangeCellNames), cell.name()) !=
                          std::end(exchangeCellNames);
    if (exchange) {
        anyCost_["Text"].setAlpha(1);
        anyCost_["Sprite"].setAlpha(1);
    } else {
        iapCost_.setAlpha(1);
    }
    for (const Element& part : {amountSprite_, amountText_, newSprite_, newText_})
        part.setAlpha(1);
    touch_.setEnabled(!disabled_);
    if (!cell.getString("SaleDesc").empty())
        showSale();
    // A cell whose only timer is its sale keeps the time left as showSale left it.
    if (cell.getBool("TimedAvailabilityOn") || cell.getBool("1LeftIAP") || cell.getBool("IsPromoItem"))
        timerText_.setVisible(true);
    // Must come last: the lines above may have shown the timer text, which setLocked hides again.
    // It also brings back the level requirement that hideItem took away.
    if (cell.getBool("isLocked"))
        setLocked();
}

void StoreCurrencyItem::hideSale()
{
    const Element cell = self();
    if (cell.getBool("isLocked") || !(hasSale() || cell.getBool("TimedSaleOn")))
        return;
    if (const Element tag = cell.child("saleTag"))
        tag.run("hide");
    timerText_.setVisible(false);
}

void StoreCurrencyItem::showSale()
{
    const Element cell = self();
    if (!(hasSale() || cell.getBool("TimedSaleOn") || cell.getBool("1LeftIAP")))
        return;
    // There is no tag when makeSaleTag made none, for instance for a cell with "TimedSaleOn" but a
    // sale amount of 0. The timer text is updated all the same.
    const Element tag = cell.child("saleTag");
    const bool display = cell.getBool("displayTempAvailText");
    if (!cell.getBool("isLocked")) {
        if (tag)
            tag.run("show");
        timerText_.setVisible(display);
        return;
    }
    if (tag)
        tag.run("showDisabled");
    timerText_.setVisible(display);
    // Halved once, however often the cell is shown again.
    if (!timerColorHalved_) {
        timerText_.setColor(halved(timerText_.color()));
        timerColorHalved_ = true;
    }
}

} // namespace menus
