#pragma once

// The stand-in's side of each interface that the engine does not serve. Each function adds its service to the backend;
// the classes are private to the files in services/.

#include "menus/host/Host.h"

namespace standin {

class Backend;

menus::Host serveAll(Backend&);

menus::Analytics& serveAnalytics(Backend&);
menus::Audio& serveAudio(Backend&);
menus::Buffs& serveBuffs(Backend&);
menus::Camera& serveCamera(Backend&);
menus::Clock& serveClock(Backend&);
menus::CollectAll& serveCollectAll(Backend&);
menus::Cutscenes& serveCutscenes(Backend&);
menus::Device& serveDevice(Backend&);
menus::Costumes& serveCostumes(Backend&);
menus::Entities& serveEntities(Backend&);
menus::EyeController& serveEyeController(Backend&);
menus::Islands& serveIslands(Backend&);
menus::Monsters& serveMonsters(Backend&);
menus::Particles& serveParticles(Backend&);
menus::PlacementCheck& servePlacementCheck(Backend&);
menus::Placements& servePlacements(Backend&);
menus::Player& servePlayer(Backend&);
menus::Processes& serveProcesses(Backend&);
menus::Random& serveRandom(Backend&);
menus::Selection& serveSelection(Backend&);
menus::Settings& serveSettings(Backend&);
menus::Social& serveSocial(Backend&);
menus::Structures& serveStructures(Backend&);
menus::ShardExchange& serveShardExchange(Backend&);
menus::SupportFaq& serveSupportFaq(Backend&);
menus::Themes& serveThemes(Backend&);
menus::WorldMap& serveWorldMap(Backend&);

} // namespace standin
