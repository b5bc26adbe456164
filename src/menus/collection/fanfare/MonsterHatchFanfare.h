#pragma once

#include "menus/collection/fanfare/MonsterFanfare.h"

namespace menus {

// Celebrates a monster that has just hatched: the player taps its egg until it cracks, a white flash reveals the
// monster on a celebration backdrop, and a last tap hands it over to the book of monsters, whose spotlight flies it
// into its cell. Some monsters skip the tapping. On the magical nexus the egg is an orb, for a dipster a door.
//
// The popup "monster_hatch_fanfare". Its layout contract is the fanfares' (MonsterFanfare.h). The host writes
// "MonsterID" and "CostumeID" on the root after the push, then calls `setupMonster` (`Menus::call`). It writes the
// species into the gene row's "MonsterId" before it runs the row's "populate". It marks the egg
// viewed (`Fanfares::markEggViewed`), sends the analytics event "book_o_monsters" and unmutes the world monster as it
// ends.
class MonsterHatchFanfare : public MonsterFanfare {
public:
    explicit MonsterHatchFanfare(Element self);

    static void describe(HandlerTable&);

    void onInit() override;
    // Lets the hatched monster be heard again, as Skip does.
    void queuePop() override;

    // Called by the host once it has written "MonsterID" and "CostumeID"; the world monster may be none. The host
    // mutes it before it opens the fanfare.
    void setupMonster(std::int64_t worldMonster);

    static constexpr int NUM_CRACK_TAPS = 7;

private:
    void refreshTapped() override;
    std::optional<CrackFrame> crackFrame(int taps) const override;
    void endReveal() override;
    void handOver() override;

    bool startsByItself(const MonsterType&) const;
    void skip();
    void unmute();

    UserMonsterId worldMonster_ = UserMonsterId::None;
};

} // namespace menus
