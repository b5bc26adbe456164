/*
 * Lets the player preview, buy and equip costumes for the selected monster. Populate() builds a
 * row for each costume and keeps the selection and the equipped row as attributes of the list,
 * which the other methods read back instead of holding their own copy. SelectNewEntry() moves the
 * selection, and RefreshButtons() works out buttons and prices from it. Purchase() relies on what
 * RefreshButtons() last showed and goes to CompletePurchase() directly or by way of a confirmation
 * message. Meanwhile the rows' ticks run the countdowns and refresh the buttons when an offer runs
 * out.
 */
#include "menus/store/CostumesPopupUI.h"

#include "menus/gamedata/CostumesHelper.h"
#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Costumes.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Text.h"
#include "menus/host/Value.h"
#include "menus/toolkit/Numbers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

namespace {

constexpr std::string_view entryTemplate = "template_battle_monster_costume_entry";
constexpr std::string_view buyConfirmation = "BUY_MONSTER_COSTUME";
constexpr std::string_view equipConfirmation = "EQUIP_COSTUME";
constexpr std::string_view boughtSound = "audio/sfx/market_bought_item.wav";
constexpr double currencyIconSize = 0.5; // times the menu scale
constexpr double lockIconSize = 0.25;
// Where the host offers no rate of its own.

// A row without a countdown: plain bars, and its name in the middle.
void showPlainRow(Element entry)
{
    entry["bg"]["GreySprite"].setString("spriteName", "selectable_bar_grey");
    entry["bg"]["YellowSprite"].setString("spriteName", "selectable_bar_yellow");
}

// For a row whose countdown is gone. Both anchors and the offset are set, since an offset left
// from the layout would keep the name off the middle.
void centreName(Element entry)
{
    const Element name = entry["costumeName"];
    name.setAnchors(anchor::center);
    name.setTargetAnchors(anchor::center);
    name.setOffset({0, 0});
}

} // namespace

void CostumesPopupUI::describe(HandlerTable& handlers)
{
    handlers.add("Populate", &CostumesPopupUI::Populate);
    handlers.add("SelectNewEntry", &CostumesPopupUI::SelectNewEntry);
    handlers.add("RefreshButtons", &CostumesPopupUI::RefreshButtons);
    handlers.add("Equip", &CostumesPopupUI::Equip);
    handlers.add("Purchase", &CostumesPopupUI::Purchase);
    handlers.add("CompletePurchase", &CostumesPopupUI::CompletePurchase);
    handlers.add("AvailabilityDuration_OnTick", &CostumesPopupUI::AvailabilityDuration_OnTick);
}

void CostumesPopupUI::onInit()
{
    // The menu subscribes nothing itself; its buy button hears the answers to the confirmations.
    const Element buyButton = self()["BuyButton"];
    handle(buyButton, "GotMsgConfirmationSubmission", &CostumesPopupUI::GotMsgConfirmationSubmission);
    handle(buyButton, "GotMsgNotificationDismissed", &CostumesPopupUI::GotMsgNotificationDismissed);
    buyButton.subscribe(msg::MsgConfirmationSubmission::type, "GotMsgConfirmationSubmission");
    buyButton.subscribe("game::msg::MsgNotificationDismissed", "GotMsgNotificationDismissed");

    const Element costumes = list();
    // A direction other than "horizontal" counts as vertical. Padding and spacing are passed on
    // only if the layout sets them; otherwise they stay empty rather than becoming 0.
    ScrollingListHelper::ListInit(
        costumes, {.direction = costumes.getString("direction") == "horizontal" ? SwipeDirection::Horizontal
                                                                                : SwipeDirection::Vertical,
                   .padding = costumes.has("padding") ? std::optional(costumes.getFloat("padding")) : std::nullopt,
                   .spacing = costumes.has("spacing") ? std::optional(costumes.getFloat("spacing")) : std::nullopt});
}

void CostumesPopupUI::onPostInit()
{
    list().run("Populate");
}

// None when no monster is selected; the lookups by costume and monster are then made with None.
UserMonsterId CostumesPopupUI::monster() const
{
    const UserMonster* selected = host().selection.monster();
    return selected ? selected->id : UserMonsterId::None;
}

