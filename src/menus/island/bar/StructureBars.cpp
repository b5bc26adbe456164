// The bars of the plainer structures and objects: torch, recording studio, castle, bakery, mine, happiness tree,
// decorations, obstacles and buildings under construction.

#include "menus/host/BuildFlags.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Screens.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// Shared by the oninit handlers of this group whose object can be sold.
void setStructureSellImage(ContextBar& bar)
{
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));
}

// Of happiness trees, decorations, plain structures, and stored decorations.
void sellable_structure_oninit(ContextBar& bar)
{
    setStructureSellImage(bar);
}

// --- Torch ---

constexpr ButtonLook flaggedTorch{.image = "button_light_torch_highlight",
                                  .label = "CONTEXTBAR_UNFLAG_LABEL",
                                  .handler = "unflag_light_island_torch"};
// The two looks form a toggle: each carries the handler that leads to the other, so changing the
// look also changes what the next press does.
constexpr ButtonLook unflaggedTorch{
    .image = "button_light_torch_unhighlight", .label = "CONTEXTBAR_FLAG_LABEL", .handler = "flag_light_island_torch"};

void torch_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    // The button is meant for test builds and is hidden in all others.
    if (!host.build.qa)
        bar["btn_qa_unlight"].hide();
    setStructureSellImage(bar);
    if (host.structures.offers().hasMaxTorches)
        bar["btn_buy_another"].hide();
    // Only the flagged state is set here, so the bar itself has to start with the unflagged look.
    if (bar.island().torchFlagged)
        bar["btn_flag"].change(flaggedTorch);
}

// The island's flag asks friends to light its torches.
void flag_light_island_torch(ContextBar& bar)
{
    const Host& host = bar.host();
    // Until the flag has been used, a press brings up the tutorial notice and returns, with the
    // flag unset and the button unchanged.
    if (!host.structures.offers().torchFlagUsed) {
        host.dialogs.notify("FLAG_TORCH_TUTORIAL", "FLAG_TORCH_TUTORIAL");
        return;
    }
    host.structures.setTorchFlag(true);
    // The look is changed by hand because torch_oninit, which would read it from the island, does
    // not run again here.
    bar["btn_flag"].change(flaggedTorch);
}

void unflag_light_island_torch(ContextBar& bar)
{
    // Taking the flag down needs no tutorial check, so it takes effect at once.
    bar.host().structures.setTorchFlag(false);
    bar["btn_flag"].change(unflaggedTorch);
}

void light_torch(ContextBar& bar)
{
    bar.host().structures.lightTorch();
}

void permalight_torch(ContextBar& bar)
{
    bar.host().structures.lightTorchForGood();
}

void unlight_torch(ContextBar& bar)
{
    bar.host().structures.unlightTorch();
}

void buy_another_torch(ContextBar& bar)
{
    bar.host().structures.buyAnotherTorch();
}

// --- Recording studio ---

void recording_studio_oninit(ContextBar& bar)
{
    // Without a microphone nothing can be recorded, so the way to the list of monsters is closed.
    if (!bar.host().device.info().microphone)
        bar["btn_list"].hide();
    setStructureSellImage(bar);
}

void recording_monster_select(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.openWithReturn("STUDIO_SELECT");
}

void recording_options_oninit(ContextBar& bar)
{
    bar.pushOnce("recording_monster_list");
}

void clear_island_recording(ContextBar& bar)
{
    // Only asks for confirmation. No recording is deleted by this handler.
    bar.pushOnce("delete_recordings_confirmation");
}

void show_compose(ContextBar& bar)
{
    bar.host().screens.showComposer();
}

// --- Castle ---

void hideMiniGamesOfNewPlayers(ContextBar& bar)
{
    if (bar.lacksExtraFeatures())
        bar.hide({"btn_scratch", "btn_play"});
}

