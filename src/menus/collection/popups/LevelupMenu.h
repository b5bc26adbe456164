#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// What a new player level brings. The popup slides in, celebrates, and then shows its cells one by one in a grid of
// three columns that scrolls up by itself as it fills: the new moniker, if any, alone in the top row, then the islands,
// the monsters of the current island, the structures and the decorations. Once every cell is out the grid eases back
// to its top and the player may scroll it and tap the cells.
//
// The popup "popup_levelup". The host writes "moniker" (empty for none) and then runs "buildEntries". The grid
// "UnlockedEntities" and its swipe component "Swiper" answer to handlers that this script installs.
//
// Parts: the panel "bg", which slides in, with its "Touch"; the grid "UnlockedEntities" with its "Swiper"; the clip's
// top and bottom "FadeSprite" and "BotFadeSprite"; "ScrollBar" ("Sprite") and "ScrollMarker" ("Marker", "Touch"),
// whose "setVisible" and "setInvisible" it installs; "OkayButton" ("Touch") and "ContinueLabel" ("Text"). No dimmer.
// Variables from layout data: the marker's "yOffset", the bookend of its track. It keeps "scrollOffset" on the
// marker, and drives the swipe's "mode" and "enableMouseScroll".
// Templates it creates: "template_levelupUnlock", the grid's children "unlock" and a number, with "ItemTitle",
// "AnimationFile", "AnimationName", "CostumeId", "IsMonster", "IsStructure", "IsMoniker" and "ID" written before its
// initialisation; its script has the parts "Anim" ("Sprite"), "BattleQuestIcon" ("Sprite"), "NameFrame" ("Text") and
// its own "Touch", and the handlers "setVisible", "setInvisible" and "reenableTouch". The moniker's cell comes from
// "template_levelupUnlockMoniker" instead, with the same variables and handlers.
// Handlers that it installs: on the grid "onInit", "populate" and "deleteEntries"; on its swipe "onPostInit",
// "refresh", "onTick" and "setScrollOffsetToMarker"; on the marker "onInit", and on the bar and the marker
// "setVisible" and "setInvisible", which it runs itself as the cells come out.
// Of the host: the islands, monsters, structures and decorations that the level unlocks, with their names and
// animations; the metrics; the "Clipping" layer's clip; particles and sounds; switches to "BLANK" as it opens and to
// the island's default context as it goes.
class LevelupMenu : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override { slide_.Close(); }

    void buildEntries() { grid().run("populate"); }
    void TickTransition() const { slide_.Place(); }
    void playParticles() const;

    // In reference units.
    static constexpr double ENTITY_WIDTH = 168.3;
    static constexpr double ENTITY_HEIGHT = 168.3;
    static constexpr double X_SPACER = -40;
    static constexpr double Y_SPACER = -63;
    static constexpr int numEntriesPerRow = 3;

    // In seconds.
    static constexpr double particlePauseTime = 0.3;
    static constexpr double easeForwardTime = 0.3;
    static constexpr double easebackTime = 0.5;

private:
    struct Values;

    Element grid() const { return self()["UnlockedEntities"]; }
    Element swiper() const { return grid()["Swiper"]; }
    Element bar() const { return self()["ScrollBar"]; }
    Element marker() const { return self()["ScrollMarker"]; }
    double columnStep() const;
    double rowStep() const;
    double startYPos() const;
    void placeClip() const;
    void closed();

    // The grid.
    void populate();
    Point setNewEntryPos() const;
    void createEntry(const Values&);
    void centreShortGrid();
    void deleteEntries();

    // Its swipe component.
    void swiperOnPostInit();
    void refresh();
    void gridTick();
    bool scrolls() const;

    // The scroll bar and its marker.
    void markerOnInit() const;
    void showScrolling(bool shown) const;

    void reveal(double seconds);
    void revealEntry();
    void endReveal();

    SlideIn slide_{.popup = self(),
                   .dimmed = false,
                   .afterPlacing = [this] { placeClip(); },
                   .onArrival = [this] { playParticles(); },
                   .beforeRemoval = [this] { deleteEntries(); },
                   .afterRemoval = [this] { closed(); }};

    int unlockElement_ = 0;
    double secondsElapsedSinceParticle_ = particlePauseTime; // full, so that the first cell comes without a pause
    double secondsElapsedDuringEaseForward_ = 0;
    double secondsElapsedDuringEaseback_ = 0;
    double scrollYPos_ = 0;
    double nextYPos_ = 0;
    bool hasMoniker_ = false;
    int START_SCROLL_IND = 6; // the first cell whose reveal scrolls the grid

    int numItems_ = 0;
    Element firstItem_;
    Element lastItem_;
    double originalFirstItemYOffset_ = 0;
    double scrollSize_ = 0;
};

// A cell of the level-up grid, hidden until the popup reveals it.
class LevelupUnlock : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override { setInvisible(); }

    void setInvisible() const;
    void setVisible() const;
    void reenableTouch() const { self()["Touch"].setEnabled(true); }
};

} // namespace menus
