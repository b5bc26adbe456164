#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/MenuColorTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

class FlipCardBase;

// The image of one card of the memory game ("CharacterImage" of "template_flip_card_entry"). It turns in two halves of
// 0.1 s, narrowing to nothing and widening with the other image; a matched card pops and greys; at the level's end a
// card that stays brightens and flies to the board's centre.
class FlipCardEntry final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr std::string_view faceDownImage = "gfx/breeding/monster_portrait_random";
    static constexpr double halfTurnSeconds = 0.1;
    static constexpr double growSeconds = 0.2;
    static constexpr double shrinkSeconds = 0.1;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    void handleTouch();
    void revealCard();
    void testRevealCard();
    void conceal();
    void match();

    void InitColourTransition(double duration, double maximum);
    void StartColourTransition();
    void tickColourTransition(double seconds);
    void StartCardOffsetTransition();
    void stopMatchPop() { growTimer_ = shrinkTimer_ = 0; }
    void updateComponents(double alpha);

    int index() const { return self().parent().getInt("CardInd"); }
    bool fadesOut() const { return doFadeOut_; }
    bool isTurning() const { return self().getFloat("flipTimerBack") > 0 || frontTimer_ > 0; }
    bool isFaceDown() const { return self()["Sprite"].getString("spriteName") == faceDownImage; }

private:
    FlipCardBase* board() const;
    double scale() const { return self().parent().getFloat("ScaleFactor"); }
    void setImageScale(double x, double y) const;
    void stepTurn(double seconds);
    void stepPop(double seconds);
    void arrived();

    std::string nextImage_;
    double frontTimer_ = 0;
    double growTimer_ = 0;
    double shrinkTimer_ = 0;
    bool revealing_ = false;
    bool doFadeOut_ = false;
    bool testRevealed_ = false;
    MenuElementPositionOffsetTransition::TickOptions flight_;
    MenuColorTransition::TickOptions brightening_;
};

} // namespace menus
