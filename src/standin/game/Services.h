/*
 * Declares how a Backend becomes a menus::Host: one function gives the whole Host and calls the
 * others, which each give a single service. They return the abstract menus types, so a caller
 * needs no knowledge of the classes that implement them.
 */
#pragma once

// The stand-in's side of each interface that the engine does not serve. Each function adds its service to the backend;
// the classes are private to the files in services/.

#include "menus/host/Host.h"

namespace standin {

// A forward declaration is enough while the functions only take a reference; a source file that
// uses the backend's members includes Backend.h itself.
class Backend;

// Calls the functions below, leaving out the optional services whose flag in the world is off.
menus::Host serveAll(Backend&);

menus::Analytics& serveAnalytics(Backend&);
menus::Audio& serveAudio(Backend&);
menus::BattleIsland& serveBattleIsland(Backend&);
menus::Battles& serveBattles(Backend&);
menus::Book& serveBook(Backend&);
menus::Buffs& serveBuffs(Backend&);
menus::Calendar& serveCalendar(Backend&);
menus::Camera& serveCamera(Backend&);
menus::Clock& serveClock(Backend&);
menus::CollectAll& serveCollectAll(Backend&);
menus::Cutscenes& serveCutscenes(Backend&);
menus::Editing& serveEditing(Backend&);
menus::Device& serveDevice(Backend&);
menus::Costumes& serveCostumes(Backend&);
menus::Entities& serveEntities(Backend&);
menus::EyeController& serveEyeController(Backend&);
// Optional in the Host, but still returned by reference: the choice lies with serveAll, which
// takes the address or puts null in its place.
menus::FanfareBackgrounds& serveFanfareBackgrounds(Backend&);
menus::Fanfares& serveFanfares(Backend&);
menus::Hud& serveHud(Backend&);
menus::InfoPanels& serveInfoPanels(Backend&);
menus::Islands& serveIslands(Backend&);
menus::MiniGames& serveMiniGames(Backend&);
menus::Monsters& serveMonsters(Backend&);
menus::Particles& serveParticles(Backend&);
menus::PlacementCheck& servePlacementCheck(Backend&);
menus::PlacementNewsFlashes& servePlacementNewsFlashes(Backend&);
menus::Placements& servePlacements(Backend&);
menus::Player& servePlayer(Backend&);
menus::Processes& serveProcesses(Backend&);
menus::Quests& serveQuests(Backend&);
menus::Random& serveRandom(Backend&);
menus::Screens& serveScreens(Backend&);
menus::Selection& serveSelection(Backend&);
menus::Settings& serveSettings(Backend&);
menus::Social& serveSocial(Backend&);
menus::Store& serveStore(Backend&);
menus::Structures& serveStructures(Backend&);
menus::ScriptMemory& serveScriptMemory(Backend&);
menus::ShardExchange& serveShardExchange(Backend&);
menus::SupportFaq& serveSupportFaq(Backend&);
// Has a flag of its own, apart from that of SupportFaq, so a Host can have either one without the
// other.
menus::SupportFaqSections& serveSupportFaqSections(Backend&);
menus::Themes& serveThemes(Backend&);
menus::ThemePlacementIds& serveThemePlacementIds(Backend&);
menus::Visits& serveVisits(Backend&);
menus::WorldMap& serveWorldMap(Backend&);

} // namespace standin
