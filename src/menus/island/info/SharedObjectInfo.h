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
// Variables from layout data: the marker's "yOffset", the bookend of its track; the sizes of the bio text and its box.
// It keeps "currentView" (0 bio, 1 stats, 2 the third tab) on the root and "scrollSize" on "InfoFrame".
// Template handlers that it runs: "enable" and "disable" on the tab buttons (drawn lit and dimmed), whose own touch
// handlers give the press animation and whose "UpSprite" it reads; "setInvisible" on "BioButton"; "Init", "Show" and
// "Hide" on the image frame, "Hide" on the dimmer, whose "onDoneHide" it sets; and the variant's show and hide of its
// third tab. The stat rows under "StatsList" are its own (Contents.h).
// Layout data: subscribes "ImageTitle" to "game::msg::MsgRequestNameMonster" with "gotMsgRequestNameMonster".
// Templates it creates: the gene row's "template_gene" icons in the image frame, or, for a castle of a monster, one
// "template_elementicon" named "geneItem0".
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
