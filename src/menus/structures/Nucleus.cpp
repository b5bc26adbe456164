/*
 * Runs the nucleus popup, the meters of its monster sets and the popup that pays out its reward. A
 * chosen set is first only recorded: gotoBOM stores the rarity and filter and closes the popup,
 * and openBook reads them once the slide down has ended and the popup is gone. Each meter reads
 * its own "numGenes" and "rarity", asks the host for the count and the set size, and cuts its fill
 * sprite to the share. The reward popup builds its tiles before it rises, and collecting starts
 * its slide down.
 */
#include "menus/structures/Nucleus.h"

#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/MenuHelpers.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double nucleusRestingY = 6; // times the HUD scale
constexpr double rewardTileDrop = 25; // below the panel's centre, times the HUD scale
constexpr double rewardTilePriority = -1;
constexpr double rewardGap = 4; // times the menu's horizontal scale

// A nearly complete set never looks complete, and an empty one still shows a sliver.
constexpr double nearlyFull = 0.9;
constexpr double nearlyEmpty = 0.1;
constexpr double fillNudge = 0.04;

struct NamedRarity {
    std::string_view name;
    Rarity rarity;
};

constexpr NamedRarity rarities[] = {
    {"common", Rarity::Common},
    {"rare", Rarity::Rare},
    {"epic", Rarity::Epic},
};

// Matches the whole name, case included: "rare" gives Rarity::Rare, while "Rare" gives nullopt.
// Callers must handle that, since gotoBOM and the meters get their names from layout data.
std::optional<Rarity> rarityNamed(std::string_view name)
{
    const auto found = std::ranges::find(rarities, name, &NamedRarity::name);
    return found != std::end(rarities) ? std::optional(found->rarity) : std::nullopt;
}

// The book filters one gene count at a time, up to four.
BookFilter filterOfGenes(int genes)
{
    constexpr BookFilter filters[] = {BookFilter::OneGene, BookFilter::TwoGenes, BookFilter::ThreeGenes,
                                      BookFilter::FourGenes};
    // The range check comes before the index is formed: 3 reads filters[2], ThreeGenes, while 0
    // and 5 both give None.
    return genes >= 1 && genes <= std::ssize(filters) ? filters[genes - 1] : BookFilter::None;
}

} // namespace

// --- The popup ---

void Nucleus::describe(HandlerTable& handlers)
{
    handlers.add("Show", &Nucleus::Show);
    handlers.add("Hide", &Nucleus::Hide);
    handlers.add("gotoBOM", &Nucleus::gotoBOM);
}

void Nucleus::onInit()
{
    // The removal callback holds a plain pointer to this script and relies on it still being alive
    // when it runs.
    rising_.init(self(), {.panel = "bg",
                          .restingY = nucleusRestingY * metrics().hudScale,
                          .ease = ease::quadIn,
                          .dimmer = "Fade",
                          .hideDimmer = "Hide",
                          .afterRemoval = [this] { openBook(); }});
}

void Nucleus::onPostInit()
{
    Show();
    // Relies on the order of Rarity's values: a highest rarity of Rare or above leaves the group
    // open. "Epic" is disabled whatever the host reports.
    if (host().structures.nucleusHighestRarity() < Rarity::Rare)
        self()["Rare"].run("setLocked");
    self()["Epic"].run("setDisabled");
}

void Nucleus::gotoBOM(std::string_view rarity, int numGenes)
{
    // The choice is recorded before the popup is closed, because openBook, which runs on removal,
    // does nothing while showBOM is false.
    showBOM = true;
    rarityBOM = rarityNamed(rarity);
    numGenesBOM = filterOfGenes(numGenes);

    const Host& game = host();
    game.popups.closeTop();
    game.contexts.switchTo("BLANK");
    game.selection.deselect();
}

// Runs once the popup has removed itself. Closed any other way than by a chosen set, it opens nothing.
void Nucleus::openBook() const
{
    if (!showBOM)
        return;

    const Host& game = host();
    game.book.setIsland(game.islands.current().id);
    if (rarityBOM)
        game.book.setRarity(*rarityBOM);
    // Unlike the rarity, the filter is written even when the gene count matched none, and the book
    // then gets BookFilter::None.
    game.book.setFilter(numGenesBOM);
    pushPopup(self().runtime(), "book_o_monsters_paged").setInt("FromWorld", 1);
}

// --- A set's meter ---

void NucleusSetProgressMeter::describe(HandlerTable& handlers)
{
    handlers.add("setFill", &NucleusSetProgressMeter::setFill);
    handlers.add("setDisabled", &NucleusSetProgressMeter::setDisabled);
    handlers.add("setLocked", &NucleusSetProgressMeter::setLocked);
}

void NucleusSetProgressMeter::onInit()
{
    // Clears both flags, so a lock set before this point would be forgotten, and onPostInit would
    // go on to fill the meter.
    isLocked = false;
    isDisabled = false;
}

// A disabled meter still takes its fill, hidden, and so a complete disabled set still glows.
void NucleusSetProgressMeter::onPostInit()
{
    // Only a lock stops the fill; isDisabled is not looked at here.
    if (!isLocked)
        setFill();
}

