/*
 * Holds the texts, names and rules for selling island themes, most of them plain functions of
 * their arguments. Purchase is the part with state: a tap off the PC blocks further taps until a
 * placement arrives or fails, or the confirmation is declined. Its owner feeds it those messages
 * together with its tabs' placement ids, and acts on what it returns.
 */
#include "menus/gamedata/ThemeShop.h"

#include "menus/toolkit/Placeholders.h"

namespace menus::ThemeShop {

namespace {

// An empty id means that the island has no theme of that kind.
struct PlacementRow {
    IslandId island;
    std::string_view permanent;
    std::string_view seasonal;
};

// clang-format off
constexpr PlacementRow placements[] = {
    {1, "island_theme_plant", "island_theme_hal"},
    {2, "island_theme_cold", "island_theme_xmas"},
    {3, "island_theme_air", "island_theme_val"},
    {4, "island_theme_water", "island_theme_easter"},
    {5, "island_theme_earth", "island_theme_summer"},
    {6, "", "island_theme_ann"},
    {13, "", "island_theme_thanks"},
    {17, "", "island_theme_dotd"},
    {19, "", "island_theme_newyear"},
};
// clang-format on

} // namespace

std::string_view fallbackPlacementId(TabKind tab, IslandId island)
{
    // Island 6 gives "island_theme_ann" for the seasonal tab and nothing for the permanent one.
    // TabKind::Other gives nothing for any island.
    for (const PlacementRow& row : placements)
        if (row.island == island)
            return tab == TabKind::Permanent ? row.permanent : tab == TabKind::Seasonal ? row.seasonal : "";
    return "";
}

std::string placementId(const std::optional<std::string>& hostsOwn, TabKind tab, IslandId island)
{
    // Only an absent id falls back to the table; one that is present but empty is returned as it
    // is.
    return hostsOwn ? *hostsOwn : std::string(fallbackPlacementId(tab, island));
}

std::string tabName(int number)
{
    return "Tab" + std::to_string(number);
}

const Theme& themeOrNone(const Host& host, ThemeId id)
{
    // Static, so that the returned reference stays valid after the call; all unknown themes share
    // this one object.
    static const Theme none;
    const Theme* theme = host.themes.find(id);
    return theme ? *theme : none;
}

std::string islandAnimation(IslandId island)
{
    return "island" + std::to_string(island);
}

std::string themeAnimation(IslandId island, ThemeId theme)
{
    // Theme 5 of island 2 gives "island2_theme5".
    return islandAnimation(island) + "_theme" + std::to_string(theme);
}

std::string boostsText(const Text& text, std::string_view modifiers)
{
    if (modifiers.empty())
        return "";
    return std::string(modifiers) + "\n\n" + text.translate("THEME_FUNCTION_SUMMARY");
}

std::string levelText(const Text& text, int requiredLevel)
{
    return replacePlaceholders(text.translate("NOTIFICATION_REQUIRES_LEVEL"), {{"XXX", std::to_string(requiredLevel)}});
}

void markBought(std::span<ThemeRow> rows, ThemeId theme, std::optional<std::string_view> newLabel)
{
    for (ThemeRow& row : rows) {
        if (row.theme != theme)
            continue;
        row.owned = true;
        if (newLabel)
            row.label = *newLabel;
    }
}

std::vector<std::string> placementIds(std::span<const ThemeRow> rows)
{
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    // Rows without a placement keep their empty id, because match answers with an index that must
    // also fit the rows.
    for (const ThemeRow& row : rows)
        ids.push_back(row.placementId);
    return ids;
}

std::string_view buyButtonLabel(const LabelInputs& in)
{
    // The order of the tests decides: a locked theme shows no button even when owned, and an owned
    // seasonal theme takes the plain labels, not the trial ones.
    if (in.theme == noTheme || in.locked)
        return "";
    if (in.owned)
        return in.activeOnIsland ? "DEACTIVATE_BUTTON" : "ACTIVATE_BUTTON";
    if (in.tab == TabKind::Seasonal)
        return in.activeOnIsland ? "DEACTIVATE_TRIAL_BUTTON" : "ACTIVATE_TRIAL_BUTTON";
    return "GET_LABEL";
}

std::string unavailableText(const Text& text, bool seasonal, std::string_view seasonKey, std::string_view monthKey)
{
    if (!seasonal)
        return text.translate("SEASONAL_SKIN_UNAVAILABLE_GENERIC");
    return replacePlaceholders(text.translate("SEASONAL_SKIN_UNAVAILABLE"),
                               {{"XXX", text.translate(seasonKey)}, {"YYY", text.translate(monthKey)}});
}

std::string confirmationText(const Text& text, std::string_view price)
{
    return replacePlaceholders(text.translate("NOTIFICATION_BUY_THEME_PACK_1"), {{"XXX", price}});
}

Purchase::Tap Purchase::tap(bool onPc)
{
    if (!allowClick)
        return Tap::Ignored;
    // Arms placementFailed, which acts only while this is 0.
    clicked = 0;
    if (onPc)
        return Tap::OpenStorePage;
    allowClick = false;
    return Tap::RequestPurchase;
}

bool Purchase::buy(Themes& themes, bool onPc, ThemeId theme, std::string_view placement)
{
    switch (tap(onPc)) {
    case Tap::Ignored: return false;
    case Tap::OpenStorePage: themes.showContentStorePage(themes.packContentId(packKind, theme)); break;
    case Tap::RequestPurchase: themes.requestPurchase(theme, placement); break;
    }
    return true;
}

std::optional<std::size_t> Purchase::match(std::span<const std::string> placementIds, std::string_view name)
{
    // Empty ids are skipped, so a message with an empty name matches no tab. With the ids "" and
    // "island_theme_xmas", the latter name gives index 1.
    for (std::size_t index = 0; index < placementIds.size(); ++index)
        if (!placementIds[index].empty() && placementIds[index] == name)
            return index;
    return std::nullopt;
}

bool Purchase::placementArrived(std::span<const std::string> placementIds, std::string_view name, bool newsFlashes)
{
    // Once the frame's flash is showing, further placements are dropped before they touch any
    // state, until the owner clears the flag.
    if (showingNewsFlashThisFrame || !match(placementIds, name))
        return false;
    // Comes before the news flash test, so taps return even when the host has no flashes to show.
    allowClick = true;
    if (!newsFlashes)
        return false;
    showingNewsFlashThisFrame = true;
    return true;
}

std::optional<std::size_t> Purchase::placementFailed(std::span<const std::string> placementIds, std::string_view name)
{
    // Lets through only the first matching failure after a tap: before any tap this is -1, and
    // after that failure it is 1, so a second one raises no further confirmation.
    if (clicked != 0)
        return std::nullopt;
    const std::optional<std::size_t> index = match(placementIds, name);
    if (!index)
        return std::nullopt;
    clicked = 1;
    allowClick = true;
    return index;
}

bool Purchase::confirmationAnswered(std::string_view messageId, bool choice)
{
    // Accepting changes nothing here, nor does an answer to some other dialog.
    if (messageId != confirmationId || choice)
        return false;
    allowClick = true;
    return true;
}

} // namespace menus::ThemeShop
