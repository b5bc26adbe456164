/*
 * Runs the store's pane for one costume: who can wear it, what it costs and how it is bought.
 * Calling show reads the costume's id from the element, rebuilds the list and stores the prices,
 * the count of eligible monsters and the selection that the later calls rely on. That count
 * decides the purchase: with none eligible the costume is bought together with a new monster,
 * otherwise for the selected one. A purchase may pause for a confirmation dialog, whose answer
 * comes back as a message and starts the purchase again as confirmed.
 */
#include "menus/store/StoreCostumeInfo.h"

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Screens.h"
#include "menus/host/Store.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/ScrollingListHelper.h"

#include <algorithm>

namespace menus {

namespace Prices = StoreEntityHelper;

namespace {

constexpr double entrySpacing = 12; // times the menu's vertical scale
// The list and its scroll marker take touches only above this alpha.
constexpr double touchableAlpha = 0.1;
constexpr std::string_view entryTemplate = "template_battle_monster_list_entry";
constexpr std::string_view confirmationId = "PURCHASE_COSTUME_CONFIRMATION";
constexpr std::string_view boughtSound = "audio/sfx/market_bought_item.wav";
constexpr std::string_view analyticsMenu = "market_costume_menu";

bool isCredits(const Prices::PriceRecord& price)
{
    // The whole variant is compared, so a price in a real currency simply gives false.
    return price.currency == Prices::PriceCurrency{Prices::PseudoCurrency::CostumeCredits};
}

bool isInventory(const Prices::PriceRecord& price)
{
    return price.currency == Prices::PriceCurrency{Prices::PseudoCurrency::Inventory};
}

// What the log calls the currency.
std::string currencyName(const Host& host, const Prices::PriceCurrency& currency)
{
    if (const auto* pseudo = std::get_if<Prices::PseudoCurrency>(&currency))
        return *pseudo == Prices::PseudoCurrency::CostumeCredits ? "COSTUME_CREDITS" : "INVENTORY";
    // The pseudo-currencies have returned by now, which std::get relies on: it throws when the
    // variant holds another alternative.
    return host.player.currencyLook(std::get<Currency>(currency)).kind;
}

// The store's check, for a price in a currency that it knows. The pseudo-currencies are settled before it is asked.
bool affordable(const Host& host, std::int64_t amount, const Prices::PriceCurrency& currency)
{
    const auto* kind = std::get_if<Currency>(&currency);
    // A pseudo-currency yields true without any balance being looked at, so true does not mean
    // that credits were counted.
    return !kind || host.store.checkAffordable(amount, *kind);
}

} // namespace

void StoreCostumeInfo::describe(HandlerTable& handlers)
{
    handlers.add("show", &StoreCostumeInfo::show);
    handlers.add("hide", &StoreCostumeInfo::hide);
    handlers.add("updateAlpha", &StoreCostumeInfo::updateAlpha);
    handlers.add("purchase", &StoreCostumeInfo::purchase);
}

void StoreCostumeInfo::onInit()
{
    const Element rows = list();
    // selectNewEntry takes the new selection from these two variables of the list.
    rows.set({{"NewSelectedEntry", ""}, {"NewSelectedEntryID", 0}});
    ScrollingListHelper::ListInit(
        rows,
        {.direction = SwipeDirection::Vertical, .spacing = entrySpacing * metrics().menuScaleY, .alwaysBounce = false});
    const Element bookend = marker();
    // The layout's offset is saved under its own name because dragMarker needs it as the margin at
    // the ends of the track.
    bookend.set({{"scrollOffset", 0}, {"originalYOffset", bookend.getFloat("yOffset")}});
    handle(rows, "selectNewEntry", &StoreCostumeInfo::selectNewEntry);
    handle(bookend["Touch"], "onTouchDrag", &StoreCostumeInfo::dragMarker);
    subscribe("gotMsgConfirmationSubmission", &StoreCostumeInfo::gotMsgConfirmationSubmission);
}

void StoreCostumeInfo::onTick(double seconds)
{
    ScrollingListHelper::ListTick(list(), seconds);
    // Clipping follows the list's tick so that it works on the positions of this frame.
    MenuHelpers::clipEntries(list());
}

void StoreCostumeInfo::show()
{
    const Host& host = this->host();
    costumeId_ = CostumeId{self().getInt("costumeId")};
    const Costume* costume = host.costumes.find(costumeId_);
    // An unknown costume leaves the type at None; the lookups below allow for a missing record.
    baseType_ = costume ? costume->monsterType : MonsterTypeId::None;
    monsterPrice_ = Prices::GetStoreMonsterInfo(host, host.monsters.islandVersion(baseType_));

    const Element rows = list();
    // The old rows and selection go before the new list is built, so that a purchase cannot use a
    // monster picked for the previous costume.
    ScrollingListHelper::ListClear(rows);
    selectedEntry_.clear();
    selectedId_ = UserMonsterId::None;
    rows.set({{"NewSelectedEntry", ""}, {"NewSelectedEntryID", 0}});

    price_ = Prices::GetCostumeStoreInfo(host, costumeId_);

    // A monster takes the costume unless it already has it or is a box monster still asleep.
    eligibleCount_ = 0;
    const std::vector<UserMonsterId> monsters = host.monsters.ofType(baseType_);
    // Returning an empty element skips a monster. With one asleep followed by two that qualify,
    // the first is skipped, the second becomes the selection and the count ends at 2.
    ScrollingListHelper::ListPopulate(rows, static_cast<int>(monsters.size()), [&](int index, const std::string& name) {
        const UserMonster* monster = host.monsters.find(monsters[index]);
        if (!monster || monster->box.isInactive() || host.costumes.isBought(costumeId_, monster->id))
            return Element();

        const bool first = eligibleCount_ == 0;
        ++eligibleCount_;
        const Element entry = rows.create(entryTemplate, name);
        entry.set({{"List", "CostumeInfoList"},
                   {"MonsterID", raw(monster->id)},
                   {"Layer", "HUD"},
                   {"disabled", 0},
                   {"selected", first ? 1 : 0}});
        if (first) {
            selectedEntry_ = name;
            selectedId_ = monster->id;
        }
        return entry;
    });

    // This is read once the list is filled and before updateAlpha below, which overwrites the
    // touch state. Keeping it in a field lets a later fade-in restore touch only where there is
    // something to scroll.
    scrollingEnabled_ = rows["Touch"].isEnabled();
    scrollBar()["Sprite"].setVisible(scrollingEnabled_);
    marker()["Marker"].setVisible(scrollingEnabled_);
    marker()["Touch"].setEnabled(scrollingEnabled_);
    rows.setFloat("scrollOffset", 0);
    rows["Swiper"].run("setScrollOffset");

    // What the costume brings: its battle move, or a text of its own.
    const Element action = placeholder();
    const bool battleMove = costume && costume->action > 0;
    // A battle move takes precedence when the costume also has an alternative text.
    const bool showsAction = battleMove || (costume && !costume->alternativeText.empty());
    if (battleMove) {
        std::string text = host.text.translate("COSTUME_ACTION_PLACEHOLDER");
        std::replace(text.begin(), text.end(), '\n', ' ');
        action["Text"].setText(text);
        action["Icon"].set({{"spriteName", "button_battle"}, {"sheetName", "xml_resources/context_buttons.xml"}});
    } else if (showsAction) {
        action["Text"].setText(costume->alternativeText);
        action["Icon"].set(
            {{"spriteName", costume->alternativeIcon}, {"sheetName", "xml_resources/" + costume->alternativeSheet}});
    }
    for (const Name part : {Name("Frame"), Name("Icon"), Name("Text")})
        action[part].setVisible(showsAction);

    const Element group = spore();
    // With nobody to wear the costume, the pane offers a new monster of its type, and the second
    // price below is that monster's.
    const bool offersMonster = eligibleCount_ == 0;
    group["Text"].setVisible(offersMonster);
    group["SparkleAnim"].setVisible(offersMonster);
    group["BreedingAnim"].setVisible(offersMonster);
    group["Motes"]["Particles"].setVisible(offersMonster);
    const MonsterType* base = host.monsters.type(baseType_);
    group["BreedingAnim"].setString("spore", "gfx/" + (base ? base->sporeImage : std::string()));
    group["BreedingAnim"].run("refresh");

    // A costume that is locked on the battle island has no price, and cannot be bought here.
    const Element buyPrice = infoPane("BuyPrice");
    const Element buyButton = infoPane("BuyButton");
    const Element additional = infoPane("AdditionalBuyPrice");
    const std::optional<Prices::PriceRecord>& price = price_.price();
    if (!price) {
        buyPrice.run("setInvisible");
        buyButton.run("setInvisible");
        additional.run("setInvisible");
    } else {
        Prices::UpdatePriceUI(host, buyPrice, *price, {.sprite = "CurrencySprite"});
        buyPrice.run("setVisible");
        buyButton["Text"].setText("BUY_BUTTON");
        buyButton.run("setVisible");

        if (offersMonster) {
            buyPrice["ContextSprite"].set(
                {{"spriteName", "button_costume"}, {"sheetName", "xml_resources/buttons01.xml"}});
            buyPrice.run("showContext");
            additional["ContextSprite"].set(
                {{"spriteName", "button_buy_spore"}, {"sheetName", "xml_resources/context_buttons.xml"}});
            additional.run("showContext");
            Prices::UpdatePriceUI(host, additional, monsterPrice_, {.sprite = "CurrencySprite"});
            additional.run("setVisible");
        } else {
            buyPrice.run("hideContext");
            // The previous costume's monster price goes with it.
            additional.run("setInvisible");
        }
    }

    // The new rows take the pane's present alpha, and a tick of zero seconds lays out and clips
    // the list at once instead of at the next frame.
    updateAlpha();
    onTick(0);
}

// Works on visibility and touch alone: the costume, its price and the selection keep their values
// until the next show.
void StoreCostumeInfo::hide()
{
    MenuHelpers::ForEachEntry(list(), [](Element entry) { entry.run("hide"); });
    list()["Touch"].setEnabled(false);
    marker()["Touch"].setEnabled(false);
    scrollBar()["Sprite"].setVisible(false);
    marker()["Marker"].setVisible(false);
    for (const Name part : {Name("Frame"), Name("Icon"), Name("Text")})
        placeholder()[part].setVisible(false);
    const Element group = spore();
    for (const Name part : {Name("Text"), Name("BreedingAnim"), Name("SparkleAnim")})
        group[part].setVisible(false);
    group["Motes"]["Particles"].setVisible(false);
    infoPane("AdditionalBuyPrice").run("setInvisible");
}

void StoreCostumeInfo::updateAlpha()
{
    const double alpha = self().getFloat("alpha");
    MenuHelpers::ForEachEntry(list(), [alpha](Element entry) {
        entry.setAlpha(alpha);
        entry.run("updateAlpha");
    });
    scrollBar()["Sprite"].setAlpha(alpha);
    marker()["Marker"].setAlpha(alpha);
    for (const Name part : {Name("Frame"), Name("Icon"), Name("Text")})
        placeholder()[part].setAlpha(alpha);

    // Both conditions must hold: a list that needs no scrolling stays untouchable at full alpha,
    // and a scrollable one at alpha 0.05 is still off.
    const bool touchable = scrollingEnabled_ && alpha > touchableAlpha;
    list()["Touch"].setEnabled(touchable);
    marker()["Touch"].setEnabled(touchable);

    const Element group = spore();
    group["Text"].setAlpha(alpha);
    for (const Element part : {group["BreedingAnim"], group["SparkleAnim"], group["Motes"]["Particles"]}) {
        part.setAlpha(alpha);
        // The colour falls along with the alpha, so at 0.5 these parts are tinted half grey and at
        // 0 black.
        part.setColor({alpha, alpha, alpha});
    }
}

void StoreCostumeInfo::selectNewEntry()
{
    const Element rows = list();
    // The old row is found by its stored name, so it must be deselected before the fields are
    // overwritten.
    if (raw(selectedId_) > 0)
        rows.child(Name(selectedEntry_)).run("deselect");
    selectedEntry_ = rows.getString("NewSelectedEntry");
    selectedId_ = UserMonsterId{rows.getInt64("NewSelectedEntryID")};
    rows.child(Name(selectedEntry_)).run("select");
}

void StoreCostumeInfo::dragMarker(const Touch& touch)
{
    const Element bookend = marker();
    const Element bar = scrollBar();
    const Element rows = list();
    const double b = bookend.getFloat("originalYOffset");
    // How far the content exceeds the visible height. A total size of 500 in a list 320 high with
    // padding 20 gives 500 - 300 = 200.
    const double s = rows.getFloat("totalSize") - (rows.height() - rows.getFloat("padding"));
    // The distance the marker can travel. A bar 200 high with a margin of 10 and a marker 30 high
    // leaves 150.
    const double track = bar.height() - 2 * b - bookend.height();
    // Offsets run from 0 at the start to -s at the end. With the numbers above and the bar at y 0,
    // a touch at 95 gives 200 * -(75 / 150) = -100. A track of zero or less yields 0 instead of a
    // division by it.
    const double offset = track > 0 ? s * (-(touch.position.y - bar.y() - 2 * b) / track) : 0;
    // A finger beyond either end of the track is held to the range, here -200 to 0.
    bookend.setFloat("scrollOffset", std::max(-s, std::min(0.0, offset)));
    rows["Swiper"].run("setScrollOffsetToMarker");
}

void StoreCostumeInfo::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& message)
{
    // Answers to other dialogs arrive here too, so the id must match. A confirmed purchase goes
    // through all the checks again, since the balance or the room may have changed while the
    // dialog was open.
    if (message.choice && message.messageID == confirmationId)
        purchase(true);
}

