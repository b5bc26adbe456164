/*
 * Binds the script names of the store's menus to the C++ classes behind them. A single call enters
 * all of them in the registry it is handed, and nothing is kept here between calls. The string is
 * the name a script is found by, so renaming a class leaves layouts working as long as its string
 * stays the same.
 */
#include "menus/store/Scripts.h"

#include "menus/script/Registry.h"
#include "menus/store/ComboPack.h"
#include "menus/store/CostumeTeleportUnlockUI.h"
#include "menus/store/CostumesPopupUI.h"
#include "menus/store/PaintUI.h"
#include "menus/store/RewardsOverlay.h"
#include "menus/store/StoreBundlePopupUI.h"
#include "menus/store/StoreBundleRewardsPopupUI.h"
#include "menus/store/StoreCostumeInfo.h"
#include "menus/store/StoreCurrencyItem.h"
#include "menus/store/StoreInfoPane.h"
#include "menus/store/StoreItem.h"
#include "menus/store/StoreUI.h"

namespace menus::store {

void registerScripts(Registry& registry)
{
    registry.addScript<StoreUI>("StoreUI");
    registry.addScript<StoreItem>("StoreItem");
    registry.addScript<StoreCurrencyItem>("StoreCurrencyItem");
    registry.addScript<RewardsOverlay>("RewardsOverlay");
    registry.addScript<StoreBundleRewardsPopupUI>("StoreBundleRewardsPopupUI");
    registry.addScript<StoreBundlePopupUI>("StoreBundlePopupUI");
    registry.addScript<ComboPack>("ComboPack");
    registry.addScript<ComboPackStoreContext>("ComboPackStoreContext");
    registry.addScript<StoreInfoPane>("StoreInfoPane");
    // One template serves the three tabs, with the tab's number fixed at compile time, so a
    // further tab needs its own line here.
    registry.addScript<StoreInfoTabNumbered<1>>("Tab1");
    registry.addScript<StoreInfoTabNumbered<2>>("Tab2");
    registry.addScript<StoreInfoTabNumbered<3>>("Tab3");
    // These classes have no header of their own name among the includes; they arrive through the
    // store headers above.
    registry.addScript<ScrollMarker>("ScrollMarker");
    registry.addScript<ObjectDesc>("ObjectDesc");
    registry.addScript<IslandThemeBuyButton>("IslandThemeBuyButton");
    registry.addScript<EventThemeBuyButton>("EventThemeBuyButton");

    // Layout data may name the costume pane's script by its class or by its module.
    registry.addScript<StoreCostumeInfo>("StoreCostumeInfo");
    // Both names must stay, each creating the same class.
    registry.addScript<StoreCostumeInfo>("Store_CostumeInfo");

    registry.addScript<CostumesPopupUI>("CostumesPopupUI");
    registry.addScript<CostumeTeleportUnlockUI>("CostumeTeleportUnlockUI");
    registry.addScript<PaintUI>("PaintUI");
}

} // namespace menus::store
