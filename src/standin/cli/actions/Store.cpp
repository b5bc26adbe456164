#include "menus/store/StoreBundleRewardsPopupUI.h"
#include "standin/cli/HostActions.h"
#include "standin/game/ScreenSwitch.h"

namespace standin {

namespace {

constexpr std::pair<std::string_view, StoreCategory> categories[] = {
    {"monsters", StoreCategory::Monsters},       {"structures", StoreCategory::Structures},
    {"decorations", StoreCategory::Decorations}, {"islands", StoreCategory::Islands},
    {"currency", StoreCategory::Currency},       {"costumes", StoreCategory::Costumes},
    {"starpower", StoreCategory::Starpower},
};

// The player picks one of the store's categories, with the host's own buttons, and the store opens on it if it is not
// open yet; "none" leaves the store without one.
void storeCategory(StandIn& host, Words& words)
{
    const std::string name = words.text();
    std::optional<StoreCategory> category;
    if (name != "none") {
        const auto* found = std::find_if(std::begin(categories), std::end(categories),
                                         [&](const auto& row) { return row.first == name; });
        if (found == std::end(categories))
            throw Failure("no store category " + inQuotes(name));
        category = found->second;
    }
    if (host.world.screen != Screen::Store) {
        host.world.storeCategory = category;
        return enterScreen(host.backend, Screen::Store);
    }
    showStoreCategory(host.backend, category);
}

// Slows the host down: each reading of the wall clock finds that many milliseconds gone.
void workSpeed(StandIn& host, Words& words)
{
    host.world.wallMillisecondsPerRead = words.integer();
}

// What the host does once a bundle has been bought: it reveals the bundle's contents.
void bundleBought(StandIn& host, Words&)
{
    const Element popup = host.layer.element(host.engine.popups.push("store_bundle_rewards"));
    const std::vector<Reward>& contents = host.world.store.bundleContents;
    if (auto* rewards = popup.script<StoreBundleRewardsPopupUI>())
        rewards->Setup(contents);
}

} // namespace

std::string_view storeCategoryWord(StoreCategory category)
{
    const auto* found = std::find_if(std::begin(categories), std::end(categories),
                                     [&](const auto& row) { return row.second == category; });
    return found == std::end(categories) ? "" : found->first;
}

void addStoreActions(HostActions& actions)
{
    actions.push_back(
        {"store-category", "NAME", "show a category of the store, opening it on the category", storeCategory});
    actions.push_back({"work-speed", "MILLISECONDS", "let the wall clock run while the layer works", workSpeed});
    actions.push_back({"bundle-bought", "", "reveal what the bought bundle held", bundleBought});
}

} // namespace standin