bool CostumesPopupUI::onBattleIsland() const
{
    return host().islands.current().is(IslandKind::Battle);
}

bool CostumesPopupUI::isBought(CostumeId id) const
{
    return host().costumes.isBought(id, monster());
}

// An empty element when nothing is selected, so callers can test the result before they use it.
Element CostumesPopupUI::selectedEntry() const
{
    const std::string& name = list().getString("SelectedEntry");
    return name.empty() ? Element() : list().find(name);
}

CostumeId CostumesPopupUI::selectedCostume() const
{
    return CostumeId{list().getInt("SelectedEntryID")};
}

// Dresses the popup's own avatar. This is a preview: the monster's costume changes in Equip().
void CostumesPopupUI::showCostume(CostumeId id)
{
    host().costumes.apply(id, self()["MonsterAvatar"]["Anim"].id());
}

// On the battle island the panel gets the costume's id and refreshes its "Action" part. Elsewhere
// a placeholder stands in, shown when the costume has an action.
void CostumesPopupUI::showAction(const Costume& costume)
{
    if (onBattleIsland()) {
        panel()["Action"].setInt("costumeId", static_cast<int>(costume.id));
        panel()["Action"].run("refresh");
    } else {
        panel()["ActionPlaceholder"].run(costume.action > 0 ? Name("show") : Name("hide"));
    }
}

// The alternative text and icon take the place of a battle move, so they appear only for a costume
// with action 0 that has a text.
void CostumesPopupUI::showAdditionalInfo(const Costume& costume)
{
    const Element info = panel()["AdditionalInfo"];
    if (costume.action == 0 && !costume.alternativeText.empty()) {
        info["Text"].setText(costume.alternativeText);
        info["Icon"].setString("sheetName", "xml_resources/" + costume.alternativeSheet);
        info["Icon"].setString("spriteName", costume.alternativeIcon);
        info.run("show");
    } else {
        info.run("hide");
    }
}

void CostumesPopupUI::Populate()
{
    const Element costumes = list();
    // Cleared before the rows are built: if no row matches the equipped costume, the selection
    // stays empty instead of naming a row from an earlier filling.
    costumes.set({{"SelectedEntry", ""},
                  {"SelectedEntryID", 0},
                  {"NewSelectedEntry", ""},
                  {"NewSelectedEntryID", 0},
                  {"EquippedEntry", ""}});

    const UserMonster* owner = host().selection.monster();
    const UserMonsterId monsterId = owner ? owner->id : UserMonsterId::None;
    const std::vector<CostumeId> ids = CostumesHelper::GetFilteredCostumes(host(), monsterId);
    const CostumeId equipped = owner ? owner->costume : CostumeId::None;
    const bool battle = onBattleIsland();
    const Costumes& wardrobe = host().costumes;

    ScrollingListHelper::ListPopulate(costumes, static_cast<int>(ids.size()), [&](int index, const std::string& name) {
        const CostumeId id = ids[index];
        const Costume* costume = wardrobe.find(id);
        const bool bought = wardrobe.isBought(id, monsterId);
        const bool unlocked = costume && costume->unlocked;
        const Element entry = costumes.create(entryTemplate, name);
        // The row carries the costume's and the monster's ids so that its countdown can ask the
        // host about the same pair later, whatever is selected by then.
        entry.set({{"Container", costumes.name()},
                   {"costumeId", static_cast<int>(id)},
                   {"costumeName", costume ? host().text.translate(costume->nameKey) : ""},
                   {"monsterUid", static_cast<std::int64_t>(monsterId)},
                   {"timedAvail", 0},
                   {"timedSale", 0},
                   {"purchased", bought},
                   {"selected", id == equipped},
                   {"equipped", id == equipped}});
        // A row is locked only on the battle island, and there only while the costume is neither
        // unlocked nor bought. A locked row is not marked for a timed sale.
        if (unlocked || bought || !battle) {
            entry.setInt("locked", 0);
            if (wardrobe.timedSaleLeft(id, monsterId))
                entry.setInt("timedSale", 1);
        } else {
            entry.setInt("locked", 1);
        }
        // A bought costume cannot run out. Of the others, a hidden one can on either kind of
        // island; off the battle island so can one that is neither unlocked nor always visible.
        // The row is marked only if the host also reports a time left.
        const bool mayRunOut =
            !bought && costume && (costume->hidden || (!battle && !unlocked && !costume->alwaysVisible));
        if (mayRunOut && wardrobe.timedAvailabilityLeft(id, monsterId))
            entry.setInt("timedAvail", 1);

        // The tick arrives at the countdown part but concerns the whole row, so the lambda keeps
        // the row by value.
        handle(entry["AvailabilityDuration"], "onTick", [this, entry](double) { AvailabilityDuration_OnTick(entry); });

        // The costume being worn is the first selection, so the avatar and the panel start out
        // showing it.
        if (id == equipped) {
            costumes.set({{"SelectedEntry", name}, {"SelectedEntryID", static_cast<int>(id)}, {"EquippedEntry", name}});
            showCostume(id);
            panel()["Action"].setInt("costumeId", static_cast<int>(id));
            if (costume) {
                if (!battle)
                    panel()["ActionPlaceholder"].run(costume->action > 0 ? Name("show") : Name("hide"));
                showAdditionalInfo(*costume);
            }
        }
        return entry;
    });

    // Run after the rows are built, because the loop sets the "costumeId" that this refresh is
    // for.
    if (battle)
        panel()["Action"].run("refresh");
    panel().run("refreshButtons");
}

