#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// What the info panels of the selected island object have in common. A panel has two frames that slide in together
// over a dimmer: the image frame, with the object's animation, its name on a title button that asks for a new name,
// its gene row and a countdown; and the info frame, with the tabs bio, stats and a third one that each panel names.
// After a close request both frames slide back, and once the dimmer has faded the panel removes itself and the island
// screen returns to the context that it came from.
//
// The scripts' automatic memory collection is held off from the panel's initialisation until the slide-in has ended,
// and stepped by hand on each frame that the panel moves, so that no collection makes the slide stutter.
//
// Any handler may find nothing selected, for the object may be sold while its panel still closes.
//
// Parts: the dimmer "FadedBG" (a BasicFader, with "Touch"); the image frame "ImageFrame" (a BasicPanel), holding
// "Animation" ("Sprite"), the title button "ImageTitle" ("Text", "Sprite", "Touch") and the countdown
// "TimeRemainingText" ("AvailableUntil", "TimerText"); the info frame "InfoFrame" ("Sprite", "Swiper", "Touch"), with
// the bio "InfoContent" ("Text"), "ScrollBar" ("Sprite") and "ScrollMarker" ("Marker", "Touch"); the soft edges
// "FadeSprite", "BotFadeSprite", "LeftFadeSprite" and "RightFadeSprite" ("Sprite"), whose top and bottom bound the
// "Clipping" layer while the panel moves; "BlackCover" ("Sprite"); the stat rows' parent "StatsList"; and the tab
// buttons "BioButton" and "StatsButton" ("Label", "Touch"), beside the variant's third.
// Variables from layout data: the marker's "yOffset", the bookend of its track; the sizes of the bio text and its box;
// the "height" of the top fade's "Sprite", which a structure without time left grows. It keeps "currentView" (0 bio,
// 1 stats, 2 the third tab) on the root, "scrollSize" on "InfoFrame", "scrollOffset" on the marker and "NumStats" on
// "StatsList".
// Handlers that it installs: "refresh" and "setScrollOffsetToMarker" on the info frame's "Swiper"; "onTouchDrag" on
// the marker's "Touch"; "onTouchDown", "onTouchRelease" and "onTouchUp" on the title's "Touch"; after the template's
// own, "onTouchUp" and "onTouchRelease" on each tab button's "Touch", and "setInvisible" on "BioButton" (which then
// hides its "Label"); "onInit" on "Animation" and "PlayMe" beside it; "onDoneHide" on the dimmer; "setVisible",
// "setInvisible", "onPostInit" and "onTick" on "TimeRemainingText"; the stats handlers of Contents.h; and, after the
// layout's own, "onInit" on each part that it sets up (the sprites and texts above, the bar, marker and tab buttons).
// Template handlers that it runs: "enable" and "disable" on the tab buttons (drawn lit and dimmed), whose own touch
// handlers give the press animation; "Show" and "Hide" on the image frame, which must carry the script BasicPanel
// (the panel calls its Init and sets its transition directly), and "Hide" on the dimmer; the variant's show and hide
// of its third tab; on the stat rows "statEntry1" and on, "repopulate" as "populateStatsArr" finds one built, and
// "setVisible" and "setInvisible" as the stats tab shows and hides; and "populateMonsterStats" on "StatsList" when
// the monster changes ("gotMsgMonsterUpdated"), which the layout must answer.
// Layout data: subscribes "ImageTitle" to "game::msg::MsgRequestNameMonster" with "gotMsgRequestNameMonster", and
// runs the stats handler that fits the object: "populateStatsArr" with its templates' names, "populateCastleStats",
// "populateTitansoulStats", "populateMineStats", "populateBakeryStats", "populateFuzerStats",
// "populateBreedingStats" or "populateNurseryStats".
// Templates it creates: the gene row's "template_gene" icons in the image frame, or, for a castle of a monster, one
// "template_elementicon" named "geneItem0"; the stat rows under "StatsList" from the templates that the layout names,
// or for a castle "template_stat_bedsused", "template_stat_maxbeds", "template_stat_islandlikes",
// "template_stat_islandrank" and, on the ethereal atelier island, "template_stat_critters"; and in "InfoFrame", the
// time row "leftStat" from "template_minetime", "template_bakerytime", "template_fuzertime",
// "template_breedingtime" or "template_nurserytime" while its process has time left.
// Of the host: the selection and its records (kind, monster, type, structure, name, animation), island and monster
// tests, costumes, the saved tab (`InfoPanels`), the bar's height, the metrics, text and its font, time strings, the
// rename request, the script memory; asks to hide the bar, pushes no popup, and switches to the return context as it
// goes. Plays "audio/sfx/menu_slide.wav".
class SharedObjectInfo : public ElementScript {
public:
    // The panel's variable "currentView".
    enum class View { Bio, Stats, Third };
    enum class Motion { Resting, SlidingIn, Closing };

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;
    void onDestroy() override;

    // Chooses the tab that the panel opens on.
    virtual void initCurrentView() = 0;
    // Shows the current tab, and dims the buttons of the others.
    virtual void refreshView() = 0;

    View currentView() const { return self().get<View>("currentView"); }
    void setCurrentView(View view) const { self().setInt("currentView", view); }
    Motion transitionState() const { return transitionState_; }

    // Where the info frame ends its slide-in, and where both frames stand vertically while they move.
    double infoFrameEndX = 0;
    double infoFrameEndY = 0;

protected:
    // Where both frames stand vertically while they move.
    virtual double frameEndY() const = 0;
    virtual void buildGeneRow() const = 0;
    // The initialisation of "Animation".
    virtual void setUpAnimation() const = 0;
    // The button of the third tab, if the layout has one.
    virtual Element thirdTabButton() const = 0;

    // The bio tab. Showing it makes the info frame take swipes.
    void showBio() const;
    void hideBio() const;
    // A tab button that is drawn lit takes no touches, and one drawn dimmed takes them.
    static void drawLit(Element tabButton);
    static void drawDimmed(Element tabButton);

    // For the gene row of a monster.
    void buildMonsterGenes() const;

private:
    void setUpComponents();
    void setUpTabButton(Element button, View);
    void setUpTexts();
    void setUpRename();
    void setUpBioScrolling();

    void tickBio() const;
    bool isBioTallerThanBox() const;
    void showScrollBar(bool) const;

    void titleTouchUp() const;
    void gotMsgRequestNameMonster(Element title, UserMonsterId) const;
    void onDimmerHidden();

    // Runs once, whether the slide-in ends, the panel closes or it is destroyed.
    void restartMemoryCollection();

    Element imageFrame_;
    Element infoFrame_;
    Element topFade_;
    Element bottomFade_;
    Motion transitionState_ = Motion::Resting;
    bool holdsMemoryCollection_ = false;
    MenuElementPositionOffsetTransition::TickOptions infoFrameSlide_{.ease = ease::linear};
};

} // namespace menus
