#pragma once

// The context bar's handlers, a file for each topic. Each add function hands over that file's table.

#include "menus/host/Entities.h"
#include "menus/host/Monsters.h"
#include "menus/island/ContextBar.h"
#include "menus/toolkit/Placeholders.h"

#include <span>

namespace menus::bar {

void addCollectAll(HandlerTable&);
void addDefaultBar(HandlerTable&);
void addMonsterBars(HandlerTable&);
void addMonsterActions(HandlerTable&);
void addMonsterInfo(HandlerTable&);

// The two looks of a mute toggle.
inline constexpr ButtonLook muteLook{
    .image = "button_mute", .label = "CONTEXTBAR_MUTE_LABEL", .handler = "mute_object"};
inline constexpr ButtonLook unmuteLook{
    .image = "button_unmute", .label = "CONTEXTBAR_UNMUTE_LABEL", .handler = "unmute_object"};
// The same on a tribal island, where the chief's toggle sits in a feed button's slot.
inline constexpr ButtonLook tribalMuteLook{
    .image = "button_mute", .label = "CONTEXTBAR_MUTE_LABEL", .handler = "tribal_mute_object"};
inline constexpr ButtonLook tribalUnmuteLook{
    .image = "button_unmute", .label = "CONTEXTBAR_UNMUTE_LABEL", .handler = "tribal_unmute_object"};

// Whether the selection is a soul-linked monster; if so, asks first to remove the link, under the given confirmation's
// id. The bar goes on with the action once the host reports the link gone.
bool asksToUnlink(ContextBar&, std::string_view confirmation);

// The mega form's sale tag, and the mega button's look: locked with its explanation, or what a tap does.
enum class MegaLock { Monster, Underling, None }; // whose bar explains that the mega form is not open yet
void showMegaTag(ContextBar&, const UserMonster*);
void setMegaButton(ContextBar&, const UserMonster&, MegaLock);
// With nothing selected (the monster was sold while its panel showed), no tag may offer a sale for it.
void hideSaleTags(ContextBar&);
// Refreshes the monster's HUD and hands over the selected monster; with none, hides the sale tags first.
const UserMonster* refreshMonsterHud(ContextBar&);

// The text of a localisation key, its placeholders replaced.
std::string translate(const ContextBar&, std::string_view key, std::initializer_list<Placeholder> = {});

void addHelp(HandlerTable&);
void addIslandBars(HandlerTable&);
void addMapButtons(HandlerTable&);
void addMenus(HandlerTable&);
void addMiniGames(HandlerTable&);
void addVisits(HandlerTable&);
void addEditModes(HandlerTable&);
void addStoredObjects(HandlerTable&);
void addFuzer(HandlerTable&);
void addStructureBars(HandlerTable&);
void addBreeding(HandlerTable&);

// A row of a table of handlers that differ only in their row: each name runs the function with its own row. The rows
// must outlive the table.
template<class Row>
void addRows(HandlerTable& handlers, std::span<const Row> rows, void (*function)(ContextBar&, const Row&))
{
    for (const Row& row : rows) {
        handlers.insert(row.handler, [&row, function](ElementScript& script, Runtime&, Arguments) {
            function(static_cast<ContextBar&>(script), row);
            return Value();
        });
    }
}

void addSpeedUps(HandlerTable&);
void addRunningProcesses(HandlerTable&);
void addLateStructures(HandlerTable&);
void addTestActions(HandlerTable&);
void addBattleIsland(HandlerTable&);

// A structure whose upgrade is free does without its upgrade button.
void hideFreeUpgrade(ContextBar&);
// The video speed-up gate without the tutorial's test.
void gateVideoByLevel(ContextBar&);

// The collect-all button's size at rest, as a factor of its "ButtonScale".
inline constexpr double collectAllRestSize = 0.5;

void resetCollectAll(ContextBar&);
// Shows the button in the state that the host's answers ask for.
void showCollectAll(ContextBar&);
void tickCollectAll(ContextBar&, double seconds);

// Keeps the current context's buttons in step with the game.
void tickContext(ContextBar&, double seconds);

// Steps that the island's bars share.
void hideMailIndicatorUnlessNewMail(ContextBar&);
// The tutorial's gates: it may lock the market and disable the mailbox.
void gateMarketAndMailbox(ContextBar&);
void showThemeEventTag(ContextBar&);

void subscribeToMessages(ContextBar&);
// The illustrated help that a breeding structure, a synthesizer or an attuner fetches as a placement; "" for others.
std::string_view helpPlacementOf(EntityKind);

} // namespace menus::bar
