#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The activity center's button of the daily login calendar. It shows once the player has reached the island's
// calendar, and opens it where the island has an awakener; elsewhere it explains why it cannot.
class ActivityCenterCalendarButton : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    // Also run by the activity center after a change of level, with the argument true.
    void onPostInit() override;

    void setVisible();
    void setInvisible();
    void enable();
    void disable();
    void select();

private:
    void closeCenter() const;
    void explain() const;
    void released() const;

    bool enabled_ = false;
};

} // namespace menus
