#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Monsters.h"
#include "menus/host/Service.h"

#include <optional>
#include <span>
#include <string_view>

namespace menus {

// Which species the paged book picks out. The values are the host's, and layout data gives them to the filter buttons.
enum class BookFilter { None, OneGene, TwoGenes, ThreeGenes, FourGenes, FiveGenes, Special };

// The spotlight species that stands for none.
inline constexpr MonsterTypeId noSpotlight{-1};

// Where a species stands in the collage: x and y in collage units from the middle of the list, its depth, and its
// flip.
struct BookPosition {
    double x = 0;
    double y = 0;
    double z = 0;
    int flip = 0;
};

// Of one class of species: how many the player has collected on the book island, and how many the island's kind has.
struct BookCount {
    int collected = 0;
    int total = 0;
};

// The forms in which a species may be got: the ordinary one, and a second one that only starpower buys.
enum class BookForm { Ordinary, Second };

// What a species costs in each currency; 0 where it is not sold for it.
struct BookPrices {
    std::int64_t relics = 0;
    std::int64_t keys = 0;
    std::int64_t medals = 0;
    std::int64_t diamonds = 0;
    std::int64_t islandCurrency = 0; // the current island's own
    std::int64_t starpower = 0;
};

// The book of monsters, which shows one island at a time, the book island, and the state that openers hand over to
// it: a filter, a rarity and a spotlight species, which the paged book takes when it builds.
class Book : public Service {
public:
    virtual void setIsland(IslandId) = 0;
    virtual IslandId island() const = 0;
    // Whether the book of that island's kind has a page for each rarity.
    virtual bool usesPages() const = 0;

    // Brings the book island's collected counts up to date; run before the book lists its species.
    virtual void refreshCount() = 0;
    // The book island's species of one rarity, in the host's order; empty where the island has none of it. All of
    // them, in that order, are Monsters::bookPage.
    virtual std::span<const MonsterTypeId> species(Rarity) const = 0;
    virtual BookPosition position(MonsterTypeId) const = 0;

    // Whether the player has, or ever had, the species on the book island. The second form leaves paranormal forms
    // aside, as the info popups ask it.
    virtual bool hasCollected(MonsterTypeId) const = 0;
    virtual bool hasCollectedForInfo(MonsterTypeId) const = 0;
    virtual bool isAvailable(MonsterTypeId, BookForm) const = 0;
    // Whether it is available only for a limited time, in that form.
    virtual bool isLimited(MonsterTypeId, BookForm) const = 0;
    // Of a timed availability; 0 or less once it is over.
    virtual double secondsAvailable(MonsterTypeId) const = 0;

    // Of a rarity; the flag counts seasonal species in.
    virtual BookCount count(Rarity, bool withSeasonals) const = 0;
    // Of the seasonal species, of one rarity or of all.
    virtual BookCount seasonalCount(std::optional<Rarity>) const = 0;
    virtual BookCount costumeCount(Rarity) const = 0;
    virtual bool showsSeasonalCount() const = 0;
    // The localisation key of the kind's name, as the book heads its pages.
    virtual std::string_view islandNameKey(IslandKind) const = 0;

    // The prices now, or before a sale.
    virtual BookPrices prices(EntityId, bool withSale) const = 0;
    // Whether the island screen shows its box-monster button.
    virtual bool showsBoxMonsterButton() const = 0;

    virtual BookFilter filter() const = 0;
    virtual void setFilter(BookFilter) = 0;
    virtual Rarity rarity() const = 0;
    virtual void setRarity(Rarity) = 0;
    // noSpotlight when there is none.
    virtual MonsterTypeId spotlight() const = 0;
    virtual void setSpotlight(MonsterTypeId) = 0;

    // The species' sound, as the book plays it.
    virtual void playSound(MonsterTypeId) = 0;
    // What follows a spotlight: the host's popup for the new species, and, after a hatch, the context that holds its
    // egg.
    virtual void showHatchPopup(MonsterTypeId, CostumeId) = 0;
    virtual void showEvolvePopup(MonsterTypeId, CostumeId) = 0;
    virtual std::string_view eggHoldingContext() const = 0;
};

} // namespace menus
