/*
 * Runs one cell of the store: it fills the cell's parts from the store record at its index, then
 * keeps price, locks, sale tag and timers in step with the player and the clock. Initialisation
 * caches the parts, attaches their handlers, sets the price, locks the cell if needed and adds
 * tag, button and sticker; post-initialisation adds gene icons, the premium lock and the category
 * dimming. After that the tick handler ends timers, and a tap either explains a lock or selects
 * the item. Locking, dimming, hiding and showing share the enabled, touch and lock flags, so they
 * can be repeated without dimming a colour twice.
 */
#include "menus/store/StoreItem.h"

#include "menus/gamedata/Genes.h"
#include "menus/host/Battles.h"
#include "menus/host/Calendar.h"
#include "menus/host/Components.h"
#include "menus/host/Costumes.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Entities.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

#include <cctype>
#include <cmath>

namespace menus {

namespace {

// The value of the cell's "Cost" string that marks an item the player has. Such a cell gets
// neither a sale tag nor timer texts, whatever its timer flags say.
constexpr std::string_view owned = "OWNED";
constexpr std::string_view freeDiamonds = "freeDiamonds";
// These cells sit in the currency category but are paid for in game currency, so they show the
// ordinary cost and hide the store price. setCurrency compares against the same five names one by
// one, so a new exchange cell has to be added in both places to show a price.
constexpr std::string_view exchangeCellNames[] = {"currencyExchange", "coinsToEthCurrencyExchange",
                                                  "diamondsToEthCurrencyExchange", "ethToDiamondsCurrencyExchange",
                                                  "diamondsToRelicsCurrencyExchange"};
// The comparison in tap is "at least", so a difference of 9 still selects the item and a
// difference of 10 does not.
constexpr int tapSlop = 10; // how far "touchStart" and "realStart" may differ for a tap rather than a drag
// setDisabled multiplies text colours by this and setEnabled by its inverse. With 0.5 the inverse
// is exactly 2, so a component of 0.8 goes to 0.4 and comes back to 0.8 without drift.
constexpr double dimmed = 0.5;
constexpr Color dimmedColor{dimmed, dimmed, dimmed};
constexpr Color darkAnimation{0.2, 0.2, 0.2};

// Keeps the hue of a text that has its own colour, such as a price, where a fixed grey would lose
// it. Nothing is clamped, so every halving has to be matched by one doubling.
Color scaled(Color color, double factor)
{
    return {color.red * factor, color.green * factor, color.blue * factor};
}

bool hasWhiteSpace(std::string_view text)
{
    for (const char character : text) {
        // The cast matters: std::isspace is undefined for negative values, and the bytes of a
        // non-ASCII title are negative where char is signed.
        if (std::isspace(static_cast<unsigned char>(character)))
            return true;
    }
    return false;
}

// The kinds whose price shows as it is, outside the currency category.
constexpr Currency plainPriceKinds[] = {Currency::Diamonds, Currency::Starpower, Currency::Keys, Currency::Relics,
                                        Currency::Medals};

// Which islands lock which categories, and the words of the key that explains it.
struct CategoryLock {
    StoreCategory category;
    std::string_view word;
    // Whether a composer island locks the category too. Gold and tribal islands lock all the
    // categories in the table, while a composer island leaves monsters open.
    bool onComposer;
};

constexpr CategoryLock categoryLocks[] = {
    {StoreCategory::Decorations, "DECORATION", true},
    {StoreCategory::Structures, "STRUCTURE", true},
    {StoreCategory::Starpower, "STARPOWER", true},
    {StoreCategory::Monsters, "MONSTER", false},
};

const CategoryLock* categoryLockOf(std::optional<StoreCategory> category)
{
    for (const CategoryLock& lock : categoryLocks) {
        // The category is optional, and an empty one equals no entry, so a store without a
        // category yields null here, just like a category that no island locks.
        if (lock.category == category)
            return &lock;
    }
    return nullptr;
}

// The island's word in a category lock's key, or empty when the island locks nothing.
std::string_view lockingIsland(const Island& island, const CategoryLock& lock)
{
    // The composer test returns for both outcomes, so its exception for monsters is settled before
    // the other kinds are looked at. The word returned becomes the first part of a text key in
    // explainCategoryLock.
    if (island.is(IslandKind::Composer))
        return lock.onComposer ? "COMPOSER" : "";
    if (island.is(IslandKind::Gold))
        return "GOLD";
    if (island.is(IslandKind::Tribal))
        return "TRIBAL";
    return "";
}

} // namespace

void StoreItem::describe(HandlerTable& handlers)
{
    // Handlers are run by these strings, not by the C++ names, so a method can be renamed freely
    // but a string has to stay as its callers spell it.
    handlers.add("setLocked", &StoreItem::setLocked);
    handlers.add("setDisabled", &StoreItem::setDisabled);
    handlers.add("setEnabled", &StoreItem::setEnabled);
    handlers.add("hideItem", &StoreItem::hideItem);
    handlers.add("showItem", &StoreItem::showItem);
    handlers.add("hideSale", &StoreItem::hideSale);
    handlers.add("showSale", &StoreItem::showSale);
    handlers.add("addLock", &StoreItem::addLock);
    handlers.add("removeLock", &StoreItem::removeLock);
    handlers.add("revertTimeAvail", &StoreItem::revertTimeAvail);
    handlers.add("enableAndPopulateCosts", &StoreItem::enableAndPopulateCosts);
    handlers.add("disableAllCosts", &StoreItem::disableAllCosts);
}

std::optional<StoreCategory> StoreItem::category() const
{
    return host().store.category();
}

bool StoreItem::in(StoreCategory wanted) const
{
    // An empty category compares unequal to every wanted one, so all the category tests in this
    // class are false then.
    return category() == wanted;
}

const StoreItemRecord* StoreItem::item() const
{
    // Looked up afresh on each call rather than cached. The callers in this class treat null as a
    // normal result and fall back to a default or do nothing.
    return host().store.item(index());
}

std::string StoreItem::kindText(Currency currency) const
{
    return host().player.currencyLook(currency).kind;
}

bool StoreItem::isExchangeCell() const
{
    const std::string& name = self().name();
    return std::find(std::begin(exchangeCellNames), std::end(exchangeCellNames), name) != std::end(exchangeCellNames);
}

// --- Initialisation ---

void StoreItem::onInit()
{
    // The parts are cached first because everything below, including setLocked and the price
    // methods, works through these members. The handlers are only attached here and read the
    // members and cell values when they run, so what this method stores later, such as the
    // amounts, is part of their input.
    const Element cell = self();
    frame_ = cell["Sprite"];
    title_ = cell["TitleFrame"]["Text"];
    animation_ = cell["MonsterAnim"]["Sprite"];
    const Element newLabel = cell["NewLabel"];
    newSprite_ = newLabel["Sprite"];
    newText_ = newLabel["Text"];
    const Element amount = cell["CurrencyAmount"];
    amountSprite_ = amount["Sprite"];
    amountText_ = amount["Text"];
    iapCost_ = cell["IAPCost"]["Text"];
    anyCost_ = cell["AnyCost"];
    levelReq_ = cell["LevelReq"];
    maxAmountText_ = cell["maxAmount"];
    monsterCount_ = cell["monsterCount"];
    tempAvail_ = cell["TempAvailText"];
    availableUntil_ = tempAvail_["AvailableUntil"];
    timerText_ = tempAvail_["TimerText"];
    exchangeReset_ = cell["ExchangeRateResetText"];
    touch_ = cell["Touch"];

    handle(title_, "onInit", [this] { initTitle(); });
    handle(animation_, "onInit", [this] { initAnimation(); });
    handle(newLabel, "onInit", [this] { initNewLabel(); });
    handle(amount, "onInit", [this, amount] {
        // Only a currency cell shows how much it grants. The free diamonds cell belongs to that
        // category as well but shows no amount, hence the test by name.
        if (!in(StoreCategory::Currency) || self().name() == freeDiamonds) {
            amountSprite_.setVisible(false);
            amountText_.setVisible(false);
        }
    });
    handle(amountText_, "onInit", [this] { initCurrencyAmount(); });
    handle(amountSprite_, "onInit", [this] { initCurrencyAmount(); });
    handle(iapCost_, "onInit", [this] { initIapCost(); });
    handle(anyCost_, "onInit", [this] { anyCost_.setString("currencyType", "none"); });
    handle(anyCost_, "setCurrency", [this] { setCurrency(); });
    handle(levelReq_, "initLevelReq", [this] { initLevelReq(); });
    handle(maxAmountText_, "onInit", [this] { initMaxAmount(); });
    handle(monsterCount_, "onInit", [this] { initMonsterCount(); });
    handle(availableUntil_, "onInit", [this] { initTimerLabel(); });
    handle(availableUntil_, "onPostInit", [this] {
        if (self().getString("ItemTitle") == "MINE_01_01")
            availableUntil_.setFloat("yOffset", 30 * metrics().menuScaleY);
    });
    handle(tempAvail_, "onTick", [this] { tickTimers(); });
    handle(touch_, "onTouchUp", [this] { tap(); });
    exchangeReset_.setInt("relicExchangeItem", 0);

    // These start values have to precede the calls below. setDisabled does nothing while enabled_
    // is false, setCurrency reads "isLocked" to decide whether to dim the price, and the two
    // offsets are what the price methods copy into "xOffset".
    enabled_ = true;
    touchEnabled_ = true;
    cell.setInt("isLocked", 0);
    anyCost_.setInt("currencyXOffset", 32 * metrics().menuScaleX);
    anyCost_.setInt("ownedTextXOffset", 20 * metrics().menuScaleX);

    // Both cost parts are hidden first, because populating them reveals only what the item's
    // currency calls for and may reveal nothing.
    disableAllCosts();
    enableAndPopulateCosts();

    Store& store = host().store;
    maxAmount_ = store.maxAmount(index());
    geneCount_ = item() ? item()->geneCount : 0;
    const int current = store.currentAmount(index());
    cell.setInt("maxAmount", maxAmount_);
    cell.setInt("numGenes", geneCount_);
    cell.setInt("currentAmount", current);

    // The store keeps its locked items at the end of the list. With 10 items of which 3 are
    // locked, the indexes 7, 8 and 9 are in the tail.
    const bool lockedTail = index() >= store.itemCount() - store.lockedCount();
    // A maximum of 0 means no limit, so the amounts are compared only above that. With a maximum
    // of 3, owning 3 locks the cell and owning 2 does not.
    if (lockedTail || !store.canBuyAnother(index()) || (maxAmount_ > 0 && current >= maxAmount_))
        setLocked();

    // Has to follow enableAndPopulateCosts: a tag replaces the plain price by hiding it, and
    // populating the costs afterwards would show both.
    makeSaleTag();
    cell.setInt("displayWhiteGreenTextAtBottom", 0);
    makeRemixButton();
    makeSticker();
    initLevelReq();
    timerText_.setText(host().text.timeLeft(remainingSeconds(true)));
}

void StoreItem::onPostInit()
{
    // The icons come before the dimming below, since setDisabled finds them by name and skips
    // those that do not exist yet.
    makeGeneRow();

    const StoreItemRecord* record = item();
    if (in(StoreCategory::Islands) && record && !record->canUnlockIsland)
        setLocked();

    // The premium lock has a name of its own, so removeLock, which removes "ItemLock", leaves it
    // in place. tickTimers repeats this premium test before it enables a cell whose unavailability
    // has ended.
    if (self().getBool("Premium") && !host().player.profile().premium) {
        setDisabled();
        makeLock("template_premiumlock", "PremiumLock", -3);
    }

    const bool anyTimer = self().getBool("TimedAvailabilityOn") || self().getBool("TimedUnavailabilityOn") ||
                          self().getBool("TimedSaleOn");
    const bool display = anyTimer && self().getString("Cost") != owned;
    // Stored on the cell because showSale reads it to decide whether the timer texts return when a
    // hidden cell is shown again.
    self().setInt("displayWhiteGreenTextAtBottom", display);
    showTimerTexts(display);

    // Dimmed, yet tappable, so that a tap explains why the island does not sell it.
    const CategoryLock* lock = categoryLockOf(category());
    if (lock && !lockingIsland(host().islands.current(), *lock).empty()) {
        setDisabled();
        // The order matters, since setDisabled has just switched the touch off. touchEnabled_ is
        // set along with it so that showItem switches the touch on again after the cell was
        // hidden.
        touch_.setEnabled(true);
        touchEnabled_ = true;
    }
}

// --- Content ---

void StoreItem::initTitle()
{
    const Host& host = this->host();
    const std::string& itemTitle = self().getString("ItemTitle");
    const StoreItemRecord* record = item();
    const Entity* entity = record ? host.entities.find(record->entity) : nullptr;

    std::string title;
    if (in(StoreCategory::Structures) && itemTitle == "STRUCTURE_AWAKENER") {
        const int calendar = entity ? entity->calendar : 0;
        // An awakener whose calendar the player's login calendar has not passed takes the
        // deactivated title. With an entity calendar of 3, login calendars 1 to 3 give the
        // deactivated title and 4 gives the normal one.
        title =
            host.calendar.dailyLogin().calendarId <= calendar ? "STRUCTURE_AWAKENER_DEACTIVATED" : "STRUCTURE_AWAKENER";
        title_.setInt("noTranslate", 0);
    } else if (in(StoreCategory::Decorations) && itemTitle == "DECORATION_TROPHY") {
        // The trophy's name is put together from two translations: the general title and the
        // campaign named by the entity's trophy key. The result is final text, yet a missing
        // entity still works, with an empty key in place of the campaign.
        title = replacePlaceholders(host.text.translate("DECORATION_TROPHY"),
                                    {{"${CAMPAIGN}", host.text.translate(entity ? entity->trophy : "")}});
    } else if (record && record->translatesTitle) {
        title = host.text.translate(itemTitle);
        title_.setInt("noTranslate", 0);
    } else {
        title = itemTitle;
        // The title is shown literally, so the text element is told not to look it up as a key.
        title_.setInt("noTranslate", 1);
    }

    const Metrics& metrics = this->metrics();
    const bool currency = in(StoreCategory::Currency);
    title_.setText(title);
    title_.setFloat("textPadding", 3 * metrics.menuScaleX);
    double size = 0.3 * metrics.menuScaleY;
    if (currency && self().name() != freeDiamonds) {
        size = 0.25 * metrics.menuScaleY;
        title_.setFloat("yOffset", -6 * metrics.menuScaleY);
    }
    title_.setFloat("size", size);
    title_.setFloat("originalSize", size);
    // A title wraps only if it has white space to break at; a single long word stays on one line
    // and is left to the automatic scaling. Currency titles stay on one line in any case.
    title_.set({{"autoScale", 1},
                {"autoScaleFactor", 0.01},
                {"multiline", hasWhiteSpace(title) && !currency ? 1 : 0},
                {"font", host.text.textFont()},
                {"hAlign", "center"},
                {"layer", "HUD"}});
}

void StoreItem::initAnimation()
{
    const Host& host = this->host();
    const Metrics& metrics = this->metrics();
    const StoreItemRecord* record = item();
    const double scaleX = metrics.menuScaleX;

    animation_.setString("animationName", "xml_bin/" + self().getString("AnimationFile"));
    animation_.setString("animation", self().getString("AnimationName"));
    animation_.setScale(0.7 * scaleX, 0.7 * scaleX);
    animation_.setString("layer", "HUD");

    // The awakener replaces the animation named by the cell with one chosen from the login
    // calendar and its reward index, so its picture follows the player's progress. The offset is
    // half the frame's height divided by the menu scale: a frame 200 high at scale 2 gives 50.
    if (in(StoreCategory::Structures) && self().getString("ItemTitle") == "STRUCTURE_AWAKENER") {
        const DailyLoginState& login = host.calendar.dailyLogin();
        animation_.setString("animation", host.calendar.awakenerClosedAnimation(login.calendarId, login.rewardIndex));
        animation_.setScale(0.5 * scaleX, 0.5 * scaleX);
        animation_.setFloat("yOffset", frame_.height() * 0.5 / scaleX);
    }
    // Torches share one animation, and the current island's own torch picture is put in place of
    // the default image, so the cell shows what the player would get on this island.
    if (record && record->torch)
        host.components.remapImage(animation_.id(), "gfx/structures/tiki_plant01.png",
                                   "gfx/structures/" + host.islands.current().torchImage);
    if (self().name() == freeDiamonds) {
        animation_.setScale(1.4 * scaleX, 1.4 * scaleX);
        animation_.setFloat("yOffset", 30);
        animation_.setFloat("xOffset", -6);
    }
    // Comes last, once the animation's file and name are set. Only ids above 0 stand for a costume
    // here.
    if (const int costume = self().getInt("Costume"); costume > 0)
        host.costumes.apply(CostumeId{costume}, animation_.id());
}

void StoreItem::initNewLabel()
{
    // Hidden first and shown only for new items, so the result does not depend on how the template
    // starts out. A premium item gets no label even when its record is new.
    newSprite_.setVisible(false);
    newText_.setVisible(false);
    newText_.setText("NEW");
    const StoreItemRecord* record = item();
    if (!self().getBool("Premium") && record && record->isNew) {
        newSprite_.setVisible(true);
        newText_.setVisible(true);
    }
}

void StoreItem::initCurrencyAmount()
{
    // Runs for the text and for the sprite and sets both each time. This is harmless, since
    // nothing accumulates and the second run writes the same values.
    const Host& host = this->host();
    const std::string& kind = self().getString("CurrencyType");
    const std::optional<Currency> currency = host.player.currencyOfKind(kind);

    amountText_.set({{"multiline", 0},
                     {"font", host.text.textFont()},
                     {"size", 0.25 * metrics().menuScaleX},
                     {"hAlign", "center"},
                     {"autoScale", 1},
                     {"layer", "HUD"}});
    amountText_.setText(self().getString("CurrencyGained"));
    if (currency)
        amountText_.setColor(host.player.currencyLook(*currency).textColor);

    std::string icon = currency ? host.player.currencyLook(*currency).icon : "";
    // An island may have its own coin icon, which replaces the general one. The currency and
    // islands categories keep the general icon, because what they offer is not tied to the island
    // the player is on.
    if (currency == Currency::Coins && !in(StoreCategory::Currency) && !in(StoreCategory::Islands) &&
        !host.islands.current().currencyIcon.empty())
        icon = host.islands.current().currencyIcon;
    amountSprite_.setString("spriteName", icon);
    amountSprite_.setString("sheetName",
                            currency ? host.player.currencyLook(*currency).sheet : std::string_view("currency"));
    amountSprite_.setFloat("size", 0.3 * metrics().hudScale);
    amountSprite_.setString("layer", "HUD");
}

void StoreItem::initIapCost()
{
    iapCost_.set({{"multiline", 0},
                  {"font", host().text.textFont()},
                  {"size", 0.2 * metrics().menuScaleX},
                  {"hAlign", "left"},
                  {"autoScale", 1},
                  {"layer", "HUD"}});
    iapCost_.setText(self().getString("ItemPriceAsStr"));
    // Only a currency cell that is not an exchange is bought at a store price. showItem draws the
    // same line when it decides which of the two prices gets its alpha back.
    if (!in(StoreCategory::Currency) || isExchangeCell())
        iapCost_.setVisible(false);
}

void StoreItem::enableAndPopulateCosts()
{
    const std::string& type = self().getString("Type");
    anyCost_.setString("currencyType", type);
    // An island or theme without a currency has words instead of a price, so only the text part is
    // shown, at the offset meant for words, and setCurrency is passed over because it would hide
    // that text again.
    if (type == "none" && (in(StoreCategory::Islands) || in(StoreCategory::IslandThemes))) {
        anyCost_.setFloat("xOffset", anyCost_.getFloat("ownedTextXOffset"));
        anyCost_["Text"].setVisible(true);
        return;
    }
    anyCost_.run("setCurrency");
}

void StoreItem::disableAllCosts()
{
    anyCost_["Text"].setVisible(false);
    anyCost_["Sprite"].setVisible(false);
}

void StoreItem::setCurrency()
{
    const Host& host = this->host();
    const Element text = anyCost_["Text"];
    const Element sprite = anyCost_["Sprite"];
    // Both parts start hidden, and each early return below relies on it: a cost of 0 or a currency
    // that does not belong in this category leaves the cell without a price.
    text.setVisible(false);
    sprite.setVisible(false);
    if (self().getInt64("Cost") == 0)
        return;

    const StoreItemRecord* record = item();
    auto showFree = [&](std::int64_t count) {
        text.setText(replacePlaceholders(host.text.translate("COSTUME_FREE_CREDITS"), {{"${CREDITS}", count}}));
        text.setVisible(true);
        anyCost_.setFloat("xOffset", anyCost_.getFloat("ownedTextXOffset"));
    };
    // Something the player already holds costs nothing to place, so the count replaces the price.
    // Costumes count credits by costume id, everything else counts inventory by entity. With 2 in
    // the inventory the text takes 2 for ${CREDITS} and the currency icon stays hidden.
    if (in(StoreCategory::Costumes)) {
        if (const int credits = record ? host.costumes.credits(CostumeId{record->itemId}) : 0; credits > 0)
            return showFree(credits);
    } else if (const std::int64_t held = record ? host.player.inventoryAmount(record->entity) : 0; held > 0) {
        return showFree(held);
    }

    anyCost_.setFloat("xOffset", anyCost_.getFloat("currencyXOffset"));
    text.setText(self().getString("Cost"));
    std::string kind = anyCost_.getString("currencyType");

    // The kind whose colour and icon the price takes, or none where the price does not show.
    std::optional<Currency> shown;
    const bool coinsOrShards = kind == kindText(Currency::Coins) || kind == kindText(Currency::Ethereal);
    if (!in(StoreCategory::Currency)) {
        const std::optional<Currency> currency = host.player.currencyOfKind(kind);
        if (currency &&
            std::find(std::begin(plainPriceKinds), std::end(plainPriceKinds), *currency) != std::end(plainPriceKinds)) {
            shown = currency;
        } else if (coinsOrShards) {
            // Outside the islands category, coins and shards stand for the local money, and the
            // current island decides between them. An item whose type is coins therefore shows the
            // ethereal look on an ethereal island, and one typed as shards shows coins on any
            // other.
            shown = host.player.currencyOfKind(kind);
            if (!in(StoreCategory::Islands))
                shown = host.islands.current().is(IslandKind::Ethereal) ? Currency::Ethereal : Currency::Coins;
        }
    } else {
        const std::string& name = self().name();
        // Each exchange shows what the player gives, not what the exchange yields:
        // "coinsToEthCurrencyExchange" is priced in coins and "ethToDiamondsCurrencyExchange" in
        // shards. Currency cells that are not exchanges match nothing and keep the price hidden.
        if ((name == "currencyExchange" || name == "diamondsToEthCurrencyExchange" ||
             name == "diamondsToRelicsCurrencyExchange") &&
            kind == kindText(Currency::Diamonds))
            shown = Currency::Diamonds;
        else if (name == "ethToDiamondsCurrencyExchange" && coinsOrShards)
            shown = Currency::Ethereal;
        else if (name == "coinsToEthCurrencyExchange" && coinsOrShards)
            shown = Currency::Coins;
    }
    if (!shown)
        return;

    const CurrencyLook& look = host.player.currencyLook(*shown);
    // Written back because the kind may have been switched to the island's money above; whoever
    // reads the cost part then finds the currency that is displayed.
    anyCost_.setString("currencyType", look.kind);
    text.setColor(look.textColor);
    text.setVisible(true);
    sprite.setString("spriteName", look.icon);
    sprite.setString("sheetName", look.sheet);
    sprite.setVisible(true);
    // setColor has just restored the full colour, and setDisabled will not dim a cell that is
    // already disabled, so a locked cell has its price dimmed here.
    if (self().getBool("isLocked"))
        text.setColor(scaled(text.color(), dimmed));
}

void StoreItem::initLevelReq()
{
    const Host& host = this->host();
    const Element cell = self();
    const int requiresLevel = cell.getInt("RequiresLevel");
    const int requiresBattleLevel = cell.getInt("RequiresBattleLevel");
    const int battleLevel = host.player.profile().battleLevel;
    auto withLevel = [&](std::string_view key, int level) {
        return replacePlaceholders(host.text.translate(key), {{"XXX", level}});
    };

    // Stays empty for an island without an unmet condition, including the first one, which the
    // index tests exempt. Only the text is set here; setLocked makes it visible.
    std::string text;
    if (in(StoreCategory::Costumes)) {
        const StoreItemRecord* record = item();
        const Costume* costume = record ? host.costumes.find(CostumeId{record->itemId}) : nullptr;
        if (costume && battleLevel < costume->unlockLevel)
            text = withLevel("NOTIFICATION_REQUIRES_BATTLE_LEVEL", requiresBattleLevel);
        else if (costume && costume->unlockByTeleport)
            text = host.text.translate("REQUIRES_TELEPORT_TO_BATTLE");
        else
            text = host.text.translate("REQUIRES_COMPLETING_QUEST");
    } else if (in(StoreCategory::Islands)) {
        constexpr IslandId battleIsland = 20;
        const StoreItemRecord* record = item();
        const IslandId requiredIsland = cell.getInt("RequiresIsland");
        // The first condition that holds is the one shown: level, then the required island, where
        // -1 means none, then the battle island's own unlock. A player at level 9 facing a
        // required level of 12 reads about level 12, even if an island is missing too.
        if (index() > 0 && host.player.level() < requiresLevel) {
            text = withLevel("NOTIFICATION_REQUIRES_LEVEL", requiresLevel);
        } else if (index() > 0 && requiredIsland != -1) {
            const Island* island = host.islands.find(requiredIsland);
            text = replacePlaceholders(host.text.translate("NOTIFICATION_REQUIRES_ITEM"),
                                       {{"XXX", host.text.translate(island ? island->nameKey : "")}});
        } else if (index() > 0 && record && record->itemId == battleIsland && !record->canUnlockIsland) {
            const Island* island = host.islands.find(battleIsland);
            text = withLevel("BATTLE_ISLAND_LOCKED", island ? island->unlockLevel : 0);
        }
    } else if (in(StoreCategory::Decorations) && battleLevel < requiresBattleLevel) {
        text = withLevel("NOTIFICATION_REQUIRES_BATTLE_LEVEL", requiresBattleLevel);
    } else {
        text = withLevel("NOTIFICATION_REQUIRES_LEVEL", requiresLevel);
    }
    levelReq_.setText(text);
}

void StoreItem::initMaxAmount()
{
    if (self().getInt("maxAmount") == 0) {
        maxAmountText_.setVisible(false);
        return;
    }
    // With 2 owned of at most 5 this reads "2/5". The label is skipped above when the maximum is
    // 0, which stands for no limit.
    maxAmountText_.setText(std::to_string(self().getInt("currentAmount")) + "/" +
                           std::to_string(self().getInt("maxAmount")));
    maxAmountText_.set(
        {{"font", host().text.textFont()}, {"size", 0.3 * metrics().hudScale}, {"hAlign", "center"}, {"layer", "HUD"}});
}

void StoreItem::initMonsterCount()
{
    const StoreItemRecord* record = item();
    const bool shows = in(StoreCategory::Monsters) || in(StoreCategory::Decorations) || in(StoreCategory::Costumes) ||
                       (in(StoreCategory::Starpower) && record && record->showsPossessedCount);
    monsterCount_.setVisible(shows);
    if (!shows)
        return;
    // Makes room for the tag. A costume's outright tag is kept in the same member and moves the
    // count as well.
    if (saleTag_)
        monsterCount_.setFloat("yOffset", 72 * metrics().menuScaleY);
    monsterCount_.set(
        {{"font", host().text.textFont()}, {"size", 0.3 * metrics().hudScale}, {"hAlign", "right"}, {"layer", "HUD"}});
    monsterCount_.setText(std::to_string(self().getInt("currentAmount")));
}

void StoreItem::makeSaleTag()
{
    const Host& host = this->host();
    const Element cell = self();
    const StoreItemRecord* record = item();
    if (!record)
        return;
    const bool battleIsland = host.islands.current().is(IslandKind::Battle);
    const CostumeId costumeId{record->itemId};
    const Costume* costume = in(StoreCategory::Costumes) ? host.costumes.find(costumeId) : nullptr;
    const int credits = in(StoreCategory::Costumes) ? host.costumes.credits(costumeId) : 0;
    const Metrics& metrics = this->metrics();

    // Both kinds of tag hang at the same spot on the cell; only the priority differs, -3 for a
    // sale and -2 for a costume that can be bought outright.
    auto place = [&](Element tag, double priority) {
        tag.place({.relativeTo = cell,
                   .offset = {-4 * metrics.menuScaleX, 60 * metrics.menuScaleX},
                   .priority = priority,
                   .anchors = {HAnchor::Center, VAnchor::Top}});
    };

    if (host.store.saleAmount(index()) != 0 && cell.getString("Cost") != owned) {
        const bool placeable = in(StoreCategory::Monsters) || in(StoreCategory::Structures) ||
                               in(StoreCategory::Decorations) || in(StoreCategory::Starpower);
        // An item the player can place for free shows its free count from setCurrency, and a tag
        // would hide that text, so the method ends before making one.
        if (in(StoreCategory::Costumes) && credits > 0)
            return;
        if (placeable && host.player.inventoryAmount(record->entity) > 0)
            return;
        saleTag_ = cell.create("template_itemsaletag", "saleTag");
        if (in(StoreCategory::Costumes) && !battleIsland)
            saleTag_.setInt("CostumeId", record->itemId);
        place(saleTag_, -3);
        // The sale's values are handed over before init so that the tag has them when it is
        // initialised.
        saleTag_.setString("SaleCurrencyType", kindText(record->saleType));
        saleTag_.setString("SaleDesc", cell.getString("SaleDesc"));
        saleTag_.setInt("SaleAmount", cell.getInt64("SaleAmount"));
        saleTag_.setString("CurrencyType", cell.getString("Type"));
        saleTag_.init();
        saleTag_.setPositionBroadcast();
        // The tag takes over showing the price. When a timed sale runs out, tickTimers drops the
        // tag and populates the costs again.
        disableAllCosts();
        if (cell.getBool("TimedSaleOn"))
            saleTag_.run(cell.getBool("TimedAvailabilityOn") ? "SetPositionForTimedSaleLimitedAvailMonster"
                                                             : "SetPositionForTimedSaleNormalMonster");
        return;
    }

    // An unlocked costume with no free credit left, off the battle island and without a purchase
    // lock gets its own tag. costumeTag_ records that the tag is not a sale's, so revertTimeAvail
    // does not remove it when it finds no timer running.
    const bool outright = costume && !battleIsland && costume->unlocked && credits == 0 && !costume->ignoreLocks &&
                          !costume->purchaseLocked;
    if (outright) {
        saleTag_ = cell.create("template_costume_store_tag", "saleTag");
        costumeTag_ = true;
        saleTag_.setInt("CostumeId", record->itemId);
        place(saleTag_, -2);
        saleTag_.init();
        saleTag_.setPositionBroadcast();
        disableAllCosts();
    }
}

void StoreItem::makeRemixButton()
{
    const Host& host = this->host();
    const StoreItemRecord* record = item();
    const DeviceInfo& device = host.device.info();
    // The button needs an island that has a remix and that the player may unlock; two kinds of
    // device go without it. If the cell is locked later, setLocked makes the button invisible.
    if (!in(StoreCategory::Islands) || !record || device.subPlatform == "amazon" || record->remix.empty() ||
        !record->canUnlockIsland || device.streamingBox)
        return;
    const Element remix = self().create("template_remixbutton", "RemixButton");
    remix.init();
    remix.setPositionBroadcast();
}

void StoreItem::makeSticker()
{
    const Host& host = this->host();
    const StoreItemRecord* record = item();
    if (!record)
        return;
    std::string sprite;
    std::string sheet;
    if (in(StoreCategory::Costumes)) {
        const Costume* costume = host.costumes.find(CostumeId{record->itemId});
        const bool battleIsland = host.islands.current().is(IslandKind::Battle);
        // A costume that ignores locks shows its own alternative icon, or no sticker at all if it
        // has no sheet. It never falls through to the completed mark, which is for unlocked
        // costumes away from the battle island.
        if (costume && costume->ignoreLocks) {
            if (!costume->alternativeSheet.empty()) {
                sprite = costume->alternativeIcon;
                sheet = "xml_resources/" + costume->alternativeSheet;
            }
        } else if (costume && !battleIsland && !costume->purchaseLocked && costume->unlocked) {
            sprite = "button_battle_complete";
            sheet = "xml_resources/hud03.xml";
        }
    } else if (in(StoreCategory::Monsters)) {
        const MonsterType* type = host.monsters.type(MonsterTypeId{record->itemId});
        if (type && type->paironormal) {
            sprite = "button_paironormal";
            sheet = "xml_resources/hud03.xml";
        }
    }
    if (sprite.empty())
        return;

    const Metrics& metrics = this->metrics();
    sticker_ = self().create("template_spritesheet", "questSticker");
    sticker_.place({.relativeTo = self(),
                    .offset = {-12 * metrics.menuScaleX, 12 * metrics.menuScaleX},
                    .priority = -1,
                    .anchors = {HAnchor::Center, VAnchor::Center},
                    .targetAnchors = Anchors{HAnchor::Right, VAnchor::Top}});
    const Element image = sticker_["Sprite"];
    image.setString("spriteName", sprite);
    image.setString("sheetName", sheet);
    image.setFloat("size", 0.25 * metrics.menuScaleX);
    image.setString("layer", "HUD");
}

void StoreItem::makeGeneRow()
{
    const Host& host = this->host();
    const Metrics& metrics = this->metrics();
    const StoreItemRecord* record = item();
    if (!record)
        return;
    // The names must stay the cell's name plus "-gene" and a number from 0, because dimming,
    // hiding and showing build the same names to find the icons.
    const std::string prefix = self().name() + "-gene";

    if (in(StoreCategory::Costumes)) {
        const Costume* costume = host.costumes.find(CostumeId{record->itemId});
        if (!costume || costume->action <= 0)
            return;
        const ActionLook look = host.battles.actionLook(costume->action);
        const Element icon = self().create("template_elementicon", Name(prefix + "0"));
        icon.set(
            {{"SpriteName", look.icon}, {"SheetName", look.sheet}, {"Size", 0.3 * metrics.hudScale}, {"Layer", "HUD"}});
        icon.place({.relativeTo = self(),
                    .offset = {-3 * metrics.menuScaleX, -10 / metrics.hudScale},
                    .priority = -3,
                    .anchors = {HAnchor::Center, VAnchor::Center},
                    .targetAnchors = Anchors{HAnchor::Center, VAnchor::Bottom}});
        icon.init();
        icon.setPositionBroadcast();
        // The icon of a costume's battle action takes the place of gene 0. Setting the count to 1
        // makes the loops that dim and hide genes reach it too.
        geneCount_ = 1;
        self().setInt("numGenes", 1);
        return;
    }

    const Entity* entity = host.entities.find(record->entity);
    if (!entity || entity->kind != EntityKind::Monster)
        return;
    MonsterTypeId type{record->itemId};
    // A starpower record's item id is an entity id, while the other categories carry the monster
    // type directly. It is therefore translated to a type first, and an entity without a species
    // ends up as None.
    if (in(StoreCategory::Starpower)) {
        const MonsterType* species = host.monsters.typeOfEntity(EntityId{record->itemId});
        type = species ? species->id : MonsterTypeId::None;
    }
    Genes::InitForMonsterId(type, self(),
                            {.spacing = -2 * metrics.hudScale,
                             .layer = "HUD",
                             .prefix = prefix,
                             .priority = -3,
                             .vAnchor = VAnchor::Bottom,
                             .offsetY = -8 * metrics.hudScale});
}

// --- Locks ---

Element StoreItem::makeLock(std::string_view templateName, Name name, double priority)
{
    const Element lock = self().create(templateName, name);
    lock.place({.relativeTo = self(),
                .offset = {0, 15 * metrics().menuScaleX},
                .priority = priority,
                .anchors = {HAnchor::Center, VAnchor::Center}});
    lock.launch();
    return lock;
}

void StoreItem::setLocked()
{
    const Host& host = this->host();
    const Element cell = self();
    // Marked before anything else, since setCurrency, showSale and hideSale read the flag to treat
    // the cell as locked. The method can run repeatedly, because showItem calls it each time a
    // locked cell reappears.
    cell.setInt("isLocked", 1);

    // A locked costume keeps its name and picture and loses only price, amount and timers; the
    // requirement text says what is missing. The "?" look below is not for costumes.
    if (in(StoreCategory::Costumes)) {
        disableAllCosts();
        maxAmountText_.setVisible(false);
        levelReq_.setVisible(true);
        showTimerTexts(false);
        setDisabled();
        return;
    }

    // Whether the item is still a secret to the player: either level falls short, or it is an
    // island other than the first. An item locked for another reason, such as a reached maximum,
    // keeps its title and price text.
    const bool levelLook = host.player.level() < cell.getInt("RequiresLevel") ||
                           host.player.profile().battleLevel < cell.getInt("RequiresBattleLevel") ||
                           (in(StoreCategory::Islands) && index() > 0);
    if (in(StoreCategory::Structures) && cell.getString("ItemTitle") == "STRUCTURE_AWAKENER")
        addAwakenerLock();
    if (in(StoreCategory::Monsters))
        addTitansoulLock();

    if (levelLook) {
        levelReq_.setVisible(true);
        title_.setText("?");
        title_.set({{"size", 0.3 * metrics().menuScaleY}, {"autoScale", 1}});
        anyCost_["Text"].setText("?");
        maxAmountText_.setVisible(false);
        if (const Element remix = cell.child("RemixButton"))
            remix["button"].run("setInvisible");
    }

    // Asked before the texts are hidden on the next step, because their visibility is what tells
    // that a timer's tag is on show. In the opposite order the tag would stay.
    if (timerText_.isVisible())
        dropSaleTag();
    showTimerTexts(false);
    setDisabled();

    const StoreItemRecord* record = item();
    // A box monster that cannot be bought again stays tappable, so that explainCategoryLock can
    // say why. This has to follow setDisabled, which switches the touch off.
    if (!host.store.canBuyAnother(index()) && record && record->boxMonster) {
        touch_.setEnabled(true);
        touchEnabled_ = true;
    }
}

void StoreItem::showConundrumLook()
{
    title_.setText("?");
    title_.set({{"size", 0.3 * metrics().menuScaleY}, {"autoScale", 1}});
    levelReq_.setVisible(true);
    levelReq_.setText(host().text.translate("REQUIRES_COMPLETING_CONUNDRUM"));
    maxAmountText_.setVisible(false);
}

void StoreItem::addAwakenerLock()
{
    const Host& host = this->host();
    const StoreItemRecord* record = item();
    const Entity* entity = record ? host.entities.find(record->entity) : nullptr;
    const int calendar = entity ? entity->calendar : 0;
    // The first calendar has no predecessor to finish, a calendar already reached needs no lock,
    // and neither does an awakener the player owns. For an entity calendar of 3, a login calendar
    // of 2 and none owned, the lock appears and its notice names calendar 2.
    if (calendar <= 1 || host.calendar.dailyLogin().calendarId >= calendar || self().getInt("currentAmount") != 0)
        return;

    // setLocked runs again on every show; the lock is made once.
    if (!self().child("ItemLock")) {
        const Element lock = makeLock("template_awakenerlock", "ItemLock", -3);
        handle(lock, "ShowNotification", [this, calendar] {
            const LoginCalendar* previous = this->host().calendar.find(calendar - 1);
            const Text& text = this->host().text;
            this->host().dialogs.notify(
                replacePlaceholders(text.translate("NOTIFICATION_REQUIRES_PREVIOUS_CONUNDRUM"),
                                    {{"${ISLAND}", text.translate(previous ? previous->nameKey : "")}}));
        });
    }
    showConundrumLook();
}

void StoreItem::addTitansoulLock()
{
    const Host& host = this->host();
    const StoreItemRecord* record = item();
    const MonsterType* type = record ? host.monsters.type(MonsterTypeId{record->itemId}) : nullptr;
    if (!type || !type->titansoul)
        return;
    // An island that the player lacks awakens nothing.
    const Island* needed = host.islands.find(type->titansoulIsland);
    if (needed && !needed->owned)
        needed = nullptr;
    host.log.write("Needs: " + std::to_string(type->titansoulIsland) + " " +
                   (needed ? std::to_string(raw(needed->kind)) : std::string("none")));
    // The lock stays away if the needed island is owned and can awaken, or if the player already
    // has the monster. Otherwise the cell takes the same look as a locked awakener.
    const bool canAwaken = needed && host.islands.canAwaken(needed->kind);
    if (canAwaken || self().getInt("currentAmount") != 0)
        return;

    if (!self().child("ItemLock")) {
        const Element lock = makeLock("template_awakenerlock", "ItemLock", -3);
        handle(lock, "ShowNotification", [this] {
            this->host().dialogs.notify(this->host().text.translate("NOTIFICATION_TITANSOUL_REQUIRES_CONUNDRUM"));
        });
    }
    showConundrumLook();
}

void StoreItem::addLock()
{
    const Element lock = makeLock("template_storeitemlock", "ItemLock", -3);
    lock.setString("layer", "HUD");
}

void StoreItem::removeLock()
{
    // The awakener, titansoul and plain locks all use this name, so whichever of them the cell has
    // is the one removed.
    self().child("ItemLock").remove();
}

// --- Looks ---

void StoreItem::setDisabled()
{
    // Guards the halving of the text colours: a second pass would take a component of 0.8 from 0.4
    // down to 0.2, and one setEnabled could not bring it back. Callers may thus disable a cell
    // freely, but one that wants the touch on must switch it on after this call.
    if (!enabled_)
        return;
    frame_.setColor(dimmedColor);
    title_.setColor(dimmedColor);
    animation_.setColor(darkAnimation);
    anyCost_["Text"].setColor(scaled(anyCost_["Text"].color(), dimmed));
    anyCost_["Sprite"].setColor(dimmedColor);
    for (int gene = 0; gene < geneCount_; ++gene) {
        if (const Element icon = self().child(Name(self().name() + "-gene" + std::to_string(gene))))
            icon["Sprite"].setColor(dimmedColor);
    }
    newSprite_.setColor(dimmedColor);
    newText_.setColor(scaled(newText_.color(), dimmed));
    monsterCount_.setVisible(false);
    touch_.setEnabled(false);
    enabled_ = false;
    touchEnabled_ = false;
}

void StoreItem::setEnabled()
{
    // The counterpart of the guard in setDisabled: only a cell that was dimmed gets its text
    // colours doubled.
    if (enabled_)
        return;
    frame_.setColor(color::white);
    title_.setColor(color::white);
    animation_.setColor(color::white);
    anyCost_["Text"].setColor(scaled(anyCost_["Text"].color(), 1 / dimmed));
    anyCost_["Sprite"].setColor(color::white);
    for (int gene = 0; gene < geneCount_; ++gene) {
        if (const Element icon = self().child(Name(self().name() + "-gene" + std::to_string(gene))))
            icon["Sprite"].setColor(color::white);
    }
    newSprite_.setColor(color::white);
    newText_.setColor(scaled(newText_.color(), 1 / dimmed));
    monsterCount_.setVisible(true);
    touch_.setEnabled(true);
    enabled_ = true;
    touchEnabled_ = true;
}

void StoreItem::hideItem()
{
    for (const Element& part : {frame_, title_, animation_, maxAmountText_})
        part.setVisible(false);
    exchangeReset_["TitleText"].setVisible(false);
    exchangeReset_["TimerText"].setVisible(false);
    // These parts are hidden by alpha because their visibility already carries a decision, such as
    // whether a price applies or the item is new. showItem can then bring the alpha back to 1
    // without working that decision out again.
    for (const Element& part :
         {anyCost_["Text"], anyCost_["Sprite"], iapCost_, amountSprite_, amountText_, newSprite_, newText_})
        part.setAlpha(0);
    for (int gene = 0; gene < geneCount_; ++gene) {
        if (const Element icon = self().child(Name(self().name() + "-gene" + std::to_string(gene))))
            icon["Sprite"].setVisible(false);
    }
    levelReq_.setVisible(false);
    monsterCount_.setVisible(false);
    // Only the element's touch goes off; touchEnabled_ keeps its value, and showItem uses it to
    // tell whether the cell was tappable before it was hidden.
    touch_.setEnabled(false);
    hideSale();
    showTimerTexts(false);
    if (sticker_)
        sticker_["Sprite"].setVisible(false);
}

void StoreItem::showItem()
{
    const Element cell = self();
    for (const Element& part : {frame_, title_, animation_})
        part.setVisible(true);
    maxAmountText_.setVisible(cell.getInt("maxAmount") != 0);
    const bool currency = in(StoreCategory::Currency);
    // Only the price this kind of cell uses gets its alpha back, the ordinary cost or the store
    // price.
    if (!currency || isExchangeCell()) {
        anyCost_["Text"].setAlpha(1);
        anyCost_["Sprite"].setAlpha(1);
    } else {
        iapCost_.setAlpha(1);
    }
    for (const Element& part : {amountSprite_, amountText_, newSprite_, newText_})
        part.setAlpha(1);
    for (int gene = 0; gene < geneCount_; ++gene) {
        if (const Element icon = cell.child(Name(cell.name() + "-gene" + std::to_string(gene))))
            icon["Sprite"].setVisible(true);
    }
    monsterCount_.setVisible(true);
    if (touchEnabled_)
        touch_.setEnabled(true);
    showSale();
    // A cell whose only timer is its sale keeps the texts as showSale left them.
    if (cell.getBool("TimedAvailabilityOn") || cell.getBool("TimedUnavailabilityOn"))
        showTimerTexts(true);
    // Runs after the steps above because they show the title, amounts and timer texts of an
    // unlocked cell. setLocked then takes back what a locked one must not show.
    if (cell.getBool("isLocked"))
        setLocked();
    if (sticker_)
        sticker_["Sprite"].setVisible(true);
}

void StoreItem::hideSale()
{
    const Element cell = self();
    // A locked cell is passed over, since setLocked has hidden its timer texts already.
    if (!cell.getBool("isLocked") && (host().store.saleAmount(index()) != 0 || cell.getBool("TimedSaleOn")))
        showTimerTexts(false);
    if (saleTag_)
        saleTag_.run("hide");
}

void StoreItem::showSale()
{
    const Element cell = self();
    const bool locked = cell.getBool("isLocked");
    if (host().store.saleAmount(index()) != 0 || cell.getBool("TimedSaleOn") || cell.getBool("1LeftIAP")) {
        // The flag set after initialisation decides, so an item on sale without a running timer,
        // or one the player owns, does not gain timer texts by being shown again.
        showTimerTexts(cell.getBool("displayWhiteGreenTextAtBottom"));
        // Halved once: a cell that is shown again keeps its colours.
        if (locked && !timerColorsHalved_) {
            availableUntil_.setColor(scaled(availableUntil_.color(), dimmed));
            timerText_.setColor(scaled(timerText_.color(), dimmed));
            timerColorsHalved_ = true;
        }
    }
    if (saleTag_)
        saleTag_.run(locked ? "showDisabled" : "show");
}

// --- Timers ---

void StoreItem::initTimerLabel()
{
    const Element label = availableUntil_;
    label.setText("AVAILABLE_LIMITED_TIME");
    label.set({{"multiline", 1},
               {"font", host().text.textFont()},
               {"size", 0.3 * metrics().hudScale},
               {"hAlign", "center"},
               {"layer", "HUD"},
               {"autoScale", 1},
               {"autoScaleFactor", 0.01}});
    label.setVisible(false);

    struct Label {
        Name flag;
        std::string_view text;
    };
    constexpr Label labels[] = {
        {"TimedAvailabilityOn", "AVAILABLE_UNTIL"},
        {"TimedUnavailabilityOn", "UNAVAILABLE_UNTIL"},
        {"TimedSaleOn", "ONSALE_UNTIL"},
    };
    // The first flag that is set wins, in the same order as in remainingSeconds, so label and
    // countdown speak of the same timer. A cell with both timed availability and a timed sale
    // reads "AVAILABLE_UNTIL" and counts down the availability.
    for (const auto& [flag, text] : labels) {
        if (self().getBool(flag)) {
            label.setText(text);
            label.set({{"multiline", 0}, {"size", 0.3 * metrics().hudScale}, {"autoScale", 1}});
            label.setVisible(true);
            break;
        }
    }
    // A gene-less monster that the player may buy shows the label too, until the post-initialisation sets it by the
    // timers alone.
    const Element cell = self();
    if (in(StoreCategory::Monsters) && cell.getInt("numGenes") == 0 && !cell.getBool("BoxMonster") &&
        host().player.level() >= cell.getInt("RequiresLevel"))
        label.setVisible(true);
}

double StoreItem::remainingSeconds(bool withUnavailability) const
{
    const Element cell = self();
    const Store& store = host().store;
    // One timer speaks for the cell: availability before unavailability before sale. If the caller
    // leaves unavailability out, a cell with that timer and a sale counts down the sale. Without
    // any timer the result is 0, which callers treat as run out.
    if (cell.getBool("TimedAvailabilityOn"))
        return store.secondsLeft(index(), StoreTimer::Availability);
    if (withUnavailability && cell.getBool("TimedUnavailabilityOn"))
        return store.secondsLeft(index(), StoreTimer::Unavailability);
    if (cell.getBool("TimedSaleOn"))
        return store.secondsLeft(index(), StoreTimer::Sale);
    return 0;
}

void StoreItem::showTimerTexts(bool visible)
{
    availableUntil_.setVisible(visible);
    timerText_.setVisible(visible);
}

void StoreItem::dropSaleTag()
{
    if (!saleTag_)
        return;
    saleTag_.run("hide");
    saleTag_.remove();
    // The member is cleared along with the element, since every use of the tag tests it first.
    // costumeTag_ describes this tag and is reset with it.
    saleTag_ = {};
    costumeTag_ = false;
}

void StoreItem::refreshSaleAmount()
{
    const Store& store = host().store;
    const std::int64_t amount = store.saleAmount(index());
    // Nothing to do while the store's amount equals the one the cell carries. When they differ,
    // the tag's texts are rewritten; a description of "50" becomes "+50%".
    if (!saleTag_ || amount == self().getInt64("SaleAmount"))
        return;
    const Element amountText = saleTag_["SaleAmount"]["Text"];
    const Element text = saleTag_["Text"];
    amountText.setText(host().text.withSeparators(amount));
    text.setText("+" + store.saleDescription(index()) + "%");
    amountText.setVisible(true);
    text.setVisible(true);
}

void StoreItem::tickTimers()
{
    const Element cell = self();
    const bool currency = in(StoreCategory::Currency);
    // Currency cells leave the unavailability timer out, and the branches below skip it for them
    // as well.
    const double remaining = remainingSeconds(!currency);
    Store& store = host().store;

    // While a timer runs, the countdown is rewritten on every tick. A cell whose unavailability is
    // running is also kept disabled, and testing the touch first means this acts only when
    // something has switched it on.
    if (remaining > 0) {
        expiryReported_ = false; // a timer that the host set anew reports its own end
        timerText_.setText(host().text.timeLeft(remaining));
        if (currency)
            refreshSaleAmount();
        else if (cell.getBool("TimedUnavailabilityOn") && touch_.isEnabled())
            setDisabled();
    } else if (cell.getBool("TimedAvailabilityOn")) {
        // A dimmed cell that stays tappable keeps its touch: it reports once all the same.
        if (touch_.isEnabled() && !expiryReported_) {
            expiryReported_ = true;
            store.reportExpired(cell.name());
            timerText_.setVisible(false);
            availableUntil_.setText("TIMED_EVENT_EXPIRED");
            setDisabled();
        }
    } else if (!currency && cell.getBool("TimedUnavailabilityOn")) {
        // The touch was off for as long as the item was unavailable, so a disabled touch is the
        // expected state at the end of this timer. The report goes out once, and the cell becomes
        // available again unless another lock holds it.
        if (!touch_.isEnabled() && !expiryReported_) {
            expiryReported_ = true;
            store.reportExpired(cell.name());
            showTimerTexts(false);
            // Locked and premium-locked cells stay disabled.
            const bool premiumLocked = cell.getBool("Premium") && !host().player.profile().premium;
            if (!cell.getBool("isLocked") && !premiumLocked)
                setEnabled();
        }
    } else if (timerText_.isVisible()) {
        const bool hadTag = static_cast<bool>(saleTag_);
        dropSaleTag();
        if (hadTag && !currency)
            enableAndPopulateCosts();
        showTimerTexts(false);
    }
}

void StoreItem::revertTimeAvail()
{
    const Element cell = self();
    const bool currency = in(StoreCategory::Currency);
    // Unavailability is left out here, so a cell with only that timer goes to the last branch,
    // which hides the texts.
    const double remaining = remainingSeconds(false);
    if (remaining > 0) {
        timerText_.setText(host().text.timeLeft(remaining));
        if (currency) {
            timerText_.setVisible(true);
            refreshSaleAmount();
        }
    } else if (cell.getBool("TimedAvailabilityOn")) {
        host().store.reportExpired(cell.name());
        timerText_.setVisible(false);
        availableUntil_.setText("TIMED_EVENT_EXPIRED");
        if (currency)
            availableUntil_.setVisible(true);
        setDisabled();
    } else {
        // The tag of a costume that can be bought outright is no sale's, and stays.
        if (!costumeTag_ || currency) {
            dropSaleTag();
            if (!currency)
                enableAndPopulateCosts();
        }
        showTimerTexts(false);
    }
}

// --- The tap ---

void StoreItem::tap()
{
    // Both positions are left on the touch element by the handling of the touch. With 120 and 112
    // the difference is 8 and counts as a tap; with 130 and 112 it is 18, and the touch was a
    // scroll that must not select anything.
    const int start = touch_.getInt("touchStart");
    const int realStart = touch_.getInt("realStart");
    if (std::abs(start - realStart) >= tapSlop)
        return;

    const Host& host = this->host();
    if (self().name() == freeDiamonds)
        host.dialogs.notify("NO_ADS_STOREITEM_DESC");
    else if (!explainCategoryLock())
        host.store.select(self().name());

    // Cleared once the tap is dealt with, so that the next touch does not start from old
    // positions.
    touch_.setInt("dragging", 0);
    touch_.setInt("touchStart", 0);
    touch_.setInt("realStart", 0);
}

// Whether the tap explained why the item cannot be chosen here.
bool StoreItem::explainCategoryLock()
{
    const Host& host = this->host();
    const CategoryLock* lock = categoryLockOf(category());
    if (!lock)
        return false;
    // The test that dimmed the cell in onPostInit is made again here, so a tap on a dimmed cell
    // finds the same lock and explains it instead of selecting the item.
    const std::string_view island = lockingIsland(host.islands.current(), *lock);
    if (!island.empty()) {
        // The key is built from the two words: decorations on a gold island give
        // "GOLD_DECORATION_CATEGORY_LOCKED". A new table entry or island word therefore needs
        // texts under the matching keys.
        const std::string key = std::string(island) + "_" + std::string(lock->word) + "_CATEGORY_LOCKED";
        host.dialogs.notify(host.text.translate(key));
        return true;
    }
    const StoreItemRecord* record = item();
    // Only monsters and starpower can hold a box monster that is refused a second time. setLocked
    // keeps the touch of such a cell on so that the tap arrives here.
    const bool boxExplains = lock->category == StoreCategory::Starpower || lock->category == StoreCategory::Monsters;
    if (boxExplains && record && record->boxMonster && !host.store.canBuyAnother(index())) {
        host.dialogs.notify(host.text.translate("NOTIFICATION_ALREADY_INACTIVE_BOX"));
        return true;
    }
    return false;
}

} // namespace menus
