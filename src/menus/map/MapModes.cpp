/*
 * Switches the world map between its modes: normal or mirror map, list shown or minimised,
 * sorting, options panel and motion-sick mode. The state lives in the shared map object's flags; a
 * switch changes its flag, starts the slides or fades, and has the buttons redrawn from the flags.
 * Longer switches finish in callbacks of slides and tweens, which swap the nodes, change the music
 * or give touch back. Flags therefore change before the animation ends, and the order of flag
 * changes and calls matters throughout.
 */
#include "menus/map/MapModes.h"

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/host/Settings.h"
#include "menus/host/WorldMap.h"
#include "menus/map/MapAlerts.h"
#include "menus/map/MapBase.h"
#include "menus/map/MapButton.h"
#include "menus/map/MapIslandList.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/OffsetTransition.h"
#include "menus/toolkit/Tweener.h"

namespace menus {

namespace {

// Shared by the minimise tween, the music's fade-out and the wait that replaces the list's slide
// when the map is minimised, so the last two end together.
constexpr double slideSeconds = 0.67;
constexpr double listRoom = 420; // times the map scale
constexpr double buttonGap = 24; // times the menu's horizontal scale
constexpr std::string_view unlitSheet = "xml_resources/store_buttons01.xml";
constexpr std::string_view unlitImage = "button_rnd_base";
constexpr std::string_view mapHud = "xml_resources/map_hud.xml";

void sendOptions(const Host& host, std::string_view action)
{
    host.analytics.send("map_options", {{"action", action}});
}

} // namespace

// Lets go of the island and the scene's node together. In motion-sick mode this happens only after
// the overlay has finished showing, so the caller must not count on the node being deselected on
// return.
void MapModes::dropNodeSelection()
{
    WorldMap& scene = map_.host().worldMap;
    // Whether the scene calls the map's "DeselectIsland" back is the scene's affair: the map lets the island go itself.
    const auto drop = [this, &scene] {
        map_.selection.DeselectIsland();
        scene.deselectNode();
    };
    if (!scene.isMotionSickMode()) {
        drop();
        return;
    }
    const Element cover = map_.self()["MotionModeOverlay"];
    // The handler is set before "Show" runs, so that the end of the showing finds it. It captures
    // copies of the element and of `drop`, since it outlives this call.
    cover.setHandler("onDoneShow", [cover, drop] {
        cover.run("Hide");
        drop();
    });
    map_.selection.HideIslandInfo();
    cover.run("Show");
}

// Reads `isMirrorMode` for the island order, so it must run after ToggleMirror has flipped the
// flag. It also ends the hiding of the pins that ToggleMirror began.
void MapModes::swapNodes() const
{
    WorldMap& scene = map_.host().worldMap;
    scene.clearNodeGraphics();
    map_.pins.refreshNodes(map_.host().islands.order(map_.isMirrorMode), scene.pointsOfInterest(), 0);
    scene.showPins();
}

void MapModes::switchMusic()
{
    map_.music.forgetSong();
    map_.music.playNextMapSong();
    if (map_.music.crossfade())
        map_.music.showCrossfade();
    else
        map_.host().audio.fadeMusic(1, 0); // without a crossfade nothing else brings the new song in
}

// Changes maps in two stages. This call clears the selection, flips the flag, hides the pins and
// starts the old list's slide out; the end of that slide swaps nodes and music and brings the new
// list in. Minimised, there is no list to move, and a timer does the second stage.
void MapModes::ToggleMirror()
{
    OffsetTransition* normal = map_.listSlide(false);
    OffsetTransition* mirror = map_.listSlide(true);
    // Both slides must exist, as the callbacks below use their pointers unchecked, and a toggle is
    // ignored while either still reports transition time.
    if (!normal || !mirror || normal->GetTransitionTime() > 0 || mirror->GetTransitionTime() > 0)
        return;

    const Host& host = map_.host();
    WorldMap& scene = host.worldMap;
    // The scene's deselection may call back later, when the other list is the current one: the list that holds the
    // selected row lets it go now.
    map_.selection.DeselectIsland();
    scene.deselectNode();

    if (!map_.isMinimized) {
        (map_.isMirrorMode ? mirror : normal)->Hide();
    } else {
        Tweener wait{.duration = slideSeconds};
        wait.onDone = [this] {
            swapNodes();
            switchMusic();
            EnableMinimize(true);
        };
        map_.tickables.add("NodesWait", std::move(wait)).activate();
    }

    // Sorting ends before the flag flips, so that it is the old map's list that leaves sorting
    // mode. ToggleSortingMode also turns the minimise button's touch back on, which is why that is
    // switched off only further down.
    if (map_.sortingMode)
        ToggleSortingMode();
    if (!map_.isMinimized)
        enableLists(false);

    map_.isMirrorMode = !map_.isMirrorMode;
    map_.self()["MinimizeButton"]["Touch"].setEnabled(false);
    scene.setMirrorMode(map_.isMirrorMode);
    scene.hidePins();
    host.audio.fadeMusic(0, slideSeconds);

    FadeTransition* motes = map_.tickables.find<FadeTransition>("ParticleFadeTransition");
    const double width = host.metrics.screenWidth;
    // Runs when the old list is out. The new list is first placed one screen width to the left, so
    // that its slide starts from outside the screen.
    const auto slideIn = [this, width, normal, mirror](bool toMirror) {
        swapNodes();
        map_.self().find(toMirror ? "MirrorIslandList" : "IslandList").setOffset({-width, 0});
        (toMirror ? mirror : normal)->Show();
        switchMusic();
    };
    // Touch on the lists and the minimise button comes back only now, when the new list has
    // arrived.
    const auto slidIn = [this](OffsetTransition&) {
        EnableMinimize(true);
        enableLists(true);
    };
    // The flag has already flipped, so true here means that the normal list is leaving and the
    // mirror list is coming. The handlers stay on the slides afterwards; ToggleMinimize clears the
    // one it would set off.
    if (map_.isMirrorMode) {
        if (motes)
            motes->Show();
        normal->onDoneHide = [slideIn](OffsetTransition&) { slideIn(true); };
        mirror->onDoneShow = slidIn;
    } else {
        if (motes)
            motes->Hide();
        mirror->onDoneHide = [slideIn](OffsetTransition&) { slideIn(false); };
        normal->onDoneShow = slidIn;
    }
    RefreshButtons();
}

// Flips sorting for the current list only. Any selected island is let go first, both in the map
// and in the scene.
void MapModes::ToggleSortingMode()
{
    const Host& host = map_.host();
    if (map_.selectedIsland != 0) {
        map_.selection.DeselectIsland();
        host.worldMap.deselectNode();
    }
    map_.sortingMode = !map_.sortingMode;
    if (MapIslandList* list = map_.currentList()) {
        list->SortingMode(map_.sortingMode);
        // Leaving with a dirty list sorts the rows back into the order the host reports for this
        // map.
        if (!map_.sortingMode && list->dirty)
            list->SortEntries(host.islands.order(map_.isMirrorMode));
    }

    showOverlay("SortingOverlay", map_.sortingMode);
    map_.self()["MinimizeButton"]["Touch"].setEnabled(!map_.sortingMode);
    sendOptions(host, map_.sortingMode ? "toggle_sortmode_on" : "toggle_sortmode_off");
    RefreshButtons();
}

// Stores the current list's order under a key of its own for each map; an unchanged list writes
// nothing. The drag helper's original order is reset after the list has been read.
void MapModes::SaveIslandCustomSorting()
{
    MapIslandList* list = map_.currentList();
    if (!list || !list->dirty)
        return;
    map_.host().settings.set(map_.isMirrorMode ? "mapCustomSortingMirror" : "mapCustomSorting",
                             list->GetCustomSortingList());
    list->DragAndDropHelper.ResetOriginalOrder();
}

// Puts the rows into the default order without writing the setting here; SaveIslandCustomSorting
// is the step that stores an order.
void MapModes::ResetIslandCustomSorting()
{
    if (MapIslandList* list = map_.currentList())
        list->SortEntries(map_.host().islands.order(map_.isMirrorMode, Islands::Order::Default));
    sendOptions(map_.host(), "reset_island_sorting");
}

// Slides the list and the bottom bar in or out while one tween resizes the map's area and moves
// its focus. With a screen 1000 wide, a margin of 20 and a map scale of 1, the list's room is 420:
// restoring narrows "Main" from 980 to 580 and moves the focus to 690, minimising widens it again
// and moves the focus to 490.
void MapModes::ToggleMinimize()
{
    const Host& host = map_.host();
    const Metrics& metrics = host.metrics;
    const double width = metrics.screenWidth;
    const double room = listRoom * metrics.mapScale;
    const bool restoring = map_.isMinimized;

    OffsetTransition* slide = map_.listSlide(map_.isMirrorMode);
    OffsetTransition* bottom = map_.tickables.find<OffsetTransition>("BottomHUDTransition");
    double takenFrom = 0, takenTo = 0, focusTarget = 0, roomFrom = 0, roomTo = 0;
    // Set-up registers both slides; should either be missing, the rest goes on without it.
    if (restoring) {
        if (slide) {
            // A handler left by ToggleMirror would give touch back when the slide ends, though
            // here the tween decides that.
            slide->onDoneShow = nullptr;
            slide->Show();
        }
        map_.self()["MinimizeButton"]["Sprite"].setString("spriteName", "button_hide_hud");
        if (bottom)
            bottom->Show();
        map_.isMinimized = false;
        takenFrom = metrics.deviceMarginX;
        takenTo = room;
        focusTarget = width - (width - room) / 2 - metrics.deviceMarginX;
        roomFrom = 0;
        roomTo = room;
    } else {
        if (slide) {
            // Here a leftover handler would do more harm: it would swap the nodes, bring in the
            // other list and change the song as if the map had been mirrored.
            slide->onDoneHide = nullptr;
            slide->Hide();
        }
        map_.self()["MinimizeButton"]["Sprite"].setString("spriteName", "button_show_hud");
        if (bottom)
            bottom->Hide();
        map_.isMinimized = true;
        takenFrom = room;
        takenTo = metrics.deviceMarginX;
        focusTarget = (width - metrics.deviceMarginX) / 2;
        roomFrom = room;
        roomTo = 0;
    }

    Tweener tween{.duration = slideSeconds, .ease = ease::linear};
    const double height = metrics.screenHeight - metrics.deviceMarginY;
    // The focus starts from the stored offset, not from a computed one, so it moves on from
    // wherever the last finished tween left it.
    const double focusFrom = map_.focusOffsetX;
    tween.onUpdate = [this, width, height, takenFrom, takenTo, focusFrom, focusTarget, roomFrom, roomTo](double v) {
        const auto lerp = [v](double a, double b) { return a + (b - a) * v; };
        map_.self()["Main"].setSize({width - lerp(takenFrom, takenTo), height});
        map_.host().worldMap.setFocusOffset({lerp(focusFrom, focusTarget), map_.focusOffsetY});
        map_.host().worldMap.setMinimizeXOffset(lerp(roomFrom, roomTo));
    };
    // The new focus is stored only at the end, as the start of the next toggle. The scene learns
    // the minimised state here too, while `isMinimized` has held it since the toggle began.
    tween.onDone = [this, focusTarget] {
        map_.focusOffsetX = focusTarget;
        EnableMinimize(true);
        map_.host().worldMap.minimizeEnded();
        enableLists(true);
        map_.host().worldMap.setMinimized(map_.isMinimized);
    };
    host.worldMap.minimizeStarted();
    EnableMinimize(false);
    enableLists(false);
    map_.tickables.add("IslandListMinimize", std::move(tween)).activate();
}

// Covers both lists, not just the current one; a list that doesn't exist is skipped.
void MapModes::enableLists(bool enabled) const
{
    for (const bool mirror : {false, true}) {
        MapIslandList* list = map_.listOf(mirror);
        if (list && enabled)
            list->Enable();
        else if (list)
            list->Disable();
    }
}

void MapModes::EnableMinimize(bool enabled) const
{
    if (const Element button = map_.self().find("MinimizeButton"))
        button["Touch"].setEnabled(enabled);
}

void MapModes::ToggleMotionSickMode()
{
    WorldMap& scene = map_.host().worldMap;
    scene.setMotionSickMode(!scene.isMotionSickMode());
    RefreshButtons();
}

// The fade is looked up by the overlay's name, so "SortingOverlay" needs
// "SortingOverlayFadeTransition". Without a fade the overlay's touch is still switched.
void MapModes::showOverlay(std::string_view name, bool shown) const
{
    if (auto* fade = map_.tickables.find<FadeTransition>(std::string(name) + "FadeTransition")) {
        if (shown)
            fade->Show();
        else
            fade->Hide();
    }
    map_.self()[Name(name)]["Touch"].setEnabled(shown);
}

void MapModes::ShowOptions()
{
    const Host& host = map_.host();
    if (auto* timer = map_.tickables.find<OffsetTransition>("OptionsPanelOffsetTransition"))
        timer->Show();
    // Set before RefreshButtons, which picks the visible buttons by it.
    map_.showingOptions = true;
    RefreshButtons();
    host.contexts.switchTo("MAP_OPTIONS");
    host.worldMap.updateTutorialArrow();
    showOverlay("OptionsOverlay", true);

    // The map lets the island go at once, but in motion-sick mode the scene's node waits for the
    // overlay in dropNodeSelection.
    if (map_.selectedIsland != 0) {
        map_.selection.DeselectIsland();
        dropNodeSelection();
    }
    if (map_.pointsOfInterest.selectedPointOfInterest)
        host.worldMap.deselectPointOfInterest();
    sendOptions(host, "open_options");
}

void MapModes::HideOptions()
{
    const Host& host = map_.host();
    if (auto* timer = map_.tickables.find<OffsetTransition>("OptionsPanelOffsetTransition"))
        timer->Hide();
    map_.showingOptions = false;
    // Closing the panel also ends sorting. That clears any selection, so the context must be
    // chosen after it.
    if (map_.sortingMode)
        ToggleSortingMode();
    RefreshButtons();

    if (map_.selectedIsland != 0)
        host.contexts.switchTo("MAP_FOCUSED");
    else
        host.contexts.switchTo(map_.isFriendMode() ? "MAP_FRIEND_DEFAULT" : "MAP_DEFAULT");
    showOverlay("OptionsOverlay", false);
    host.worldMap.updateTutorialArrow();
    sendOptions(host, "close_options");
}

// Gives a button its look and action. An empty `layer` in the look keeps the overlay's own layer,
// which the text then takes over as well.
void MapModes::setUpButton(Element button, const ButtonLook& look, Callback<void()> action) const
{
    const Element overlay = button["Overlay"];
    const std::string layer(look.layer.empty() ? std::string_view(overlay.getString("layer")) : look.layer);
    overlay.setString("layer", layer);
    button["Text"].setString("layer", layer);
    overlay.set({{"sheet", look.sheet}, {"spriteName", look.sprite}});
    button["Text"].setText(look.label);
    // A button without its script takes no action; the buttons after it are still set up.
    if (MapButton* mapButton = button.needScript<MapButton>())
        mapButton->buttonAction = std::move(action);
}

void MapModes::centrePair(std::string_view left, std::string_view right) const
{
    const Element panel = map_.self()["OptionsPanel"];
    const double gap = buttonGap * map_.host().metrics.menuScaleX;
    MenuHelpers::CenterHorizontally({panel[Name(left)], MenuHelpers::CreateSpacer(gap, 0), panel[Name(right)]});
}

// Each tap selects the next island of the current map's list and wraps at the end: with three
// islands the cursor goes 0, 1, 2, 0. The cursor is also reduced on reading, so a value past the
// end of a shorter list still finds an island.
void MapModes::selectNext(int& cursor, bool sale)
{
    const std::vector<IslandId>& islands =
        sale ? (map_.isMirrorMode ? map_.saleIslandsMirror : map_.saleIslands)
             : (map_.isMirrorMode ? map_.seasonalIslandsMirror : map_.seasonalIslands);
    if (islands.empty())
        return;
    const IslandId island = islands[static_cast<std::size_t>(cursor) % islands.size()];
    cursor = (cursor + 1) % static_cast<int>(islands.size());
    map_.selection.SelectIsland(island);
}

// Rebuilds looks, actions and visibility from the current flags, so a caller must change its flag
// first. It also restarts the cycling of the sale and seasonal alerts, through refreshAlerts.
void MapModes::RefreshButtons()
{
    const Host& host = map_.host();
    const bool mirror = map_.isMirrorMode;
    const bool sorting = map_.sortingMode;
    const bool options = map_.showingOptions;
    const bool motionSick = host.worldMap.isMotionSickMode();

    const Element bottom = map_.self()["BottomHUD"];
    const Element optionsButton = bottom["OptionsButton"];
    const Element mirrorButton = bottom["MirrorButton"];
    setUpButton(
        optionsButton,
        {.label = "CONTEXTBAR_OPTIONS_LABEL", .sheet = "xml_resources/context_buttons.xml", .sprite = "button_options"},
        [this] { ShowOptions(); });
    setUpButton(mirrorButton,
                {.label = mirror ? "CONTEXTBAR_UNMIRROR_LABEL" : "CONTEXTBAR_MIRROR_LABEL",
                 .sheet = "xml_resources/hud03.xml",
                 .sprite = mirror ? "button_mirror_out" : "button_mirror_in"},
                [this] { ToggleMirror(); });
    const Element badge = mirrorButton["SaleIndicator"];
    for (const Element button : {optionsButton, mirrorButton})
        button.run(options ? "setInvisible" : "setVisible");
    badge.setVisible(!options && !map_.saleIslandsMirror.empty());
    badge.setFloat("setNewScale", host.metrics.hudScale);

    const Element panel = map_.self()["OptionsPanel"];
    setUpButton(panel["SortButton"],
                {.label = sorting ? "LABEL_CANCEL" : "MAP_SORT",
                 .sheet = sorting ? "xml_resources/context_buttons.xml" : mapHud,
                 .sprite = sorting ? "button_no" : "button_map_sort",
                 .layer = "FrontPopUps"},
                [this] {
                    // A minimised list is brought back first, as sorting is done on its rows.
                    if (map_.isMinimized)
                        ToggleMinimize();
                    if (auto* timer = map_.tickables.find<FadeTransition>("OptionsOverlayFadeTransition"))
                        timer->Hide();
                    map_.self()["OptionsOverlay"]["Touch"].setEnabled(false);
                    ToggleSortingMode();
                });
    setUpButton(panel["MotionToggleButton"],
                {.label = motionSick ? "MAP_MOTION_OFF" : "MAP_MOTION_ON",
                 .sheet = mapHud,
                 .sprite = motionSick ? "button_map_motion_off" : "button_map_motion_on",
                 .layer = "FrontPopUps"},
                [this] { ToggleMotionSickMode(); });
    setUpButton(panel["SaveButton"],
                {.label = "MAP_SAVE",
                 .sheet = "xml_resources/composer_buttons01.xml",
                 .sprite = "button_save",
                 .layer = "FrontPopUps"},
                [this] { SaveIslandCustomSorting(); });
    setUpButton(panel["ResetButton"],
                {.label = "MAP_RESET", .sheet = mapHud, .sprite = "button_map_reset", .layer = "FrontPopUps"},
                [this] { ResetIslandCustomSorting(); });
    // With the options open, just one of the two pairs is visible: sort and motion outside
    // sorting, save and reset during it. With them closed, both are hidden.
    for (const std::string_view name : {"SortButton", "MotionToggleButton"})
        panel[Name(name)].run(options && !sorting ? "setVisible" : "setInvisible");
    for (const std::string_view name : {"SaveButton", "ResetButton"})
        panel[Name(name)].run(options && sorting ? "setVisible" : "setInvisible");
    centrePair("SortButton", "MotionToggleButton");
    centrePair("SaveButton", "ResetButton");

    refreshAlerts();
}

void MapModes::refreshAlerts()
{
    const Host& host = map_.host();
    const bool mirror = map_.isMirrorMode;
    // Kept in members because the notification button's tap reads them later, long after this call
    // has returned.
    tribalCondition_ = MapAlerts::tribal(host);
    coldCondition_ = MapAlerts::cold(host);
    map_.saleIslandIdx = 0;
    map_.seasonalIslandIdx = 0;

    struct Alert {
        std::string_view name;
        bool lit;
        std::string_view litImage;
        std::string_view overlaySheet;
        std::string_view overlaySprite;
        Callback<void()> tap;
    };
    const Alert alerts[] = {
        {"NotificationAlertButton", !mirror && (tribalCondition_ || coldCondition_), "button_map_filter_notification",
         mapHud, "map_filters_notification",
         [this] {
             // Checked again at the tap: this alert leads to islands of the normal map and is
             // unlit on the mirror map. If both conditions hold, the cold island wins.
             if (map_.isMirrorMode)
                 return;
             if (coldCondition_)
                 map_.selection.SelectIsland(coldIslandId);
             else if (tribalCondition_)
                 map_.selection.SelectIsland(tribalIslandId);
         }},
        {"SaleAlertButton", !(mirror ? map_.saleIslandsMirror : map_.saleIslands).empty(), "button_map_filter_sale",
         mapHud, "map_filters_sale", [this] { selectNext(map_.saleIslandIdx, true); }},
        {"SeasonalAlertButton", !(mirror ? map_.seasonalIslandsMirror : map_.seasonalIslands).empty(),
         "button_map_filter_seasonal", unlitSheet, "decoration_filters_seasonal",
         [this] { selectNext(map_.seasonalIslandIdx, false); }},
    };

    const Element top = map_.self()["TopHUD"];
    MenuHelpers::Row row;
    for (const Alert& alert : alerts) {
        const Element button = top[Name(alert.name)];
        setUpButton(button, {.sheet = alert.overlaySheet, .sprite = alert.overlaySprite}, alert.tap);
        button["UpSprite"].set(
            {{"sheet", alert.lit ? mapHud : unlitSheet}, {"spriteName", alert.lit ? alert.litImage : unlitImage}});
        button.run(alert.lit ? "enable" : "disable");
        // A spacer goes before each button but the first, so three buttons make a row of five
        // elements.
        if (!row.empty())
            row.push_back(MenuHelpers::CreateSpacer(buttonGap * host.metrics.menuScaleX, 0));
        row.emplace_back(button);
    }
    MenuHelpers::CenterHorizontally(row);
}

} // namespace menus
