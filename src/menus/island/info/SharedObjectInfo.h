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