int NucleusSetProgressMeter::numMonsters(int numGenes, std::string_view rarity) const
{
    const std::optional<Rarity> named = rarityNamed(rarity);
    return named ? host().structures.nucleusCount(numGenes, *named) : 0;
}

void NucleusSetProgressMeter::setFill() const
{
    const int numGenes = self().getInt("numGenes");
    const int setSize = host().structures.nucleusSetSize(numGenes);
    // A set of no monsters counts as empty.
    double p = setSize > 0 ? static_cast<double>(numMonsters(numGenes, self().getString("rarity"))) / setSize : 0;
    // With a set of 20, 19 monsters give 0.95 and show as 0.91, one gives 0.05 and shows as 0.09,
    // and none shows as 0.04. A full 20 gives exactly 1 and is left alone, which the glow below
    // depends on.
    if (p > nearlyFull && p < 1)
        p -= fillNudge;
    if (p < nearlyEmpty)
        p += fillNudge;
    p = std::clamp(p, 0.0, 1.0);

    // The mask keeps its bottom edge, and shrinks from the top.
    const Element fill = self()["FillSprite"];
    // Both values are read before either is written, since the new top needs the old height. At p
    // = 0.25, a mask of height 200 from 10 becomes one of height 50 from 160, and its bottom edge
    // stays at 210. The sprite's own height is cut by the same factor, so it keeps its ratio to
    // the mask.
    const double height = fill.getFloat("maskHeight");
    const double top = fill.getFloat("maskY");
    fill.setFloat("maskHeight", height * p);
    fill.setFloat("maskY", top + (height - height * p));
    fill.setSize({fill.width(), fill.height() * p});

    // The exact comparison works because a full set divides to exactly 1 and the clamp brings
    // anything above down to 1.0.
    if (p == 1)
        self()["Bg"].setString("spriteName", "frame_glow");
}

void NucleusSetProgressMeter::setDisabled()
{
    self()["Bg"].setString("spriteName", "frame_black");
    self()["FillSprite"].setVisible(false);
    isDisabled = true;
}

void NucleusSetProgressMeter::setLocked()
{
    // A locked meter is also a disabled one, so both flags end up true; setDisabled alone leaves
    // isLocked as it was.
    setDisabled();
    isLocked = true;
}

// --- The reward popup ---

void NucleusRewardCollect::describe(HandlerTable& handlers)
{
    handlers.add("showMenu", &NucleusRewardCollect::showMenu);
    handlers.add("hideMenu", &NucleusRewardCollect::hideMenu);
    handlers.add("populateRewards", &NucleusRewardCollect::populateRewards);
    handlers.add("collect", &NucleusRewardCollect::collect);
}

void NucleusRewardCollect::onInit()
{
    // Nothing is passed for a resting height or for a callback after removal, so unlike the
    // nucleus popup this one opens nothing when it goes.
    rising_.init(self(), {.panel = "bg", .ease = ease::quadIn, .dimmer = "FadedBG", .hideDimmer = "hide"});
    populateRewards();
    showMenu();
}

Currency NucleusRewardCollect::lootTypeToStoreType(LootType type)
{
    switch (type) {
    case LootType::Diamonds: return Currency::Diamonds;
    case LootType::Food: return Currency::Food;
    case LootType::Keys: return Currency::Keys;
    case LootType::EggWildcards: return Currency::EggWildcards;
    default: return Currency::Ethereal; // the shards, and any other kind
    }
}

void NucleusRewardCollect::populateRewards() const
{
    const Host& game = host();
    const std::vector<LootType> types = game.structures.nucleusRewardTypes(game.structures.nucleusMaxSets());
    const Element bg = self()["bg"];

    MenuHelpers::Row row;
    // Counts tiles, not list positions, so the tile names have no gaps: for None, Food, Keys the
    // two tiles get the numbers 0 and 1.
    int made = 0;
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (types[index] == LootType::None)
            continue;
        const Currency currency = lootTypeToStoreType(types[index]);
        const CurrencyLook& look = game.player.currencyLook(currency);
        const Element tile = bg.create("template_nucleus_reward", {"rewardEntry", made++});
        // Every tile starts at the same spot, its left edge on the panel's centre;
        // CenterHorizontally spreads the finished row afterwards, spacers included.
        tile.place({.relativeTo = bg,
                    .offset = {0, rewardTileDrop * metrics().hudScale},
                    .priority = rewardTilePriority,
                    .anchors = anchor::left,
                    .targetAnchors = anchor::center});
        tile.set({{"isAnimated", currency == Currency::EggWildcards ? 1 : 0},
                  {"Icon", look.icon},
                  {"CurrencyType", look.kind}});
        tile.launch();
        row.emplace_back(tile);
        if (index + 1 < types.size())
            row.push_back(MenuHelpers::CreateSpacer(rewardGap * metrics().menuScaleX, 0));
    }
    MenuHelpers::CenterHorizontally(row);
}

// The popup removes itself when the slide ends.
void NucleusRewardCollect::collect() const
{
    host().audio.playSound("audio/sfx/structure_nucleus_collect.wav");
    // The reward is asked for before the slide begins, so it does not depend on the animation
    // reaching its end.
    host().structures.collectNucleusReward();
    hideMenu();
}

} // namespace menus
