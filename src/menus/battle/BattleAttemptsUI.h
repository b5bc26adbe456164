#pragma once

#include "menus/host/Battles.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The row of versus attempts: one icon per attempt, lit for those left, or, with none left, the time until they
// refill. When the wait is over it asks the host for the refill, once, until the answer comes.
class BattleAttemptsUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    void populate();
    void refreshUI();
    void gotMsgBattleAttemptsRefreshed(const msg::MsgBattleAttemptsRefreshed&);

private:
    // The player's record for the row's campaign, or null.
    const VersusPlayer* record() const;
    void centre(Element last) const;
};

} // namespace menus
