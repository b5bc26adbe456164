/*
 * Gathers the client's services into one aggregate that can be handed on as a whole. Forward
 * declarations are enough for its references and pointers, so including this header pulls in none
 * of the services' own headers. Host owns nothing: a copy reaches the same services, and they must
 * outlive it. The references are bound when a Host is created and cannot be rebound, whereas the
 * pointers at the end may stay null.
 */
#pragma once

namespace menus {

struct BuildFlags;
struct Metrics;

class Analytics;
class Audio;
class BattleIsland;
class Battles;
class Book;
class Buffs;
class Calendar;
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
class Editing;
class Entities;
class EyeController;
class FanfareBackgrounds;
class Fanfares;
class Hud;
class InfoPanels;
class Islands;
class Log;
class MiniGames;
class Monsters;
class Particles;
class PlacementCheck;
class PlacementNewsFlashes;
class Placements;
class Player;
class Popups;
class Processes;
class Quests;
class Random;
class Scheduler;
class Screens;
class ScriptMemory;
class Selection;
class Settings;
class Shaders;
class ShardExchange;
class Social;
class Store;
class Structures;
class SupportFaq;
class SupportFaqSections;
class Text;
class Themes;
class ThemePlacementIds;
class Tree;
class Visits;
class WorldMap;

// Everything that the game client provides, one interface for each concern. Include a concern's own header to use it.
struct Host {
    // The menu system.
    Tree& tree;
    // The order of the members matters to whoever creates a Host: a positional initialiser list
    // binds them in this order, and designated initialisers must follow it too.
    Components& components;
    Popups& popups;
    Dialogs& dialogs;
    Bus& bus;
    Scheduler& scheduler;
    Contexts& contexts;

    // The platform.
    const Metrics& metrics;
    // Const, like the metrics: code that holds a Host can read the flags but not change them
    // through it.
    const BuildFlags& build;
    Analytics& analytics;
    Audio& audio;
    Clock& clock;
    Device& device;
    Log& log;
    Particles& particles;
    Random& random;
    ScriptMemory& memory;
    Settings& settings;
    Shaders& shaders;
    Text& text;

    // The game, in alphabetical order.
    BattleIsland& battleIsland;
    Battles& battles;
    Book& book;
    Buffs& buffs;
    Calendar& calendar;
    Camera& camera;
    CollectAll& collectAll;
    Costumes& costumes;
    Cutscenes& cutscenes;
    Editing& editing;
    Entities& entities;
    EyeController& eyeController;
    Fanfares& fanfares;
    Hud& hud;
    InfoPanels& infoPanels;
    Islands& islands;
    MiniGames& miniGames;
    Monsters& monsters;
    Placements& placements;
    Player& player;
    Processes& processes;
    Quests& quests;
    Screens& screens;
    Selection& selection;
    Social& social;
    Store& store;
    Structures& structures;
    Themes& themes;
    Visits& visits;
    WorldMap& worldMap;

    // Null where the platform or the build lacks them.
    FanfareBackgrounds* fanfareBackgrounds = nullptr;
    // Test such a pointer before each use. The null default lets an initialiser leave it out,
    // which the reference members above do not allow.
    PlacementCheck* placementCheck = nullptr;
    ShardExchange* shardExchange = nullptr;
    SupportFaq* supportFaq = nullptr;
    SupportFaqSections* supportFaqSections = nullptr;
    ThemePlacementIds* themePlacementIds = nullptr;
    PlacementNewsFlashes* placementNewsFlashes = nullptr;
};

} // namespace menus
