#pragma once

#include "menus/map/MapModes.h"
#include "menus/map/MapMusic.h"
#include "menus/map/MapPins.h"
#include "menus/map/MapPointsOfInterest.h"
#include "menus/map/MapSelection.h"
#include "menus/map/TimerRegistry.h"
#include "menus/script/ElementScript.h"

#include <vector>

namespace menus {

class MapIslandList;
struct OffsetTransition;

// The menu over the world map's scene: the island lists, the selected island's title and panel, travel through the
// exit hole, the map songs, the modes and options, and the points of interest. Each of those is a member with its own
// job; this script builds the screen, steps the one registry of timed objects, and answers the host, the bar and the
// layout by name.
//
// The popup "world_map", over the host's scene. Parts: "Main" with "IslandName" ("Text"), "LeftButton" and
// "RightButton" ("Touch"), the info panel "IslandInfo" ("BedsOccupied", the counters "Collected" with
// "CollectedCommons", "CollectedRares", "CollectedEpics", "CollectedSeasonals" and "CollectedCostumes", each with
// "Text", "Sprite", "Tooltip" and "Touch", "CollectedLayoutHelper", "CostInfo" with "SaleInfo" and "Cost", and
// "Requirements"), the seasonal card "SeasonalInfo" ("Title", "LocalizedTitle", "Timer") and "ActivateButton"
// ("Text", "Touch"); "OptionsPanel" with the map buttons "SortButton", "MotionToggleButton", "SaveButton" (with
// "NewNotification") and "ResetButton"; the lists "IslandList" and "MirrorIslandList" (MapIslandList.h); "TopHUD" with
// "NotificationAlertButton", "SaleAlertButton" and "SeasonalAlertButton"; "BottomHUD" with "OptionsButton" and
// "MirrorButton" (and its badge "SaleIndicator"); "MinimizeButton" ("Sprite", "Touch"); the hole backdrops
// "SelectHole" and "ExitHole" (with "TouchBlocker"); "Motes" ("Particles"); the dimmers "OptionsOverlay" and
// "SortingOverlay" ("Sprite", "Touch"); "MotionModeOverlay" ("Sprite"); "PoiBackdrop" ("BG") and "PoiText" ("Title",
// "Body"). A map button carries MapButton (MapButton.h): "Overlay", "Text", "Touch" and the template's "UpSprite" and
// "BoundsSprite".
// Variables from layout data: the offsets of the title, the panels and the seasonal card, where their transitions
// end; the size of "Main", the map's free area; the width of "BottomHUD"; the "size" of the "Sprite" of
// "CollectedRares", "CollectedEpics" and "CollectedSeasonals", to which a resized counter returns; the "layer" of a
// mode button's "Overlay" where its look names none, and of a map button's "BoundsSprite", which its "Overlay" and
// "Text" take; a map button's "Overlay" follows the "size" of its "UpSprite" each frame.
// Template handlers that it runs: "Show" and "Hide" on the counters of "Collected", and "setText" on their "Tooltip"s;
// "Refresh" on "CollectedLayoutHelper"; on "CostInfo"'s "Cost" and "SaleInfo", and on a row's "Cost" and "SaleCost",
// "Refresh" once the price is written, and "Show" and "Hide"; "setInvisible" on "MirrorButton" as it travels; and
// "onTick" on a list's "Swiper" as the map opens. It installs "Show" and "Hide" on "MotionModeOverlay", whose fade
// ends in the cover's "onDoneShow", which it sets before each show.
// Templates it creates: the lists' rows "template_map_list_entry" (MapIslandListEntry.h) with their
// "template_map_list_sticker" stickers.
// The host calls `SelectIslandByNodeName`, `OnDoneFocus`, `OnFirstMovement`, `EnableMinimize` and
// `SelectPointOfInterest`.
// Of the host: the map scene (`WorldMap`), the islands, themes and their sales, the book's counts, the player, local
// settings (custom orders), the camera, music and sounds (the map songs under "audio/music/"), text, time and the
// metrics; asks to travel or to load the island world under "load_map", and switches the bar's contexts.
class MapBase : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    // --- By name: the scene's, the bar's and the layout's ---
    void SelectIslandByNodeName(std::string_view name) { selection.SelectIslandByNodeName(name); }
    void OnDoneFocus() { selection.OnDoneFocus(); }
    void OnFirstMovement() { selection.OnFirstMovement(); }
    void EnableMinimize(int enabled) { modes.EnableMinimize(enabled != 0); }
    void SelectPointOfInterest(std::string_view name, std::string_view title, std::string_view body)
    {
        pointsOfInterest.SelectPointOfInterest(name, title, body);
    }
    void UnselectPointOfInterest() { pointsOfInterest.UnselectPointOfInterest(); }
    void DeselectIsland() { selection.DeselectIsland(); }
    void HideIslandInfo() { selection.HideIslandInfo(); }
    void HideOptions() { modes.HideOptions(); }
    void PreviousIsland() { selection.PreviousIsland(); }
    void NextIsland() { selection.NextIsland(); }
    // Answers on "Main"'s "ActivateButton", not on the map.
    void ActivateIsland() { selection.ActivateIsland(); }
    void HoleTest() { selection.HoleTest(); }
    void ToggleMinimize() { modes.ToggleMinimize(); }

    // The island the map opens on: the one the player (or the visited friend) is on, the composer kind as island 11.
    IslandId openingIsland() const;
    // The list of the current mode. A list whose layout gives it no script is null: set-up tells of the miss once,
    // and each step that needs the list passes over it.
    Element currentListElement() const;
    MapIslandList* currentList() const;
    MapIslandList* listOf(bool mirror) const;
    // The slide of a list's panel, which moves the list's element with or without its script.
    OffsetTransition* listSlide(bool mirror) const;
    bool isFriendMode() const;

    // The state that the members share.
    IslandId selectedIsland = 0;
    bool isMirrorMode = false;
    bool isMinimized = false;
    bool sortingMode = false;
    bool showingOptions = false;
    bool islandInfoHidden = true;
    double focusOffsetX = 0;
    double focusOffsetY = 0;
    std::vector<IslandId> seasonalIslands, seasonalIslandsMirror, saleIslands, saleIslandsMirror;
    int seasonalIslandIdx = 0;
    int saleIslandIdx = 0;

    TimerRegistry tickables;
    MapPins pins{*this};
    MapMusic music{*this};
    MapSelection selection{*this};
    MapModes modes{*this};
    MapPointsOfInterest pointsOfInterest{*this};

private:
    void buildRegistry();
    void buildAlertLists();
    void setUpExitHole();
};

} // namespace menus
