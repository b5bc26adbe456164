#pragma once

#include "menus/collection/fanfare/MonsterFanfare.h"
#include "menus/host/Fanfares.h"

namespace menus {

// Celebrates what the crucible has made, in one of two forms. For an evolved monster the player taps an amber open,
// the monster is revealed and handed over to the book of monsters' spotlight, which ends in the evolve popup. For
// the crucible's new flags the amber cracks by itself, the crucible is revealed with its flags unfurling, and the
// fanfare ends by telling the host.
//
// The popup "monster_evolve_fanfare". Its layout contract is the fanfares' (MonsterFanfare.h). The host writes
// "MonsterID" (0 for the flags), "CostumeID", "GeneString" and "FlagInd" on the root, then calls `setupEvolve`; the
// root answers "SetupMonster" and "SetupFlags". It copies "GeneString" into the gene row's "GeneString" before it runs
// the row's "populate". Of the host, beyond the fanfares': the crucible's animation file,
// unlocked animation and height, its flags (`Fanfares::attachCrucibleFlags`, `playCrucibleFlagOpening`,
// `finishFlagFanfare`, `markCrucibleMonsterViewed`).
class MonsterEvolveFanfare : public MonsterFanfare {
public:
    explicit MonsterEvolveFanfare(Element self);

    static void describe(HandlerTable&);

    // Called by the host once it has written "MonsterID", "CostumeID", "GeneString" and "FlagInd"; a "MonsterID" of 0
    // asks for the flags.
    void setupEvolve();
    void setupMonster();
    void setupFlags();

    static constexpr int NUM_TAPS = 7;

private:
    void refreshTapped() override;
    std::optional<CrackFrame> crackFrame(int taps) const override;
    void endReveal() override;
    void handOver() override;

    void showGenes(bool asFlags) const;

    FlagAttachmentId flags_ = FlagAttachmentId::None;
};

} // namespace menus
