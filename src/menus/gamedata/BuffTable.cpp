/*
 * Holds the fixed list of buffs and works out from the host which are active and what their
 * tooltips say. An entry draws either on a buff event or on a theme of the current island, and its
 * source picks the path in both isActive() and description(). The list handed out points into the
 * constant table, so it owns nothing.
 */
#include "menus/gamedata/BuffTable.h"

#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Text.h"
#include "menus/host/Themes.h"

namespace menus {

namespace {

using Source = BuffEntry::Source;

// The order here is the order of the icons in the row. Entries that name no source take the
// default, Source::Event; the theme entries leave the event unset, and it is not read for them.
constexpr BuffEntry buffTable[] = {
    {.name = "Nursery Time Reduction",
     .sprite = "buff_incubreduc.png",
     .descriptionKey = "BUFF_NURSERY_TIME_REDUCTION",
     .event = BuffKind::NurseryTimeReduction},
    {.name = "Breeding Time Reduction Calendar",
     .sprite = "buff_breedreduc.png",
     .descriptionKey = "BUFF_BREEDING_TIME_REDUCTION",
     .event = BuffKind::BreedingTimeReduction},
    {.name = "Breeding Chance Increase Calendar",
     .sprite = "buff_breedincr.png",
     .descriptionKey = "BUFF_BREEDING_CHANCE_INCREASE",
     .event = BuffKind::BreedingChanceIncrease},
    {.name = "Costume Chance Increase Calendar",
     .sprite = "buff_costumeincr.png",
     .descriptionKey = "BUFF_COSTUME_CHANCE_INCREASE",
     .event = BuffKind::CostumeChanceIncrease},
    {.name = "Currency Collection Bonus",
     .sprite = "buff_currencyincr.png",
     .descriptionKey = "BUFF_CURRENCY_COLLECTION_BONUS",
     .event = BuffKind::CurrencyCollectionBonus},
    {.name = "Baking Time Reduction",
     .sprite = "buff_bakingreduc.png",
     .descriptionKey = "BUFF_BAKING_TIME_REDUCTION",
     .event = BuffKind::BakingTimeReduction},
    {.name = "Welcome Back Bonus",
     .sprite = "buff_welcomeback.png",
     .descriptionKey = "BUFF_WELCOMEBACK",
     .event = BuffKind::WelcomeBack},
    {.name = "Permanent Availability Island Theme Modifier",
     .sprite = "buff_skinincr.png",
     .descriptionKey = "BUFF_ISLAND_SKIN",
     .source = Source::PermanentTheme},
    {.name = "Timed Availability Island Theme Modifier",
     .sprite = "buff_seasonincr.png",
     .descriptionKey = "BUFF_ISLAND_SEASONAL_SKIN",
     .source = Source::SeasonalTheme},
};

// The current island's first theme of that sort, or null.
const Theme* islandTheme(const Host& host, Source source)
{
    // Ids that the host cannot resolve are passed over. The comparison wants a seasonal theme for
    // SeasonalTheme and a theme that is not seasonal for PermanentTheme.
    for (const ThemeId id : host.themes.ofIsland(host.islands.current().id, ThemeFilter::All)) {
        const Theme* theme = host.themes.find(id);
        if (theme && theme->seasonal == (source == Source::SeasonalTheme))
            return theme;
    }
    return nullptr;
}

} // namespace

bool BuffEntry::isActive(const Host& host) const
{
    if (source == Source::Event) {
        // An event that the host does not have counts as inactive.
        const BuffEvent* found = host.buffs.event(event);
        return found && found->active;
    }

    const Theme* theme = islandTheme(host, source);
    if (!theme)
        return false;
    if (source == Source::PermanentTheme)
        return theme->owned;
    // A seasonal theme need not be owned while it is available for a time, but it must have a text
    // of modifiers. One that is available with an empty text shows no icon.
    return (theme->owned || theme->timedAvailable) && !theme->modifiersText.empty();
}

std::string BuffEntry::description(const Host& host) const
{
    std::string text = host.text.translate(descriptionKey);
    const auto addParagraph = [&](std::string_view paragraph) { text.append("\n\n").append(paragraph); };

    if (source == Source::Event) {
        const BuffEvent* found = host.buffs.event(event);
        // A missing event reads as 0 seconds left, so the tooltip still gets its time paragraph.
        addParagraph(host.text.timeLeft(found ? found->secondsLeft : 0));
    } else if (const Theme* theme = islandTheme(host, source)) {
        addParagraph(theme->modifiersText);
        // A seasonal theme that is owned but not available for a time now has no countdown, so
        // only its modifiers are told.
        if (theme->seasonal && theme->timedAvailable)
            addParagraph(host.text.timeLeft(theme->secondsLeft));
    }
    return text;
}

std::vector<const BuffEntry*> activeBuffs(const Host& host)
{
    std::vector<const BuffEntry*> active;
    for (const BuffEntry& entry : buffTable) {
        const bool isActive = entry.isActive(host);
        host.log(">>>>>>>>>>>>>>>>>>>>>>> IS ACTIVE BUFF?", entry.name, isActive ? "true" : "false");
        if (isActive)
            active.push_back(&entry);
    }
    return active;
}

} // namespace menus
