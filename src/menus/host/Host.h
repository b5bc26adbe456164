#pragma once

namespace menus {

struct BuildFlags;
struct Metrics;

class Analytics;
class Audio;
class Buffs;
class Bus;
class Camera;
class Clock;
class CollectAll;
class Components;
class Contexts;
class Costumes;
class Cutscenes;
class Device;
class Dialogs;
class Entities;
class EyeController;
class Islands;
class Log;
class Monsters;
class Particles;
class PlacementCheck;
class Placements;
class Player;
class Popups;
class Processes;
class Random;
class Scheduler;
class Selection;
class Settings;
class Shaders;
class ShardExchange;
class Social;
class Structures;
class SupportFaq;
class Text;
class Themes;
class Tree;
class WorldMap;

// Everything that the game client provides, one interface for each concern. Include a concern's own header to use it.
struct Host {
    // The menu system.
    Tree& tree;
    Components& components;
    Popups& popups;
    Dialogs& dialogs;
    Bus& bus;
    Scheduler& scheduler;
    Contexts& contexts;

    // The platform.
    const Metrics& metrics;
    const BuildFlags& build;
    Analytics& analytics;
    Audio& audio;
    Clock& clock;
    Device& device;
    Log& log;
    Particles& particles;
    Random& random;
    Settings& settings;
    Shaders& shaders;
    Text& text;

    // The game, in alphabetical order.
    Buffs& buffs;
    Camera& camera;
    CollectAll& collectAll;
    Costumes& costumes;
    Cutscenes& cutscenes;
    Entities& entities;
    EyeController& eyeController;
    Islands& islands;
    Monsters& monsters;
    Placements& placements;
    Player& player;
    Processes& processes;
    Selection& selection;
    Social& social;
    Structures& structures;
    Themes& themes;
    WorldMap& worldMap;

    // Null where the platform or the build lacks them.
    PlacementCheck* placementCheck = nullptr;
    ShardExchange* shardExchange = nullptr;
    SupportFaq* supportFaq = nullptr;
};

} // namespace menus