// Fits the bar to the castle's state. Upgrade and sound are two separate abilities, and the four
// combinations of them decide which of the two buttons remain.
void castle_oninit(ContextBar& bar)
{
    const Structure* castle = bar.selection().structure();
    // The kind is checked as well as the pointer, since the selection may hold some other
    // structure by the time this runs.
    if (!castle || bar.selection().kind() != EntityKind::Castle) {
        // Leaves for the default bar and returns, so none of the steps below edits buttons on
        // behalf of a castle that isn't there.
        bar.contexts().switchNow(bar.contexts().defaultContext());
        return;
    }

    bar.selection().refreshStructureHud();
    hideMiniGamesOfNewPlayers(bar);
    if (bar.lacksExtraFeatures())
        bar["btn_upgrade"].hide();
    // Covers a castle without sound whether or not it can be upgraded, so the branches below deal
    // with the upgrade slot and need not hide this button for it again.
    if (!castle->canMute)
        bar["btn_mute"].hide();

    // With nothing to upgrade, the upgrade slot toggles the sound.
    if (castle->upgradeIsFree && castle->canMute) {
        // The separate mute button would now be a second toggle for the same sound. A castle with
        // an upgrade to pay for and with sound skips both branches and keeps both buttons.
        bar["btn_mute"].hide();
        // The look shows what a press will do and not the present state, so a muted castle gets
        // the unmute look.
        bar["btn_upgrade"].change(castle->muted ? unmuteLook : muteLook);
    } else if (castle->upgradeIsFree) {
        // Neither an upgrade nor a sound to toggle is left, so both buttons end up hidden.
        bar["btn_upgrade"].hide();
    }
}

void castle_no_upgrade_oninit(ContextBar& bar)
{
    bar.selection().refreshStructureHud();
    hideMiniGamesOfNewPlayers(bar);
    if (bar.island().id == goldIslandId)
        bar["btn_play"].hide();
    // With nothing selected the button stays, unlike in upgrading_castle_oninit, where a missing
    // castle hides it.
    if (const Structure* castle = bar.selection().structure(); castle && !castle->canMute)
        bar["btn_mute"].hide();
}

void upgrade_castle(ContextBar& bar)
{
    const Host& host = bar.host();
    const Structure* castle = bar.selection().structure();
    // The warning takes the place of the upgrade: this branch opens the question and starts
    // nothing. With no castle at all the call goes on to upgrade().
    if (castle && castle->upgradeNeedsWarning)
        host.dialogs.confirm({.id = "CASTLE_UPGRADE_PERFORMANCE", .text = "CASTLE_UPGRADE_PERFORMANCE_WARNING"});
    else
        bar.selection().upgrade();
}

void upgrade_object(ContextBar& bar)
{
    bar.selection().upgrade();
}

// --- Bakery ---

void bakery_oninit(ContextBar& bar)
{
    // Both ways to bake are hidden together, because either one would get round the tutorial's
    // ban.
    if (bar.host().player.tutorial().disablesBaking)
        bar.hide({"btn_bake", "btn_rebake"});
}

void close_bakery(ContextBar& bar)
{
    bar.closeTopPopup();
    const Structure* bakery = bar.selection().structure();
    // A missing bakery counts as one that can't be upgraded, so the bar without the upgrade button
    // is the fallback.
    bar.switchTo(bakery && bakery->canUpgrade ? "BAKERY_IDLE" : "BAKERY_IDLE_NO_UPGRADE");
}

// --- Mine ---

void mine_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    const Structure* mine = bar.selection().structure();
    setStructureSellImage(bar);
    // Hiding comes before locking: a mine with nothing to pay for, or a player below the feature
    // level, sees no button, whether the upgrade is premium or not. With no mine selected, only
    // the level counts.
    if ((mine && mine->upgradeIsFree) || bar.isBelowFeatureLevel()) {
        bar["btn_upgrade"].hide();
    } else if (mine && mine->upgradeIsPremium && !host.player.profile().premium) {
        // The button stays in sight, and a press runs the named handler, which explains the
        // premium upgrade instead of starting it.
        bar["btn_upgrade"].lock("premium_content_upgrade_popup");
        bar["btn_upgrade"].indicator()["Text"].setVisible(false);
    }
}

void premium_content_upgrade_popup(ContextBar& bar)
{
    const Host& host = bar.host();
    const Structure* structure = bar.selection().structure();
    // The structure holds a translation key and not a name, so it is translated before it goes
    // into the message. With nothing selected the name is left empty.
    const std::string upgrade = structure ? host.text.translate(structure->upgradeNameKey) : "";
    host.dialogs.notify(translate(bar, "NOTIFICATION_PREMIUM_CONTENT", {{"%ITEM_NAME%", upgrade}}));
}

// --- Other objects ---

void show_happytree_info(ContextBar& bar)
{
    bar.openWithReturn("HAPPY_TREE_INFO");
}

void sellable_decoration_oninit(ContextBar& bar)
{
    setStructureSellImage(bar);
    // A decoration with a price of 0 can't be bought again from here. With nothing selected the
    // button stays.
    if (const Structure* decoration = bar.selection().structure(); decoration && decoration->price == 0)
        bar["btn_buy_another"].hide();
}

