/*
 * Sets the map screen up and drives it each frame. onInit fills a registry with named transitions,
 * whose callbacks write to the layout's elements, and connects the island lists, the exit hole,
 * the music and the pins. onPostInit then measures the layout, chooses the normal or the mirror
 * map from the opening island, fills pins and lists, and focuses that island. onTick advances the
 * registry first, then the music and the seasonal card. Other steps reach a transition through its
 * id in the registry, so ids have to match wherever they are spelled out.
 */
#include "menus/map/MapBase.h"

#include "menus/gamedata/IslandMapData.h"
#include "menus/host/Audio.h"
#include "menus/host/Islands.h"
#include "menus/host/Screens.h"
#include "menus/host/Visits.h"
#include "menus/host/WorldMap.h"
#include "menus/map/MapIslandList.h"
#include "menus/map/MapTexts.h"
#include "menus/script/Task.h"
#include "menus/toolkit/BGHole.h"
#include "menus/toolkit/Coroutines.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/OffsetTransition.h"
#include "menus/toolkit/Swiper.h"
#include "menus/toolkit/TweenerPingPong.h"

namespace menus {

namespace {

constexpr double slideSeconds = 0.67;
constexpr double nodeRadius = 64;
constexpr double focusHeight = 0.35; // of the screen
constexpr double listRoom = 420;     // times the map scale
// Times the map scale, like the shown position below: at a scale of 1 a list travels 430 - 24 =
// 406 units.
constexpr double listHidden = -430;
constexpr double listShown = -24;
constexpr double optionsLift = 110;
constexpr double seasonalCardX = 30;
constexpr double friendRequirementsOffset = 90;
constexpr double pulseLow = 0.6; // of the HUD scale
constexpr double pulseHigh = 0.75;
constexpr double openingSettle = 0.1; // seconds before the opening focus is let go

const char* listName(bool mirror)
{
    return mirror ? "MirrorIslandList" : "IslandList";
}

const char* listSlideId(bool mirror)
{
    return mirror ? "MirrorIslandListOffsetTransition" : "IslandListOffsetTransition";
}

// What a fade that starts at 0 does at once.
FadeTransition& addFade(TimerRegistry& registry, std::string_view id, FadeTransition fade)
{
    FadeTransition& added = registry.add(id, std::move(fade));
    // Called on the fade that the registry holds, because the argument has been moved from by now.
    added.SetAlpha(0);
    return added;
}

FadeTransition spriteFade(Element sprite, double duration, double maxFade = 1)
{
    FadeTransition fade{.duration = duration, .maxFade = maxFade};
    fade.onUpdate = [sprite](double alpha, FadeTransition&) { sprite.setAlpha(alpha); };
    return fade;
}

// Steps the hole's own tween.
struct HoleTicker {
    Element hole;
    // Looks the script up at each tick and does nothing without it, so the ticker can be
    // registered even when the hole is missing.
    void Tick(double seconds) const
    {
        if (BGHole* backdrop = hole.script<BGHole>())
            backdrop->Tick(seconds);
    }
};

// Focuses the opening island's node, waits a tenth of a second and lets the selection go at once,
// without telling the menu. The node's name is taken by value because the coroutine goes on after
// its caller has returned; the scene is held by reference and has to outlive the wait.
Task settleOpeningFocus(WorldMap& scene, IslandId island, std::string node)
{
    scene.focusOnNode(island, node, false, false);
    co_await Coroutines::WaitForSeconds(openingSettle);
    const NodeDeselect quietly{.instant = true, .notifyMenu = false};
    scene.deselectNode(quietly);
}

} // namespace

void MapBase::describe(HandlerTable& handlers)
{
    handlers.add("SelectIslandByNodeName", &MapBase::SelectIslandByNodeName);
    handlers.add("OnDoneFocus", &MapBase::OnDoneFocus);
    handlers.add("OnFirstMovement", &MapBase::OnFirstMovement);
    handlers.add("EnableMinimize", &MapBase::EnableMinimize);
    handlers.add("SelectPointOfInterest", &MapBase::SelectPointOfInterest);
    handlers.add("UnselectPointOfInterest", &MapBase::UnselectPointOfInterest);
    handlers.add("DeselectIsland", &MapBase::DeselectIsland);
    handlers.add("HideIslandInfo", &MapBase::HideIslandInfo);
    handlers.add("HideOptions", &MapBase::HideOptions);
    handlers.add("PreviousIsland", &MapBase::PreviousIsland);
    handlers.add("NextIsland", &MapBase::NextIsland);
    handlers.add("HoleTest", &MapBase::HoleTest);
    handlers.add("ToggleMinimize", &MapBase::ToggleMinimize);
}

bool MapBase::isFriendMode() const
{
    return host().worldMap.isFriendMode();
}

// A composer island, the player's own or a friend's, is replaced by the one id that stands for it
// on the map. In friend mode without a visit the result is 0, so callers have to cope with an
// island that has no record.
IslandId MapBase::openingIsland() const
{
    const Host& host = this->host();
    IslandId island = 0;
    bool composer = false;
    if (isFriendMode()) {
        const VisitedIsland* visit = host.visits.current();
        island = visit ? visit->friendIsland : 0;
        composer = visit && visit->kind == IslandKind::Composer;
    } else {
        island = host.islands.current().id;
        composer = host.islands.current().is(IslandKind::Composer);
    }
    return composer ? composerIslandId : island;
}

MapIslandList* MapBase::listOf(bool mirror) const
{
    return self().find(listName(mirror)).script<MapIslandList>();
}

MapIslandList* MapBase::currentList() const
{
    return listOf(isMirrorMode);
}

Element MapBase::currentListElement() const
{
    return self().find(listName(isMirrorMode));
}

OffsetTransition* MapBase::listSlide(bool mirror) const
{
    return tickables.find<OffsetTransition>(listSlideId(mirror));
}

void MapBase::onInit()
{
    showingOptions = false;
    music.forgetSong();
    selectedIsland = 0;
    if (isFriendMode())
        host().audio.stopMidi();
    if (isFriendMode())
        self()["Main"]["IslandInfo"]["Requirements"].setFloat("yOffset", friendRequirementsOffset * metrics().mapScale);

    buildRegistry();
    islandInfoHidden = true;

    for (const bool mirror : {false, true}) {
        MapIslandList* list = listOf(mirror);
        if (!list)
            continue;
        // These callbacks hold a plain pointer to the map, so a list must not run them once the
        // map is gone.
        list->OnEntrySelected = [this](IslandId island) { selection.SelectIsland(island); };
        list->OnEntryDeselected = [this] { modes.dropNodeSelection(); };
        list->OnDirtyChanged = [this](bool dirty) {
            self()["OptionsPanel"]["SaveButton"]["NewNotification"]["Sprite"].setVisible(dirty);
        };
    }

    // The activate button's own handler, where layout data finds it.
    handle(self()["Main"]["ActivateButton"], "ActivateIsland", &MapBase::ActivateIsland);

    setUpExitHole();
    music.setUp();
    pins.CreatePulseFadeTransitions();
}

// Registers the map's transitions and gives most of them their hidden starting state. The
// callbacks keep element handles by value, since they run long after this method has returned. It
// has to run before onPostInit, which looks up the particle fade here and starts it on the mirror
// map.
void MapBase::buildRegistry()
{
    const Metrics& m = metrics();
    const double width = m.screenWidth;
    const double height = m.screenHeight;
    const double scale = m.mapScale;
    const Element main = self()["Main"];

    const Element title = main["IslandName"];
    // The layout's own offsets are the title's shown position, so they are read before SetOffset
    // below puts the title at its start. Start and end share this x, which makes the slide purely
    // vertical.
    const double titleX = title.getFloat("xOffset");
    OffsetTransition titleSlide{.startX = titleX,
                                .startY = -height / 2,
                                .endX = titleX,
                                .endY = title.getFloat("yOffset"),
                                .duration = slideSeconds};
    titleSlide.onUpdate = [title](double x, double y, OffsetTransition&) { title.setOffset({x, y}); };
    tickables.add("IslandNameOffsetTransition", std::move(titleSlide)).SetOffset(titleX, -height / 2);

    const Element activate = main["ActivateButton"];
    FadeTransition activateFade;
    activateFade.onUpdate = [activate](double alpha, FadeTransition&) { MapTexts::applyAlpha(activate, alpha); };
    activateFade.onDoneShow = [this](FadeTransition&) { host().worldMap.updateTutorialArrow(); };
    tickables.add("ActivateButtonFadeTransition", std::move(activateFade));
    // The ids are made from the button names, so "LeftButton" gets "LeftButtonFadeTransition".
    for (const char* arrow : {"LeftButton", "RightButton"}) {
        const Element button = main[arrow];
        FadeTransition fade;
        fade.onUpdate = [button](double alpha, FadeTransition&) { MapTexts::applyAlpha(button, alpha); };
        tickables.add(std::string(arrow) + "FadeTransition", std::move(fade));
    }

    FadeTransition infoFade{.duration = slideSeconds};
    infoFade.onUpdate = [this](double alpha, FadeTransition&) { selection.SetAlpha(alpha); };
    addFade(tickables, "IslandInfoFadeTransition", std::move(infoFade));

    const Element poiText = self()["PoiText"];
    FadeTransition textFade{.duration = 0.5};
    textFade.onUpdate = [poiText](double alpha, FadeTransition&) {
        poiText["Title"].setAlpha(alpha);
        poiText["Body"].setAlpha(alpha);
    };
    addFade(tickables, "PoiTextFadeTransition", std::move(textFade));
    addFade(tickables, "PoiBackdropFadeTransition", spriteFade(self()["PoiBackdrop"]["BG"], 0.5, 0.5));
    addFade(tickables, "SortingOverlayFadeTransition",
            spriteFade(self()["SortingOverlay"]["Sprite"], slideSeconds, 0.6));
    addFade(tickables, "OptionsOverlayFadeTransition",
            spriteFade(self()["OptionsOverlay"]["Sprite"], slideSeconds, 0.6));

    const Element options = self()["OptionsPanel"];
    // With a screen height of 768 and a map scale of 1 the panel starts at -384 - 110 = -494. Its
    // callback ignores x, so the layout's horizontal place stays.
    OffsetTransition optionsSlide{.startY = -height / 2 - optionsLift * scale, .duration = slideSeconds};
    optionsSlide.onUpdate = [options](double, double y, OffsetTransition&) { options.setFloat("yOffset", y); };
    tickables.add("OptionsPanelOffsetTransition", std::move(optionsSlide));

    // The cover answers "Show" and "Hide", and ends a show with its own "onDoneShow", which callers set.
    const Element cover = self()["MotionModeOverlay"];
    FadeTransition coverFade = spriteFade(cover["Sprite"], 0.335);
    coverFade.onDoneShow = [cover](FadeTransition&) { cover.run("onDoneShow"); };
    FadeTransition& coverAdded = addFade(tickables, "MotionModeOverlayFadeTransition", std::move(coverFade));
    // Both handlers refer to the fade inside the registry. That entry therefore has to stay at its
    // address while more transitions are added, and live as long as the handlers can be run. The
    // slide pointers given to the list scripts below rest on the same condition.
    cover.setHandler("Show", [&coverAdded] { coverAdded.Show(); });
    cover.setHandler("Hide", [&coverAdded] { coverAdded.Hide(); });

    const Element topHud = self()["TopHUD"];
    for (const bool mirror : {false, true}) {
        const Element list = self()[listName(mirror)];
        OffsetTransition slide{
            .startX = listHidden * scale, .endX = listShown * scale, .duration = slideSeconds, .ease = ease::linear};
        // Both lists' slides also carry the top HUD along, so whichever slide updates last decides
        // where the HUD stands.
        slide.onUpdate = [list, topHud](double x, double, OffsetTransition&) {
            list.setFloat("xOffset", x);
            topHud.setFloat("xOffset", x);
        };
        OffsetTransition& added = tickables.add(listSlideId(mirror), std::move(slide));
        // A list without its script is told of here, once; the steps that need it pass over it quietly.
        if (MapIslandList* script = list.needScript<MapIslandList>())
            script->OffsetTransition = &added;
    }

    const Element bottom = self()["BottomHUD"];
    OffsetTransition bottomSlide{.startX = -bottom.width(), .duration = slideSeconds, .ease = ease::linear};
    bottomSlide.onUpdate = [bottom](double x, double, OffsetTransition&) { bottom.setFloat("xOffset", x); };
    tickables.add("BottomHUDTransition", std::move(bottomSlide));

    const Element card = main["SeasonalInfo"];
    // Used for both start and end, so the card moves sideways only, from one screen width to the
    // left.
    const double cardY = card.getFloat("yOffset");
    OffsetTransition cardSlide{.startX = -width,
                               .startY = cardY,
                               .endX = seasonalCardX * scale,
                               .endY = cardY,
                               .duration = slideSeconds,
                               .ease = ease::linear};
    cardSlide.onUpdate = [card](double x, double y, OffsetTransition&) { card.setOffset({x, y}); };
    tickables.add("SeasonalInfoOffsetTransition", std::move(cardSlide)).SetOffset(-width, cardY);
    // Matches the offset just set, which leaves the card hidden.
    selection.seasonalShowing = false;

    FadeTransition motes{.duration = 2};
    const Element particles = self()["Motes"]["Particles"];
    motes.onUpdate = [particles](double alpha, FadeTransition&) { particles.setAlpha(alpha); };
    addFade(tickables, "ParticleFadeTransition", std::move(motes));

    const double hud = m.hudScale;
    TweenerPingPong pulse{.loopTime = 0.4, .ease = ease::quadIn};
    pulse.onUpdate = [hud](Element icon, double t) {
        // At t 0, 0.5 and 1 the size is 0.6, 0.675 and 0.75 of the HUD scale. The icon comes in as
        // an argument, so one tween can serve several icons.
        icon["Sprite"].setFloat("size", hud * (pulseLow + (pulseHigh - pulseLow) * t));
    };
    tickables.add("CollectedAlert", std::move(pulse));
}

void MapBase::setUpExitHole()
{
    const Element exitHole = self()["ExitHole"];
    // Reads the selected island when the hole completes, not when it is set up. The island the
    // player is already on only needs its world shown again; another one has to be activated. The
    // music stops after either.
    exitHole.setHandler("onComplete", [this] {
        const Host& host = this->host();
        if (selectedIsland == host.islands.current().id)
            host.screens.showIslandWorld({.goHome = false, .overlay = "load_map"});
        else
            host.islands.activateFromMap(selectedIsland);
        host.audio.stopMusic();
    });
    // Without its hole the map cannot travel, but the music and the pulses are still set up after it.
    if (BGHole* hole = exitHole.needScript<BGHole>())
        hole->Setup();
    tickables.add("ExitHole", HoleTicker{exitHole});
}

void MapBase::onPostInit()
{
    const Host& host = this->host();
    const Metrics& m = metrics();
    WorldMap& scene = host.worldMap;

    scene.setNodeRadius(nodeRadius);
    // Half of the main panel's width in from the right edge, less the device margin: a screen of
    // 1024, a panel of 400 and no margin give 824.
    focusOffsetX = m.screenWidth - self()["Main"].width() / 2 - m.deviceMarginX;
    focusOffsetY = focusHeight * m.screenHeight;
    scene.setFocusOffset({focusOffsetX, focusOffsetY});
    scene.setMinimizeXOffset(listRoom * m.mapScale);
    selection.rememberBaseSizes();

    const IslandId opening = openingIsland();
    const Island* openingRecord = host.islands.find(opening);
    // An opening island without a record starts the normal map.
    isMirrorMode = openingRecord && openingRecord->mirror;
    isMinimized = false;
    scene.setMirrorMode(isMirrorMode, false);

    const std::vector<IslandId> normal = host.islands.order(false);
    const std::vector<IslandId> mirror = host.islands.order(true);
    pins.refreshNodes(isMirrorMode ? mirror : normal, scene.pointsOfInterest(), 1);
    for (const bool inMirror : {false, true})
        if (MapIslandList* list = listOf(inMirror))
            list->Populate(inMirror ? mirror : normal);

    // Both lists are filled, so the one not in use is moved a whole screen width to the left.
    self().find(listName(!isMirrorMode)).setOffset({-m.screenWidth, 0});
    if (isMirrorMode)
        if (auto* timer = tickables.find<FadeTransition>("ParticleFadeTransition"))
            timer->Show();
    self()["TopHUD"].setFloat("xOffset", 0);

    // Empties both results first, then fills them in map order. An island with a seasonal theme
    // and a sale goes into both, and one without a map row or a record is left out of the matching
    // list.
    const auto collect = [&](const std::vector<IslandId>& order, std::vector<IslandId>& seasonal,
                             std::vector<IslandId>& sale) {
        seasonal.clear();
        sale.clear();
        for (const IslandId id : order) {
            const IslandMapData::MapRow* row = IslandMapData::GetIslandData(id);
            if (row && row->getAvailableSeasonalThemeData(host))
                seasonal.push_back(id);
            if (const Island* island = host.islands.find(id); island && island->onSale)
                sale.push_back(id);
        }
    };
    collect(normal, seasonalIslands, saleIslands);
    collect(mirror, seasonalIslandsMirror, saleIslandsMirror);
    // The lists have just been refilled, so positions in the earlier ones no longer hold.
    seasonalIslandIdx = 0;
    saleIslandIdx = 0;

    modes.RefreshButtons();

    if (MapIslandList* list = currentList()) {
        list->CenterScrollingList(opening, false);
        // Runs the swiper's tick once with 0 seconds, so it handles the centring now without any
        // time passing.
        list->self()["Swiper"].run("onTick", 0.0);
    }
    // Without a map row there is no node to focus, and the map opens with none. The name is copied
    // for the coroutine to own.
    if (const IslandMapData::MapRow* row = IslandMapData::GetIslandData(opening))
        startCoroutine(settleOpeningFocus(scene, opening, std::string(row->node)));

    music.start(opening);
}

void MapBase::onTick(double seconds)
{
    tickables.tick(seconds, self());
    // A transition's callback may leave the map, as the exit hole's does, so the element can be
    // gone after the tick. The music and the card are advanced only while it still exists.
    if (!self())
        return;
    music.tickMusic(seconds);
    selection.tickSeasonalCard();
}

} // namespace menus