void StoreCostumeInfo::purchase(bool confirmed)
{
    const Host& host = this->host();
    host.log("Purchasing costume", raw(costumeId_), confirmed ? "confirmed" : "unconfirmed");
    const std::optional<Prices::PriceRecord>& costume = price_.price();
    // show found no price for this costume, so there is nothing to buy.
    if (!costume)
        return;

    if (eligibleCount_ == 0)
        buyWithMonster(*costume, monsterPrice_, confirmed);
    else
        buyForSelection(*costume);
}

// Tells whether the new monster has a place to go, and notifies the player itself when it has not,
// so the caller just stops.
bool StoreCostumeInfo::roomFor(MonsterTypeId type) const
{
    const Host& host = this->host();
    const Island& island = host.islands.current();
    const MonsterType* monster = host.monsters.type(type);
    const bool dipster = monster && monster->dipster;
    // These islands and dipsters bypass the nursery check. Among them only the Composer island
    // counts beds: a monster needing 5 is refused with 4 free and accepted with 5.
    if (island.is(IslandKind::Underling, IslandKind::Celestial, IslandKind::Composer) || dipster) {
        if (island.is(IslandKind::Composer) && monster && monster->beds > host.islands.freeBeds()) {
            host.dialogs.notify("NOTIFICATION_NOT_ENOUGH_BEDS");
            return false;
        }
        return true;
    }
    if (!host.store.nurseryHasRoom()) {
        host.dialogs.notify("NOTIFICATION_NOT_ENOUGH_ROOM_IN_NURSERY");
        return false;
    }
    return true;
}

