/*
 * Decides whether an island is open to the player, words the reason when it is not, and writes
 * prices and alpha into elements. It keeps no state: facts come from the host and results go into
 * the element given.
 */
#include "menus/map/MapTexts.h"

#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

namespace menus::MapTexts {

bool isUnlocked(const Host& host, const Island& island)
{
    return island.owned || (host.islands.hasPreviousIslands(island.id) && host.islands.canUnlock(island.id));
}

std::string lockText(const Host& host, const Island& island)
{
    const Text& text = host.text;
    if (!host.islands.hasPreviousIslands(island.id)) {
        // The id may match no island, so the pointer is tested before its name is read.
        const Island* before = host.islands.find(island.lockIsland);
        return replacePlaceholders(text.translate("NOTIFICATION_REQUIRES_ITEM"),
                                   {{"XXX", text.translate(before ? before->nameKey : "")}});
    }
    const std::string_view key = island.id == battleIslandId ? "BATTLE_ISLAND_LOCKED" : "NOTIFICATION_REQUIRES_LEVEL";
    return replacePlaceholders(text.translate(key), {{"XXX", island.unlockLevel}});
}

void writePrice(const Host& host, Element price, std::int64_t amount, Currency currency)
{
    const CurrencyLook& look = host.player.currencyLook(currency);
    price["Text"].setText(host.text.withSeparators(amount));
    price["Text"].setColor(look.textColor);
    price["Sprite"].setString("spriteName", look.icon);
    // Runs after the three writes, so the handler finds the new text, colour and icon.
    price.run("Refresh");
}

void applyAlpha(Element element, double alpha)
{
    element.setAlpha(alpha);
    // Child elements are not walked, just the element's own components.
    for (const Element component : element.components())
        component.setAlpha(alpha);
}

} // namespace menus::MapTexts