// Takes the requested row from the list's "NewSelectedEntry" and "NewSelectedEntryID". Choosing
// the current costume again changes nothing.
void CostumesPopupUI::SelectNewEntry()
{
    const Element costumes = list();
    const CostumeId id{costumes.getInt("NewSelectedEntryID")};
    if (id == selectedCostume())
        return;

    showCostume(id);
    if (const Costume* costume = host().costumes.find(id)) {
        showAction(*costume);
        showAdditionalInfo(*costume);
    }
    // This must come before "SelectedEntry" is overwritten, since selectedEntry() finds the old
    // row by that name.
    if (const Element previous = selectedEntry())
        previous.run("deselect");
    costumes.setString("SelectedEntry", costumes.getString("NewSelectedEntry"));
    costumes.setInt("SelectedEntryID", static_cast<int>(id));
    panel().run("refreshButtons");
}

void CostumesPopupUI::hideSaleParts()
{
    const Element price = panel()["BuyPrice"];
    price["SaleTag"]["Sprite"].setVisible(false);
    price["Strikeout"]["Sprite"].setVisible(false);
    price["BuyNowPrice"]["Text"].setVisible(false);
    price["BuyNowPrice"]["CurrencySprite"].setVisible(false);
}

// Decides in a fixed order, and the first case that fits ends it: no record, already bought,
// locked on the battle island, free credits, and last a price. The order matters: a bought costume
// shows no price, and a locked one does not offer its credits.
void CostumesPopupUI::RefreshButtons()
{
    // Reset before the early returns, because Purchase() reads both and would otherwise act on the
    // costume shown before.
    costDiamonds = false;
    showsSecondPrice_ = false;

    const Element buttons = panel();
    const Element equipButton = buttons["EquipButton"];
    const Element buyButton = buttons["BuyButton"];
    const Element price = buttons["BuyPrice"];
    const CostumeId id = selectedCostume();
    const Costume* costume = host().costumes.find(id);
    if (!costume) {
        // Nothing is selected, or the host has no record of it: nothing to equip, buy or price.
        equipButton.run("setInvisible");
        buyButton.run("setInvisible");
        price.run("setInvisible");
        return;
    }

    if (isBought(id)) {
        equipButton.run("setVisible");
        buyButton.run("setInvisible");
        // Marking the row as purchased also makes its next countdown tick, if it has one, drop the
        // timer and the sale tag.
        if (const Element entry = selectedEntry()) {
            entry.set({{"locked", 0}, {"purchased", 1}});
            entry.run("refresh");
        }
        price.run("setInvisible");
        hideSaleParts();
        const UserMonster* owner = host().selection.monster();
        // The costume that the monster already wears cannot be equipped again.
        equipButton.run(owner && owner->costume == id ? Name("disable") : Name("enable"));
        return;
    }

    equipButton.run("setInvisible");
    buyButton.run("setVisible");
    buyButton["Text"].setText("BUY_BUTTON");
    price.run("setVisible");

    const Element icon = price["CurrencySprite"];
    const Element text = price["Text"];
    const bool battle = onBattleIsland();
    const bool unlocked = costume->unlocked;
    // Outside the battle island a costume that is not unlocked still gets a price, so this case is
    // limited to that island.
    if (battle && !unlocked) {
        hideSaleParts();
        icon.set({{"spriteName", "button_lock"},
                  {"sheetName", "xml_resources/buttons01.xml"},
                  {"size", lockIconSize * metrics().menuScaleX},
                  {"visible", 1}});
        buyButton.run("setDisable");
        text.setText("LOCKED");
        text.setColor(color::white);
        return;
    }

    const Costumes& wardrobe = host().costumes;
    const UserMonsterId monsterId = monster();
    const double multiplier = wardrobe.buyNowMultiplier();
    const bool appliesMultiplier = costume->ignoreLocks == 0 && !costume->purchaseLocked;
    // A sale needs time left as well as the host's flag; no reported time counts as 0 and so as no
    // sale.
    const bool sale = wardrobe.isOnSale(id) && wardrobe.timedSaleLeft(id, monsterId).value_or(0) != 0;
    // Off the battle island a second price also appears without a sale: an unlocked costume is
    // then shown with the multiplied price struck out beside the one without the multiplier.
    const bool showsSecond = battle ? sale : sale || (unlocked && appliesMultiplier);

    const Element second = price["BuyNowPrice"];
    second["CurrencySprite"].setVisible(false);
    second["Text"].setVisible(showsSecond);
    price["Strikeout"]["Sprite"].setVisible(showsSecond);
    price["SaleTag"]["Sprite"].setVisible(showsSecond);
    price["SaleTag"]["Sprite"].setString("spriteName", sale ? "sale_tag_updated_taller" : "saletag_battle");
    buyButton.run("setEnable");

    // Credits replace the price: with 2 of them the text is "FREE x2". The sale parts switched on
    // above are hidden again, and costDiamonds is still false, so Purchase() asks no confirmation.
    if (const int credits = wardrobe.credits(id); credits > 0) {
        text.setText("FREE x" + std::to_string(credits));
        text.setColor(color::white);
        icon.setVisible(false);
        hideSaleParts();
        return;
    }

    // The main price, and the current one that a sale or the multiplier puts beside it.
    const std::int64_t d = costume->diamondCost;
    const std::int64_t m = costume->medalCost;
    const bool ethereal = host().islands.current().is(IslandKind::Ethereal);
    const auto medalsTo = [&](Currency currency, std::int64_t medals) {
        return CostumesHelper::MedalsIn(host(), currency, medals);
    };
    // A converted price is rounded down only once the multiplier, when it applies, has been taken.
    const auto raised = [&](double amount, bool applies) {
        return applies ? scaledDown(amount, multiplier) : roundedDown(amount);
    };

    Currency currency = Currency::Diamonds;
    std::int64_t main = 0;
    std::optional<std::int64_t> current; // set when the second price is
    // On the battle island prices stay in the costume's own currency, diamonds if it has a diamond
    // cost and medals if not, with neither conversion nor multiplier.
    if (battle) {
        currency = d > 0 ? Currency::Diamonds : Currency::Medals;
        main = d > 0 ? d : m;
        if (sale)
            current = d > 0 ? wardrobe.currentDiamondPrice(id) : wardrobe.currentMedalPrice(id);
    } else {
        // Diamonds for a diamond costume and for one with a battle move; else the island's coins.
        if (d > 0 || costume->action > 0)
            currency = Currency::Diamonds;
        else
            currency = ethereal ? Currency::Ethereal : Currency::Coins;
        // A diamond cost is used as it is, while a medal cost is first converted to the chosen
        // currency. At 100 diamonds and a multiplier of 1.5 that applies, the main price is 150.
        main = raised(d > 0 ? static_cast<double>(d) : medalsTo(currency, m), appliesMultiplier);
        if (showsSecond) {
            const double now = d > 0 ? static_cast<double>(wardrobe.currentDiamondPrice(id))
                                     : medalsTo(currency, wardrobe.currentMedalPrice(id));
            // For an unlocked costume the multiplier is left out here: where the main price is 150
            // and the current diamond price is 100, the second price reads 100.
            current = raised(now, !unlocked);
        }
        costDiamonds = currency == Currency::Diamonds;
    }

    const CurrencyLook& look = host().player.currencyLook(currency);
    const double iconSize = currencyIconSize * metrics().menuScaleX;
    icon.set({{"spriteName", look.icon}, {"sheetName", look.sheet}, {"size", iconSize}, {"visible", 1}});
    text.setText(std::to_string(main));
    text.setColor(look.textColor);
    // Set in the same cases in which the second price was made visible above. The flag tells
    // Purchase() to quote this price and not the struck-out one.
    if (current) {
        second["Text"].setText(std::to_string(*current));
        second["Text"].setColor(look.textColor);
        second["CurrencySprite"].set({{"spriteName", look.icon}, {"sheetName", look.sheet}, {"size", iconSize}});
        price["Strikeout"]["Sprite"].run("refresh");
        showsSecondPrice_ = true;
    }
}

