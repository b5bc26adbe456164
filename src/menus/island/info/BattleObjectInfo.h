#pragma once

#include "menus/island/info/SharedObjectInfo.h"

namespace menus {

// The info panel of the popup "battle_object_info". Its third tab is the monster's moves; it always opens on the bio,
// and leaves the saved tab alone.
class BattleObjectInfo : public SharedObjectInfo {
public:
    using SharedObjectInfo::SharedObjectInfo;

    void onInit() override;
    void initCurrentView() override;
    void refreshView() override;

protected:
    double frameEndY() const override;
    void buildGeneRow() const override { buildMonsterGenes(); }
    void setUpAnimation() const override;
    Element thirdTabButton() const override { return self()["MovesButton"]; }
};

} // namespace menus
