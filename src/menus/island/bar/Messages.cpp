// The host's messages to the bar: answers to its confirmations and help requests, and changes that its buttons follow.

#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/host/Placements.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/Topics.h"

#include <algorithm>
#include <utility>

namespace menus::bar {

namespace {

// --- Confirmations ---

void upgradeCastle(ContextBar& bar, std::string_view)
{
    // The confirmation goes unused; it is in the signature because followUps holds one type of
    // function for all rows.
    bar.selection().upgrade();
}

// The bake is requested before the selection is dropped and the bar leaves the bakery's context.
void rebake(ContextBar& bar, std::string_view)
{
    bar.host().structures.rebake();
    bar.selection().deselect();
    bar.switchTo("DEFAULT");
}

void unlink(ContextBar& bar, std::string_view confirmation)
{
    if (const UserMonster* monster = bar.selection().monster()) {
        // The request is noted before the removal is asked for, so gotMsgSoulLinkRemoved finds it
        // however soon the answer comes. The monster's id is kept with it because the selection
        // may change in between.
        bar.pendingUnlink = {.confirmation = std::string(confirmation), .monster = monster->id};
        bar.host().monsters.removeSoulLink(monster->id);
    }
}

// A row applies when both the bar's context and the confirmation match. The confirmation is passed
// on to onYes, which lets unlink serve four rows and still remember which action was waiting.
struct FollowUp {
    std::string_view context;
    std::string_view confirmation;
    void (*onYes)(ContextBar&, std::string_view confirmation);
};

// The host alone acts on every other answer.
constexpr FollowUp followUps[] = {
    {.context = "CASTLE", .confirmation = "CASTLE_UPGRADE_PERFORMANCE", .onYes = upgradeCastle},
    {.context = "BAKERY_IDLE", .confirmation = "REBAKERY_PURCHASE", .onYes = rebake},
    {.context = "BAKERY_IDLE_NO_UPGRADE", .confirmation = "REBAKERY_PURCHASE", .onYes = rebake},
    {.context = "MONSTER_INFO", .confirmation = "CONFIRM_SOUL_UNLINK_SELL", .onYes = unlink},
    {.context = "MONSTER", .confirmation = "CONFIRM_SOUL_UNLINK_TELEPORT", .onYes = unlink},
    {.context = "MONSTER", .confirmation = "CONFIRM_SOUL_UNLINK_TRANSPOSE", .onYes = unlink},
    {.context = "MOVE_VOLUME_MENU", .confirmation = "CONFIRM_SOUL_UNLINK_STORAGE", .onYes = unlink},
};

// A refusal ends here and starts no follow-up. Otherwise the first matching row wins:
// CONFIRM_SOUL_UNLINK_SELL answered in MONSTER_INFO runs unlink, while the same answer in MONSTER
// finds no row and does nothing.
void gotMsgConfirmationSubmission(ContextBar& bar, const msg::MsgConfirmationSubmission& answer)
{
    if (!answer.choice)
        return;

    for (const FollowUp& followUp : followUps) {
        if (bar.isIn(followUp.context) && followUp.confirmation == answer.messageID) {
            followUp.onYes(bar, followUp.confirmation);
            return;
        }
    }
}

// A linked monster's bar lacks its collect button, which belongs in front of the mute button.
void restoreCollectButton(ContextBar& bar)
{
    // The button is found by its picture, and it may show either the mute or the unmute look, so
    // both are tried. If neither is there, no collect button is inserted.
    std::string_view muteSlot = bar.contexts().findButtonByImage(muteLook.image);
    if (muteSlot.empty())
        muteSlot = bar.contexts().findButtonByImage(unmuteLook.image);
    if (!muteSlot.empty())
        bar[muteSlot].insert({.image = "button_collect",
                              .label = "CONTEXTBAR_COLLECT_LABEL",
                              .handler = "collect_currency",
                              .attachedTemplate = "template_collectinfo"});
}

// Resumes the action that had to wait for the link to go, while its monster is still the one selected.
void gotMsgSoulLinkRemoved(ContextBar& bar, const msg::MsgSoulLinkRemoved&)
{
    // Taking the request also clears it, so a second message cannot start the same action again.
    // It is cleared even when the checks below drop the action.
    const ContextBar::PendingUnlink unlinked = std::exchange(bar.pendingUnlink, {});
    const UserMonster* selected = bar.selection().monster();
    if (!selected || selected->id != unlinked.monster)
        return;

    // A view into the local copy, which lives until the end of the function, so it stays valid
    // even if a handler run below sets a new pendingUnlink.
    const std::string_view pending = unlinked.confirmation;
    if (pending == "CONFIRM_SOUL_UNLINK_SELL" && bar.isIn("MONSTER_INFO")) {
        bar.self().run("sell_object");
    } else if (pending == "CONFIRM_SOUL_UNLINK_STORAGE") {
        // Storage resumes in whatever context the bar is now. The other three actions also need
        // the bar to be in the context where they were confirmed.
        bar.self().run("storage_object");
    } else if (pending == "CONFIRM_SOUL_UNLINK_TELEPORT" && bar.isIn("MONSTER")) {
        bar.self().run("show_teleport_menu");
    } else if (pending == "CONFIRM_SOUL_UNLINK_TRANSPOSE" && bar.isIn("MONSTER")) {
        // The button goes back before the transpose menu opens, while the bar still shows the
        // MONSTER context that holds the mute button.
        restoreCollectButton(bar);
        bar.self().run("show_transpose_menu");
    }
}

// --- Placement help ---

struct HelpPlacement {
    EntityKind kind;
    std::string_view name;
};

// Kinds without a row have no placement help, and helpPlacementOf returns an empty name for them.
constexpr HelpPlacement helpPlacements[] = {
    {.kind = EntityKind::Breeding, .name = "help_breedingv2"},
    {.kind = EntityKind::Synthesizer, .name = "help_synthesizerv2"},
    {.kind = EntityKind::Attuner, .name = "help_attunerv2"},
};

// The empty check comes first so that a message with an empty placement name cannot match a
// selection that has no help at all.
bool isHelpOfSelection(const ContextBar& bar, std::string_view placement)
{
    const std::string_view help = helpPlacementOf(bar.selection().kind());
    return !help.empty() && help == placement;
}

// The answer may come after the player has selected something else. It is then ignored, and
// allowClick is not touched either.
void gotMsgPlacementInfo(ContextBar& bar, const msg::MsgPlacementInfo& placement)
{
    if (!isHelpOfSelection(bar, placement.name))
        return;

    bar.self().setInt("allowClick", 1);
    // The news flashes may be absent; then the answer only sets allowClick.
    if (PlacementNewsFlashes* newsFlashes = bar.host().placementNewsFlashes)
        newsFlashes->showNewsFlash(placement.name, 0);
}

// The in-game help stands in for a placement that could not be fetched.
template<class Failure>
void gotPlacementFailure(ContextBar& bar, const Failure& placement)
{
    // One template serves both failures, of the information and of the image, since it needs
    // nothing but the placement's name. Like the successful answer, a late failure for another
    // selection is ignored.
    if (!isHelpOfSelection(bar, placement.name))
        return;

    bar.self().setInt("allowClick", 1);
    // The breeding popup goes first so that it does not stay under the help. It is closed only
    // when it is on top, because closeTopPopup would otherwise take a different popup.
    if (bar.selection().kind() == EntityKind::Breeding && bar.isOnTop("breeding"))
        bar.closeTopPopup();
    bar.openWithReturn("STRUCTURE_HELP");
}

// --- Changes in the game ---

void gotMsgPermission(ContextBar& bar, const msg::MsgPermission& permission)
{
    // A refused permission, or one for anything but the friends, leaves the bar as it is.
    if (permission.name == "FRIENDS" && permission.allowed)
        bar.switchTo("FRIENDS");
}

void gotMsgTutorialInitialized(ContextBar& bar, const msg::MsgTutorialInitialized&)
{
    // Covers a DEFAULT bar that is already up when the tutorial's state arrives. In other contexts
    // the message changes nothing.
    if (bar.isIn("DEFAULT") && bar.host().player.tutorial().disablesExtraFeatures)
        bar.hide({"btn_map", "btn_book", "btn_mail", "btn_friends"});
}

// The status of a monster that is not selected is ignored. The context is switched only between
// the two training contexts, and only when it disagrees with the status, so a repeated message
// does nothing.
void gotMsgMonsterTrainingStatusUpdated(ContextBar& bar, const msg::MsgMonsterTrainingStatusUpdated& status)
{
    const UserMonster* selected = bar.selection().monster();
    if (!selected || selected->id != status.monsterId)
        return;

    if (status.isTraining && bar.isIn("BATTLE_MONSTER"))
        bar.switchTo("BATTLE_MONSTER_TRAINING");
    else if (!status.isTraining && bar.isIn("BATTLE_MONSTER_TRAINING"))
        bar.switchTo("BATTLE_MONSTER");
}

// The message type is deduced from the function, so a handler cannot be paired with the wrong
// type. The lambda keeps a reference to the bar, which must therefore outlive the subscription.
template<class Subscribed>
void subscribe(ContextBar& bar, Name handler, void (*function)(ContextBar&, const Subscribed&))
{
    // The handler is in place before the subscription names it, so no message can arrive without
    // one.
    bar.self().setHandler(handler, [&bar, function](const Subscribed& message) { function(bar, message); });
    bar.self().subscribe(Subscribed::type, handler);
}

} // namespace

std::string_view helpPlacementOf(EntityKind kind)
{
    // For example, EntityKind::Attuner gives help_attunerv2. The returned view points into the
    // constant table and stays valid for the whole run.
    const auto* found = std::find_if(std::begin(helpPlacements), std::end(helpPlacements),
                                     [&](const HelpPlacement& help) { return help.kind == kind; });
    return found != std::end(helpPlacements) ? found->name : std::string_view();
}

// The handler names have to differ from one another, since all of them are set on the same
// element.
void subscribeToMessages(ContextBar& bar)
{
    subscribe(bar, "gotMsgPlacementInfo", gotMsgPlacementInfo);
    subscribe(bar, "gotMsgPlacementInfoFail", gotPlacementFailure<msg::MsgPlacementInfoFail>);
    subscribe(bar, "gotMsgPlacementImageFail", gotPlacementFailure<msg::MsgPlacementImageFail>);
    subscribe(bar, "gotMsgConfirmationSubmission", gotMsgConfirmationSubmission);
    subscribe(bar, "gotMsgMonsterTrainingStatusUpdated", gotMsgMonsterTrainingStatusUpdated);
    subscribe(bar, "gotMsgPermission", gotMsgPermission);
    subscribe(bar, "gotMsgTutorialInitialized", gotMsgTutorialInitialized);
    subscribe(bar, "gotMsgSoulLinkRemoved", gotMsgSoulLinkRemoved);
}

} // namespace menus::bar