// Picks one reason, the most specific first: a campaign that rewards the costume, then
// teleporting, then the battle level, and otherwise the general event text. With an unlock level
// of 12 and a player at level 10, the level text is chosen if neither of the first two fits.
void CostumesPopupUI::explainLock(const Costume& costume)
{
    const Campaign* last = nullptr;
    for (const Campaign& campaign : host().battleIsland.campaigns()) {
        // There is no break, so among several campaigns with this reward the last one decides
        // between the versus text and the event text.
        if (campaign.rewardCostume == costume.id)
            last = &campaign;
    }

    std::string_view notification = "NOTIFICATION_COSTUME_UNLOCKED_IN_EVENT_304";
    if (last)
        notification = last->versus ? "NOTIFICATION_COSTUME_UNLOCKED_IN_AVAILABLE_PVP_304"
                                    : "NOTIFICATION_COSTUME_UNLOCKED_IN_AVAILABLE_EVENT_304";
    else if (costume.unlockByTeleport == 1)
        notification = "NOTIFICATION_COSTUME_UNLOCKED_BY_TELEPORT_TO_BATTLE";
    else if (costume.unlockLevel > host().player.profile().battleLevel)
        notification = "NOTIFICATION_COSTUME_UNLOCKED_BY_LEVEL_304";
    host().dialogs.notify(notification);
}

