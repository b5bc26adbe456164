#pragma once

#include "menus/host/MiniGames.h"
#include "menus/script/ElementScript.h"

#include <array>

namespace menus {

// The badge on the activity button: it pulses while some activity has news that the player has not seen in the open
// activity center. Which news was seen is kept in local settings, as "true" or "false" for each activity.
class ActivityCenterAlert : public ElementScript {
public:
    static constexpr double refreshDelay = 10; // seconds between tests of the activities without messages

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    void setActivityCenter(Element center);
    void Show();
    void Hide();
    bool hasAlert() const;
    void ViewedAlerts();

private:
    enum class Source { Spin, Scratch, Memory, Calendar, Battle };
    static constexpr std::size_t sourceCount = 5;

    bool& state(Source source) { return states_[static_cast<std::size_t>(source)]; }
    bool counts(Source) const;
    bool test(Source) const;
    // Marks the news as unseen when it has just come up.
    void update(Source, bool on);
    void refresh();

    void gotMsgUpdateCurrencyScratchIndicator(const msg::MsgUpdateCurrencyScratchIndicator&);
    void gotMsgUpdateMonsterScratchIndicator(const msg::MsgUpdateMonsterScratchIndicator&);

    std::array<bool, sourceCount> states_{};
    bool isHidden_ = false;
    bool pulsing_ = false;
    bool growing_ = true;
    double pulse_ = 1;
    double pollTimer_ = 0;
    bool sawCenterOpen_ = false;
    Element center_;
};

} // namespace menus
