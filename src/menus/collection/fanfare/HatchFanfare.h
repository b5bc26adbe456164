#pragma once

#include "menus/host/Monsters.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/Pulser.h"
#include "menus/toolkit/Tweener.h"
#include "menus/toolkit/ViewGroup.h"

namespace menus {

// Celebrates a monster that has just hatched: the player taps its egg until it cracks, a white flash reveals the
// monster on a celebration backdrop, and a last tap hands it over to the book of monsters, whose spotlight flies it
// into its cell. Some monsters skip the tapping.
class HatchFanfare : public ElementScript {
public:
    explicit HatchFanfare(Element self);

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    // Called by the host once it has written "MonsterID" and "CostumeID"; the world monster may be none.
    void setupMonster(std::int64_t worldMonster);

    static constexpr int NUM_CRACK_TAPS = 7;

private:
    Element egg() const { return self()["EggImage"]; }
    Element monster() const { return self()["MonsterAnim"]; }
    const MonsterType* record() const { return host().monsters.type(monsterId_); }
    bool onIsland(IslandKind kind) const { return host().islands.current().kind == kind; }

    void onTouchedEgg();
    void onEggTap();
    void startCracking();
    void startFlash();
    void doMonsterReveal();
    void endReveal();
    void finishSequence();
    void loadNextMenu();
    void skip();
    void unmute();
    void playMonsterSound();
    void centerElements();
    void chooseBackdrop(const MonsterType&);
    void setWhitening(double factor);

    MonsterTypeId monsterId_{5};
    CostumeId costume_ = CostumeId::None;
    UserMonsterId worldMonster_ = UserMonsterId::None;
    int taps_ = 0;
    bool postReveal_ = false;
    bool revealed_ = false;
    double eggTimer_ = 0;
    double soundTimer_ = 0;

    ViewGroup eggStage_, results_, badge_, backdrop_;
    FadeTransition whitening_, flash_, reveal_, hint_;
    Tweener glow_;
    Pulser pulse_;
    MenuElementPositionOffsetTransition::TickOptions slideTick_;
};

} // namespace menus
