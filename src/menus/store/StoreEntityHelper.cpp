/*
 * Chooses the price that a store item shows and joins it to an icon, a sheet and a text colour.
 * The Get functions turn game data and the player's holdings into a PriceRecord, and the two
 * UpdatePriceUI functions draw such a record on a sprite and a text. What the player already
 * holds, as items or costume credits, comes before a cost in currency. Nothing is cached, so a
 * record is a snapshot and must be fetched again once holdings or prices change.
 */
#include "menus/store/StoreEntityHelper.h"

#include "menus/gamedata/CostumesHelper.h"
#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/host/Value.h"
#include "menus/toolkit/Numbers.h"
#include "menus/toolkit/Placeholders.h"

#include <array>

namespace menus::StoreEntityHelper {

namespace {

constexpr std::string_view pseudoSprite = "empty";
constexpr std::string_view pseudoSheet = "xml_resources/empty.xml";

// Having the currency as a template argument lets a ColorSetter be a plain function pointer with
// no state of its own. The colour is looked up when the setter runs, not when the price record is
// built.
template<Currency kind>
void hostColor(const Host& host, Element text)
{
    text.setColor(host.player.currencyLook(kind).textColor);
}

// Food's count keeps the colour that its text already has; the log says so, in the words that the game's logs use.
void keepFoodColor(const Host& host, Element)
{
    host.log("setFoodTextColour not implemented");
}

void white(const Host&, Element text)
{
    text.setColor(color::white);
}

struct CurrencyRow {
    Currency kind;
    ColorSetter setTextColor;
};

// The currencies that the store draws with the host's own icon and sheet.
constexpr std::array currencyTable{
    CurrencyRow{Currency::Diamonds, hostColor<Currency::Diamonds>},
    CurrencyRow{Currency::Ethereal, hostColor<Currency::Ethereal>},
    CurrencyRow{Currency::Coins, hostColor<Currency::Coins>},
    CurrencyRow{Currency::Food, keepFoodColor},
    CurrencyRow{Currency::Starpower, hostColor<Currency::Starpower>},
    CurrencyRow{Currency::Keys, hostColor<Currency::Keys>},
    CurrencyRow{Currency::Relics, hostColor<Currency::Relics>},
    CurrencyRow{Currency::Medals, hostColor<Currency::Medals>},
    CurrencyRow{Currency::Xp, hostColor<Currency::Xp>},
    CurrencyRow{Currency::BattleXp, hostColor<Currency::BattleXp>},
};

// A currency that the table lacks gives empty sprite and sheet names and a null colour setter,
// while the price and the currency are kept.
PriceRecord record(const Host& host, std::int64_t price, PriceCurrency currency)
{
    return {.price = price,
            .currency = currency,
            .properties = GetCurrencyProperties(host, currency).value_or(CurrencyProperties{})};
}

} // namespace

std::optional<CurrencyProperties> GetCurrencyProperties(const Host& host, PriceCurrency currency)
{
    // Must be handled before the std::get below, which throws when the variant holds a
    // PseudoCurrency.
    if (std::holds_alternative<PseudoCurrency>(currency))
        return CurrencyProperties{std::string(pseudoSprite), std::string(pseudoSheet), white};

    const Currency kind = std::get<Currency>(currency);
    for (const CurrencyRow& row : currencyTable) {
        if (row.kind == kind) {
            const CurrencyLook& look = host.player.currencyLook(kind);
            return CurrencyProperties{look.icon, look.sheet, row.setTextColor};
        }
    }
    return std::nullopt;
}

std::string GetCurrencySprite(const Host& host, PriceCurrency currency)
{
    return GetCurrencyProperties(host, currency).value_or(CurrencyProperties{}).spriteName;
}

ColorSetter GetCurrencyColorSetter(const Host& host, PriceCurrency currency)
{
    return GetCurrencyProperties(host, currency).value_or(CurrencyProperties{}).setTextColor;
}

// Picks one price by precedence: held copies, then starpower in the star market, then the first
// positive special cost, then the island's own currency. For held copies the price field carries a
// count and not a cost, so 3 held gives 3 with PseudoCurrency::Inventory. An unknown id is priced
// as a default Entity.
PriceRecord GetStoreEntityInfo(const Host& host, EntityId id, bool starMarket)
{
    const std::int64_t held = host.player.inventoryAmount(id);
    if (held > 0)
        return record(host, held, PseudoCurrency::Inventory);

    const Entity* found = host.entities.find(id);
    const Entity entity = found ? *found : Entity{};
    if (starMarket)
        return record(host, entity.starpowerCost, Currency::Starpower);

    struct CostRow {
        std::int64_t cost;
        Currency kind;
    };
    // The order decides when several costs are set: with a keyCost of 5 and a diamondCost of 20
    // the record is 5 Keys.
    const std::array costs{CostRow{entity.relicCost, Currency::Relics}, CostRow{entity.keyCost, Currency::Keys},
                           CostRow{entity.medalCost, Currency::Medals},
                           CostRow{entity.diamondCost, Currency::Diamonds}};
    for (const CostRow& row : costs) {
        if (row.cost > 0)
            return record(host, row.cost, row.kind);
    }
    const bool ethereal = host.islands.current().is(IslandKind::Ethereal);
    return record(host, entity.secondaryCost, ethereal ? Currency::Ethereal : Currency::Coins);
}

PriceRecord GetStoreMonsterInfo(const Host& host, MonsterTypeId type)
{
    const MonsterType* monster = host.monsters.type(type);
    return GetStoreEntityInfo(host, monster ? monster->entity : EntityId::None);
}

// Returns early for a costume locked on the battle island, then for credits that the player holds,
// and only then works out a base and a sale price. On other islands a locked costume still gets a
// price.
CostumePriceInfo GetCostumeStoreInfo(const Host& host, CostumeId id)
{
    const Costume* found = host.costumes.find(id);
    const Costume costume = found ? *found : Costume{.id = id};
    const Island& island = host.islands.current();
    const bool unlocked = costume.unlocked;
    const bool battle = island.is(IslandKind::Battle);

    if (battle && !unlocked) {
        host.log("Costume is locked:", raw(id));
        return {.locked = true};
    }
    if (const int credits = host.costumes.credits(id); credits > 0)
        return {.basePrice = record(host, credits, PseudoCurrency::CostumeCredits)};

    const bool saleCounts = host.costumes.isOnSale(id) && host.costumes.saleSecondsLeft(id) != 0;
    if (battle) {
        const bool diamonds = costume.diamondCost > 0;
        const Currency kind = diamonds ? Currency::Diamonds : Currency::Medals;
        CostumePriceInfo info{.basePrice = record(host, diamonds ? costume.diamondCost : costume.medalCost, kind)};
        if (saleCounts) {
            const std::int64_t now =
                diamonds ? host.costumes.currentDiamondPrice(id) : host.costumes.currentMedalPrice(id);
            info.salePrice = record(host, now, kind);
        }
        return info;
    }

    // Away from the battle island medals are converted: to diamonds for a costume with a battle move, else to the
    // island's currency.
    const bool normal = costume.ignoreLocks == 0 && !costume.purchaseLocked;
    const double multiplier = host.costumes.buyNowMultiplier();
    Currency kind = Currency::Diamonds;
    double base = static_cast<double>(costume.diamondCost);
    double now = 0;
    if (costume.diamondCost > 0) {
        now = static_cast<double>(host.costumes.currentDiamondPrice(id));
    } else {
        // Holds kind by reference, so the currency has to be settled before the two calls below.
        // Converting first would give an amount in diamonds under the label of coins.
        const auto convert = [&](std::int64_t medals) { return CostumesHelper::MedalsIn(host, kind, medals); };
        if (costume.action <= 0)
            kind = island.is(IslandKind::Ethereal) ? Currency::Ethereal : Currency::Coins;
        base = convert(costume.medalCost);
        now = convert(host.costumes.currentMedalPrice(id));
    }
    // A converted price is rounded down only once the multiplier, when it applies, has been taken.
    const std::int64_t basePrice = normal ? scaledDown(base, multiplier) : roundedDown(base);
    // The multiplier is what an unlocked costume is spared: with a multiplier of 2 and both cost
    // and current price at 10 diamonds, a normal unlocked costume gets a basePrice of 20 and a
    // nowPrice of 10. That 10 becomes the salePrice even with no sale running, so price() returns
    // it.
    const std::int64_t nowPrice = unlocked ? roundedDown(now) : scaledDown(now, multiplier);

    CostumePriceInfo info{.basePrice = record(host, basePrice, kind)};
    if (saleCounts || (unlocked && normal))
        info.salePrice = record(host, nowPrice, kind);
    return info;
}

void UpdatePriceUI(const Host& host, Element display, const PriceRecord& price, const PriceComponents& names)
{
    UpdatePriceUIComponents(host, display.component(Name(names.sprite)), display.component(Name(names.text)), price);
}

void UpdatePriceUIComponents(const Host& host, Element sprite, Element text, const PriceRecord& price)
{
    sprite.set({{"spriteName", price.properties.spriteName}, {"sheetName", price.properties.sheetName}});
    // Here the number counts credits or held items, so it fills a placeholder in a sentence
    // instead of standing alone as an amount.
    if (std::holds_alternative<PseudoCurrency>(price.currency))
        text.setText(replacePlaceholders(host.text.translate("COSTUME_FREE_CREDITS"), {{"${CREDITS}", price.price}}));
    else
        text.setText(host.text.withSeparators(price.price));
    // Null for a currency without a table row; the text then keeps the colour it has.
    if (price.properties.setTextColor)
        price.properties.setTextColor(host, text);
}

} // namespace menus::StoreEntityHelper
