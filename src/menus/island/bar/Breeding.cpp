// Breeding structures, the gate in front of the breeding menu, and the nursery, where eggs hatch.

#include "menus/gamedata/BreedingRules.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Processes.h"
#include "menus/host/Screens.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/SlotChain.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// --- Breeding ---

// The breed button's promotion: its tag, where it has one, and the host's image while the sale lasts.
void showBreedingSale(const ContextBar& bar, const BarButton& breed)
{
    const StructureOffers& offers = bar.host().structures.offers();
    if (breed.indicator())
        breed.showTag(offers.breedingSale);
    if (offers.breedingSale)
        breed.setImage(offers.breedingSaleImage);
}

// While the breeding menu is up. Testers get their buttons in place of help and retry.
void breeding_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    if (host.build.testBreedButtons) {
        SlotChain chain(bar, {"btn_help", "btn_breed", "btn_retry"});
        if (!bar["btn_help"].look().handler.empty())
            chain.remove("btn_help");
        chain.remove("btn_retry");
        showBreedingSale(bar, chain["btn_breed"]);
    } else {
        showBreedingSale(bar, bar["btn_breed"]);
        bar["btn_retry"].setEnabled(host.structures.offers().breedingRetry);
        bar.hide({"btn_breedtest", "btn_selectEgg"});
    }
    bar.pushOnce("breeding");
}

// An idle breeding structure. Its upgrade slot sells it where there is nothing to upgrade yet; the sell slot is
// hidden either way, so that a breeding structure is never sold from its bar.
void breeding_structure_oninit(ContextBar& bar)
{
    const Structure* structure = bar.selection().structure();
    showBreedingSale(bar, bar["btn_breed"]);

    std::string_view sellSlot = "btn_sell";
    if ((structure && structure->upgradeIsFree) || bar.lacksExtraFeatures()) {
        bar["btn_upgrade"].change({.image = "button_sell", .label = "CONTEXTBAR_SELL_LABEL", .handler = "sell_object"});
        bar["btn_sell"].hide();
        sellSlot = "btn_upgrade";
    }
    bar[sellSlot].setImage(bar.sellImage(ContextBar::Selling::Structure));
    bar[sellSlot].hide();
}

void breed_monsters(ContextBar& bar)
{
    bar.host().structures.breed();
}

void explainMissingParent(const ContextBar& bar)
{
    const Island& island = bar.island();
    if (island.is(IslandKind::Ruzedarar))
        bar.host().dialogs.notify("NOTIFICATION_BREEDING_MUST_HAVE_SHUGA");
    else if (island.is(IslandKind::Mythical))
        bar.host().dialogs.notify("NOTIFICATION_BREEDING_MUST_HAVE_CAT");
}

void open_breed_menu(ContextBar& bar)
{
    const Host& host = bar.host();
    const BreedingRules::Candidates candidates = host.monsters.breedingCandidates();
    if (!BreedingRules::AtLeastTwoBreedable(host, candidates))
        host.dialogs.notify("NOTIFICATION_BREEDING_ABOVE_LVL_4");
    else if (!BreedingRules::ValidRightSideExists(host, candidates) ||
             !BreedingRules::ValidLeftSideExists(host, candidates))
        explainMissingParent(bar);
    else
        bar.switchTo("BREED_MENU");
}

// --- Nursery ---

bool lacksMarket(const ContextBar& bar)
{
    return bar.lacksExtraFeatures() || bar.host().player.tutorial().disablesMarket;
}

bool lacksScratch(const ContextBar& bar)
{
    return lacksMarket(bar) || !bar.host().miniGames.status().scratchTickets;
}

// Without the scratch game the later buttons move one slot on; the scratch test shows only where the host allows it.
void fitScratchButtons(const ContextBar& bar, SlotChain& chain)
{
    if (lacksScratch(bar))
        chain.remove("btn_scratch");
    if (!bar.host().build.scratchTestButton)
        chain["btn_scratchTest"].hide();
}

// Scratch, upgrade and scratch test stand in this order.
void nursery_idle_oninit(ContextBar& bar)
{
    SlotChain chain(bar, {"btn_scratch", "btn_upgrade", "btn_scratchTest"});
    fitScratchButtons(bar, chain);

    if (lacksMarket(bar)) {
        bar["btn_getegg"].hide();
        chain["btn_upgrade"].hide();
    } else if (bar.island().id == amberIslandId) {
        bar["btn_getegg"].setImage("button_buy_vessel");
        bar["btn_getegg"].setLabel("CONTEXTBAR_BUY_VESSEL_LABEL");
    }
}

// Scratch and scratch test; the egg and move buttons stand before them, out of reach of the removal.
void nursery_idle_oninit_no_upgrade(ContextBar& bar)
{
    SlotChain chain(bar, {"btn_scratch", "btn_scratchTest"});
    fitScratchButtons(bar, chain);
    if (lacksMarket(bar))
        bar["btn_getegg"].hide();

    if (bar.island().is(IslandKind::MagicalNexus)) {
        bar["btn_getegg"].setImage("button_buy_orb");
        bar["btn_getegg"].setLabel("CONTEXTBAR_BUY_ORB_LABEL");
        bar["btn_move"].removeShifting();
    }
}

void nursery_occ_oninit(ContextBar& bar)
{
    if (bar.lacksExtraFeatures() || !bar.isPlacementAvailable("speed_up_video"))
        bar["btn_reduceTime"].disable();

    if (bar.island().is(IslandKind::MagicalNexus)) {
        if (bar.host().processes.isFinished(Process::Hatching))
            bar.hide({"btn_hatch", "btn_reduceTime"});
        bar["btn_move"].removeShifting();
    }
}

void buy_spore(ContextBar& bar)
{
    bar.host().screens.showStore(StoreCategory::Monsters);
}

} // namespace

void addBreeding(HandlerTable& handlers)
{
    handlers.add("breeding_oninit", breeding_oninit);
    handlers.add("breeding_structure_oninit", breeding_structure_oninit);
    // No tutorial test here, unlike the video gate.
    handlers.add("breeding_occupied_oninit", gateVideoByLevel);
    handlers.add("breed_monsters", breed_monsters);
    handlers.add("open_breed_menu", open_breed_menu);
    handlers.add("nursery_idle_oninit", nursery_idle_oninit);
    handlers.add("nursery_idle_oninit_no_upgrade", nursery_idle_oninit_no_upgrade);
    handlers.add("nursery_occ_oninit", nursery_occ_oninit);
    handlers.add("buy_spore", buy_spore);
}

} // namespace menus::bar
