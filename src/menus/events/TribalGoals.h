#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/SlideIn.h"

namespace menus {

// The tribal goals popup: the tribe's quests with their rewards and completion, and the time left of the tribal period.
// It slides in from the left over a dimmed background, and clips its rows to the panel below its title. Its rows are
// layout data ("template_tribalgoalentry") drawn from the variables that it writes.
//
// The popup "tribal_goals". Parts: the panel "bg", which slides by its "xOffset"; the dimmer "FadedBG" ("Sprite");
// "TimeRemaining" ("Text"), whose initialisation and tick it installs; and the list "GoalEntries" with its "Swiper"
// (it keeps "NumGoals" and "FirstGoal").
// Templates it creates: "template_tribalgoalentry", a row named by the quest's id, with "GoalDesc", "GoalSheet",
// "GoalIcon", "RewardCoins", "RewardDiamonds", "RewardXp", "RewardFood", "RewardShards", "RewardEntity" and
// "Complete".
// Of the host: the tribal quest list and its records, the time left of the tribal period, the metrics and the
// "Clipping" clip; plays "audio/sfx/quest_icon_open.wav".
class TribalGoals final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;

    // Places the panel, the dimmer and the clip band for the current time of the slide.
    void TickTransition() const { slide_.Place(); }

private:
    void updateClipping() const;
    void initTimeText();
    void updateTimeText();
    void populate();
    void initSwiper();
    void tickSwiper();

    SlideIn slide_{.popup = self(), .afterPlacing = [this] { updateClipping(); }};
    std::string timeShown_;
};

} // namespace menus
