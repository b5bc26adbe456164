#include "standin/game/Services.h"

#include "standin/game/Backend.h"

namespace standin {

// The Host refers to services that the backend holds, so the backend has to outlive it.
Host serveAll(Backend& backend)
{
    Engine& engine = backend.engine;
    // The offers flags are read during this call alone, so changing one later neither adds nor
    // removes a service in a Host already returned.
    const World& world = backend.world;
    // Designated initializers must follow the order in which Host declares its members, and they
    // are evaluated in that order, so a new service goes in at its member's place. The optional
    // services at the end are pointers: a flag that is off leaves null and its serve function
    // uncalled. With the world's defaults, supportFaq, supportFaqSections and themePlacementIds
    // are null and the other four are set.
    return {
        .tree = engine.tree,
        .components = engine.components,
        .popups = engine.popups,
        .dialogs = engine.dialogs,
        .bus = engine.layerBus,
        .scheduler = engine.scheduler,
        .contexts = engine.contexts,

        .metrics = world.metrics,
        .build = world.build,
        .analytics = serveAnalytics(backend),
        .audio = serveAudio(backend),
        .clock = serveClock(backend),
        .device = serveDevice(backend),
        .log = engine.trace,
        .particles = serveParticles(backend),
        .random = serveRandom(backend),
        .memory = serveScriptMemory(backend),
        .settings = serveSettings(backend),
        .shaders = engine.shaders,
        .text = engine.text,

        .battleIsland = serveBattleIsland(backend),
        .battles = serveBattles(backend),
        .book = serveBook(backend),
        .buffs = serveBuffs(backend),
        .calendar = serveCalendar(backend),
        .camera = serveCamera(backend),
        .collectAll = serveCollectAll(backend),
        .costumes = serveCostumes(backend),
        .cutscenes = serveCutscenes(backend),
        .editing = serveEditing(backend),
        .entities = serveEntities(backend),
        .eyeController = serveEyeController(backend),
        .fanfares = serveFanfares(backend),
        .hud = serveHud(backend),
        .infoPanels = serveInfoPanels(backend),
        .islands = serveIslands(backend),
        .miniGames = serveMiniGames(backend),
        .monsters = serveMonsters(backend),
        .placements = servePlacements(backend),
        .player = servePlayer(backend),
        .processes = serveProcesses(backend),
        .quests = serveQuests(backend),
        .screens = serveScreens(backend),
        .selection = serveSelection(backend),
        .social = serveSocial(backend),
        .store = serveStore(backend),
        .structures = serveStructures(backend),
        .themes = serveThemes(backend),
        .visits = serveVisits(backend),
        .worldMap = serveWorldMap(backend),

        .fanfareBackgrounds = world.offersFanfareBackgrounds ? &serveFanfareBackgrounds(backend) : nullptr,
        .placementCheck = world.offersPlacementCheck ? &servePlacementCheck(backend) : nullptr,
        .shardExchange = world.offersShardExchange ? &serveShardExchange(backend) : nullptr,
        .supportFaq = world.offersSupportFaq ? &serveSupportFaq(backend) : nullptr,
        .supportFaqSections = world.offersSupportFaqSections ? &serveSupportFaqSections(backend) : nullptr,
        .themePlacementIds = world.offersThemePlacementIds ? &serveThemePlacementIds(backend) : nullptr,
        .placementNewsFlashes = world.offersPlacementNewsFlashes ? &servePlacementNewsFlashes(backend) : nullptr,
    };
}

} // namespace standin
