#pragma once

// The context bar's handlers, a file for each topic. Each add function hands over that file's table.

#include "menus/island/ContextBar.h"
#include "menus/toolkit/Placeholders.h"

namespace menus::bar {

void addCollectAll(HandlerTable&);
void addDefaultBar(HandlerTable&);
void addSpeedUps(HandlerTable&);
void addRunningProcesses(HandlerTable&);
void addLateStructures(HandlerTable&);
void addTestActions(HandlerTable&);
void addBattleIsland(HandlerTable&);

// A structure whose upgrade is free does without its upgrade button.
void hideFreeUpgrade(ContextBar&);
// The video speed-up gate without the tutorial's test.
void gateVideoByLevel(ContextBar&);

// The text of a localisation key, its placeholders replaced.
std::string translate(const ContextBar&, std::string_view key, std::initializer_list<Placeholder> = {});

// The collect-all button's size at rest, as a factor of its "ButtonScale".
inline constexpr double collectAllRestSize = 0.5;

void resetCollectAll(ContextBar&);
// Shows the button in the state that the host's answers ask for.
void showCollectAll(ContextBar&);
void tickCollectAll(ContextBar&, double seconds);

// Keeps the current context's buttons in step with the game.
void tickContext(ContextBar&, double seconds);

void subscribeToMessages(ContextBar&);

} // namespace menus::bar