void CostumesPopupUI::Purchase()
{
    const Costume* costume = host().costumes.find(selectedCostume());
    if (!costume)
        return;
    const Element buttons = panel();
    // The button still reacts while it is disabled: a press then explains the lock instead of
    // buying.
    if (buttons["BuyButton"].getInt("enabled") == 0) {
        explainLock(*costume);
        return;
    }

    const Element price = buttons["BuyPrice"];
    // The price is read back from the label, so the confirmation quotes exactly what the player
    // sees, rounding included.
    const std::string& shown =
        showsSecondPrice_ ? price["BuyNowPrice"]["Text"].getString("text") : price["Text"].getString("text");
    const std::string text = replacePlaceholders(host().text.translate("CONFIRMATION_BUY_MONSTER_COSTUME"),
                                                 {{"XXX", host().text.translate(costume->nameKey)}, {"YYY", shown}});
    // The dialog's answer comes back through GotMsgConfirmationSubmission(), which recognises it
    // by this id.
    if (costDiamonds)
        host().dialogs.confirm({.id = buyConfirmation, .text = text});
    else
        CompletePurchase();
}

// The one place where the purchase is made, reached straight from Purchase() or after a confirmed
// dialog. It takes the costume from the list's selection and the monster from the host's at that
// moment.
void CostumesPopupUI::CompletePurchase()
{
    const CostumeId id = selectedCostume();
    const UserMonsterId monsterId = monster();
    host().audio.playSound(boughtSound);
    host().costumes.buyFor(id, monsterId, false);
    host().analytics.send("costume_purchase",
                          {{"menu", "monster_costume_menu"},
                           {"action", "costume"},
                           {"costume_id", std::to_string(static_cast<int>(id))},
                           {"user_monster_id", std::to_string(static_cast<std::int64_t>(monsterId))}});
    panel().run("showPurchaseStatus");
}