void buy_another(ContextBar& bar)
{
    bar.selection().buyAnother();
}

// For testers.
void buy_another_monster(ContextBar& bar)
{
    // The check is made on the press itself, so the handler does nothing outside test builds
    // whichever bar calls it.
    if (bar.host().build.qa)
        bar.selection().buyAnother();
}

// Above 0, this is the level to name to the player; 0 means that no level stands in the way, and
// is also the answer when nothing is selected.
int levelToClear(const ContextBar& bar)
{
    const Structure* obstacle = bar.selection().structure();
    return obstacle ? obstacle->levelToClear : 0;
}

void destructable_oninit(ContextBar& bar)
{
    // These are the same two conditions that remove_object tests. Keep them in step, or a locked
    // button would clear the obstacle or an open one would only bring a notice.
    if (levelToClear(bar) > 0 || bar.host().player.tutorial().disablesExtraFeatures)
        bar["btn_remove"].lock();
}

void remove_object(ContextBar& bar)
{
    const Host& host = bar.host();
    // The tutorial goes first, so during it an obstacle with a levelToClear of 7 still gets the
    // tutorial's message. Afterwards the notice names level 7, and with 0 the obstacle is cleared.
    if (host.player.tutorial().disablesExtraFeatures)
        host.dialogs.notify(translate(bar, "TUTORIAL_LOCKED_FEATURE"));
    else if (const int level = levelToClear(bar); level > 0)
        host.dialogs.notify(translate(bar, "NOTIFICATION_REQUIRES_LEVEL", {{"XXX", level}}));
    else
        bar.selection().clearObstacle();
}

void admin_destroy_object(ContextBar& bar)
{
    // The object is destroyed with no confirmation asked here.
    bar.closeTopPopup();
    bar.selection().destroy();
}

void building_obj_oninit(ContextBar& bar)
{
    // Runs another handler through its registered name, so a change to that name has to be made
    // here too.
    bar.self().run("hide_video_oninit");
    const Structure* building = bar.selection().structure();
    if (building && !building->canMute)
        bar["btn_mute"].hide();
    // Must stay the last edit. removeShifting moves the later buttons up into their predecessors'
    // slots, so after it an id such as btn_mute could refer to a different button or to none.
    if (building && !building->canMove)
        bar["btn_move"].removeShifting();
}

} // namespace

// One function serves both sellable_structure_oninit and happy_tree_oninit, so anything added to
// it for one bar appears in the other.
void addStructureBars(HandlerTable& handlers)
{
    handlers.add("sellable_structure_oninit", sellable_structure_oninit);
    handlers.add("happy_tree_oninit", sellable_structure_oninit);
    handlers.add("torch_oninit", torch_oninit);
    handlers.add("flag_light_island_torch", flag_light_island_torch);
    handlers.add("unflag_light_island_torch", unflag_light_island_torch);
    handlers.add("light_torch", light_torch);
    handlers.add("permalight_torch", permalight_torch);
    handlers.add("unlight_torch", unlight_torch);
    handlers.add("buy_another_torch", buy_another_torch);
    handlers.add("recording_studio_oninit", recording_studio_oninit);
    handlers.add("recording_monster_select", recording_monster_select);
    handlers.add("recording_options_oninit", recording_options_oninit);
    handlers.add("clear_island_recording", clear_island_recording);
    handlers.add("show_compose", show_compose);
    handlers.add("castle_oninit", castle_oninit);
    handlers.add("castle_no_upgrade_oninit", castle_no_upgrade_oninit);
    handlers.add("upgrade_castle", upgrade_castle);
    handlers.add("upgrade_object", upgrade_object);
    handlers.add("bakery_oninit", bakery_oninit);
    handlers.add("close_bakery", close_bakery);
    handlers.add("mine_oninit", mine_oninit);
    handlers.add("premium_content_upgrade_popup", premium_content_upgrade_popup);
    handlers.add("show_happytree_info", show_happytree_info);
    handlers.add("sellable_decoration_oninit", sellable_decoration_oninit);
    handlers.add("buy_another", buy_another);
    handlers.add("buy_another_monster", buy_another_monster);
    handlers.add("destructable_oninit", destructable_oninit);
    handlers.add("remove_object", remove_object);
    handlers.add("admin_destroy_object", admin_destroy_object);
    handlers.add("building_obj_oninit", building_obj_oninit);
}

} // namespace menus::bar
