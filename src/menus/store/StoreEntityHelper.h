#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Host.h"
#include "menus/host/Ids.h"
#include "menus/script/Element.h"

#include <optional>
#include <string_view>
#include <variant>

// What the store's items cost, and how a price is drawn: a currency's icon and the colour of the number beside it.
// Prices come from the host's game data; these rules only choose among them.
namespace menus::StoreEntityHelper {

// Prices that are not paid in a currency. Both show a "free" text in place of an icon.
enum class PseudoCurrency {
    CostumeCredits, // the credits that the player holds for the costume
    Inventory       // what the player already holds, placed for free
};
using PriceCurrency = std::variant<Currency, PseudoCurrency>;

// Gives a price's text component the colour of its currency.
using ColorSetter = void (*)(const Host&, Element text);

struct CurrencyProperties {
    std::string spriteName;
    std::string sheetName;
    ColorSetter setTextColor = nullptr;
};

struct PriceRecord {
    std::int64_t price = 0;
    PriceCurrency currency = Currency::Coins;
    CurrencyProperties properties;
};

struct CostumePriceInfo {
    std::optional<PriceRecord> basePrice;
    std::optional<PriceRecord> salePrice; // when a sale or the unlocked price applies
    bool locked = false;                  // on the battle island, until the player unlocks it; then neither price

    // What is shown and paid.
    const std::optional<PriceRecord>& price() const { return salePrice ? salePrice : basePrice; }
};

// None for a currency that the store never draws, such as egg wildcards.
std::optional<CurrencyProperties> GetCurrencyProperties(const Host&, PriceCurrency);
std::string GetCurrencySprite(const Host&, PriceCurrency);
ColorSetter GetCurrencyColorSetter(const Host&, PriceCurrency);

PriceRecord GetStoreEntityInfo(const Host&, EntityId, bool starMarket = false);
PriceRecord GetStoreMonsterInfo(const Host&, MonsterTypeId);
CostumePriceInfo GetCostumeStoreInfo(const Host&, CostumeId);

struct PriceComponents {
    std::string_view sprite = "Sprite";
    std::string_view text = "Text";
};
void UpdatePriceUI(const Host&, Element display, const PriceRecord&, const PriceComponents& = {});
void UpdatePriceUIComponents(const Host&, Element sprite, Element text, const PriceRecord&);

} // namespace menus::StoreEntityHelper