void StoreCostumeInfo::buyWithMonster(const Prices::PriceRecord& costume, const Prices::PriceRecord& monster,
                                      bool confirmed)
{
    const Host& host = this->host();
    if (monster.currency == costume.currency) {
        // One currency pays for both, so the sum is checked: with prices of 30 and 50 a balance of
        // 60 would pass two separate checks yet fall short of 80.
        if (!affordable(host, costume.price + monster.price, costume.currency))
            return;
    } else {
        // A monster that comes from the inventory is not put to the store's check.
        if (!isInventory(monster) && !affordable(host, monster.price, monster.currency))
            return;
        // A costume paid by credit needs at least one credit for this very costume; the amount in
        // the price record plays no part.
        if (isCredits(costume) ? host.costumes.credits(costumeId_) < 1
                               : !affordable(host, costume.price, costume.currency))
            return;
    }

    // The island's version of the monster is what gets placed and bought, while the dialog below
    // names the base type.
    const MonsterTypeId type = host.monsters.islandVersion(baseType_);
    if (!roomFor(type))
        return;

    // Asks before diamonds are spent on the monster when the costume itself goes on credit, and so
    // quotes the monster's price alone. Nothing has been bought at this point; the answer
    // re-enters through purchase with confirmed set, which skips this block.
    if (monster.currency == Prices::PriceCurrency{Currency::Diamonds} && isCredits(costume) && !confirmed) {
        const MonsterType* base = host.monsters.type(baseType_);
        const Entity* entity = base ? host.entities.find(base->entity) : nullptr;
        const Costume* record = host.costumes.find(costumeId_);
        const std::string text =
            replacePlaceholders(host.text.translate("CONFIRMATION_PURCHASE_MONSTER_WITH_COSTUME"),
                                {{"${MONSTER}", host.text.translate(entity ? entity->nameKey : "")},
                                 {"${AMOUNT}", monster.price},
                                 {"${COSTUME}", host.text.translate(record ? record->nameKey : "")}});
        host.dialogs.confirm({.id = confirmationId, .text = text});
        return;
    }

    // Every check that can stop the purchase lies above, so the sound and the analytics event
    // accompany only a request that is really sent.
    host.audio.playSound(boughtSound);
    host.costumes.buyWithMonster(type, costumeId_);
    host.analytics.send("costume_purchase", {{"menu", analyticsMenu},
                                             {"action", "costume_and_monster"},
                                             {"monster_id", raw(type)},
                                             {"costume_id", raw(costumeId_)}});
    host.screens.showIslandWorld({});
}

void StoreCostumeInfo::buyForSelection(const Prices::PriceRecord& costume)
{
    const Host& host = this->host();
    // Eligible monsters exist on this path, but one must also be selected, because the costume is
    // bought for that monster's id.
    if (selectedId_ == UserMonsterId::None) {
        host.dialogs.notify("NOTIFICATION_COSTUME_STORE_SELECT_MONSTER");
        return;
    }
    if (isCredits(costume)) {
        // Lack of credits ends in a log line here, without a notification from this method.
        if (host.costumes.credits(costumeId_) < 1) {
            host.log("Insufficient Credits!");
            return;
        }
    } else if (!affordable(host, costume.price, costume.currency)) {
        host.log("Insufficient " + currencyName(host, costume.currency));
        return;
    }

    host.audio.playSound(boughtSound);
    host.costumes.buyFor(costumeId_, selectedId_, true);
    host.analytics.send("costume_purchase",
                        {{"menu", analyticsMenu}, {"action", "costume"}, {"costume_id", raw(costumeId_)}});
    // The island opens focused on the monster that was given the costume.
    host.screens.showIslandWorld({.focus = selectedId_});
}

} // namespace menus