// Equips the selected costume and moves the "equipped" mark from the old row to the new one.
void CostumesPopupUI::Equip()
{
    const Element costumes = list();
    host().costumes.equip(selectedCostume(), monster());
    panel()["EquipButton"].run("disable");
    const Element entry = selectedEntry();
    entry.run("equip");
    const std::string& equipped = costumes.getString("EquippedEntry");
    // The old row is found through "EquippedEntry", so that attribute is replaced only afterwards.
    // It is empty if no row was equipped when the list was filled, and there is then nothing to
    // unmark.
    if (!equipped.empty()) {
        if (const Element previous = costumes.find(equipped))
            previous.run("unEquip");
    }
    costumes.setString("EquippedEntry", costumes.getString("SelectedEntry"));
}

void CostumesPopupUI::GotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& message)
{
    // A declined dialog changes nothing. An accepted one is matched by id, because answers to
    // other dialogs can arrive here as well.
    if (!message.choice)
        return;
    if (message.messageID == buyConfirmation) {
        CompletePurchase();
    } else if (message.messageID == equipConfirmation) {
        Equip();
        panel().run("refreshButtons");
    }
}

// Runs a row's countdown. The two flags say which timers the row was given, not whether they still
// run; the time left is asked of the host on each tick. A purchase is handled first, then a
// running availability, then a running sale, and what remains is an offer that has run out.
void CostumesPopupUI::AvailabilityDuration_OnTick(Element entry)
{
    const bool timedAvail = entry.getBool("timedAvail");
    const bool timedSale = entry.getBool("timedSale");
    if (!timedAvail && !timedSale)
        return;

    const CostumeId id{entry.getInt("costumeId")};
    const UserMonsterId monsterId{entry.getInt64("monsterUid")};
    const Costumes& wardrobe = host().costumes;
    // No time reported by the host becomes 0 and is treated like a timer that has run out.
    const double availabilityLeft = timedAvail ? wardrobe.timedAvailabilityLeft(id, monsterId).value_or(0) : 0;
    const double saleLeft = timedSale ? wardrobe.timedSaleLeft(id, monsterId).value_or(0) : 0;
    const Element countdown = entry["AvailabilityDuration"]["Text"];
    const Element hourglass = entry["Hourglass"]["Sprite"];
    const Element saleTag = entry["SaleTag"]["Sprite"];

    if (entry.getBool("purchased")) {
        hourglass.setVisible(false);
        saleTag.setVisible(false);
        showPlainRow(entry);
        centreName(entry);
        countdown.setVisible(false);
        // With both flags cleared, later ticks return at the top and this clean-up happens once.
        entry.set({{"timedSale", 0}, {"timedAvail", 0}});
        return;
    }

    if (availabilityLeft > 0) {
        countdown.setText(host().text.timeLeft(availabilityLeft));
        return;
    }
    // The row has a single countdown text, and availability has the first claim to it. A sale's
    // time is shown on rows without a limited availability.
    if (!timedAvail && saleLeft > 0) {
        countdown.setText(host().text.timeLeft(saleLeft));
        return;
    }

    if (timedAvail) {
        // The hourglass doubles as the marker that expiry has not been handled yet. Hiding it
        // keeps the following ticks from greying the row and refreshing the buttons again.
        if (hourglass.isVisible()) {
            showPlainRow(entry);
            entry["bg"]["GreySprite"].setColor(color::grey);
            entry["bg"]["YellowSprite"].setColor(color::grey);
            hourglass.setVisible(false);
            countdown.setText("TIMED_EVENT_EXPIRED");
            panel().run("refreshButtons");
        }
        const Element buyButton = panel()["BuyButton"];
        // Outside the block above on purpose of repetition: a refresh of the buttons can enable
        // the buy button again, so the tick checks it for as long as the expired row is selected.
        if (entry.getBool("selected") && buyButton["Touch"].isEnabled())
            buyButton.run("setDisable");
    } else if (countdown.isVisible()) {
        countdown.setVisible(false);
        centreName(entry);
    }

    // Here the sale tag is the marker, so the refresh that takes the sale off the price runs once.
    // A row with a limited availability has had its bars changed above already.
    if (timedSale && saleTag.isVisible()) {
        saleTag.setVisible(false);
        panel().run("refreshButtons");
        if (!timedAvail)
            showPlainRow(entry);
    }
}

} // namespace menus
