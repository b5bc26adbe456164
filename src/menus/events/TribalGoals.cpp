/*
 * Fills a popup with one row per tribal quest, slides it in, and refreshes its countdown and
 * scroll position as it ticks. Initialisation builds the rows first, and the swiper is set up when
 * it reports its own post-init, because the scroll range is worked out from the rows. The list's
 * "NumGoals" and "FirstGoal" carry the result of the build to the swiper code. Each row hangs from
 * the one before, so scrolling has to move only the first.
 */
#include "menus/events/TribalGoals.h"

#include "menus/host/Audio.h"
#include "menus/host/Quests.h"
#include "menus/host/Text.h"
#include "menus/host/Tree.h"
#include "menus/toolkit/Swiper.h"

#include <algorithm>

namespace menus {

namespace {

// The band leaves this much at each side of the panel, and its title frame above.
constexpr double sideMargin = 10;
// Multiplied by the HUD scale where the clip band is worked out, unlike the side margin.
constexpr double titleHeight = 50;
constexpr double scrollExtra = 30;

// Looks up the row that populate() recorded. With no quests the name stays empty, and the result
// is an empty Element that tests false.
Element firstRow(Element list)
{
    const std::string& name = list.getString("FirstGoal");
    return name.empty() ? Element() : list.child(name);
}

} // namespace

void TribalGoals::describe(HandlerTable& handlers)
{
    handlers.add("TickTransition", &TribalGoals::TickTransition);
}

void TribalGoals::onInit()
{
    // Must come before populate(), which places the popup for the slide's current time while it
    // adds rows.
    slide_.transitionTime = 0;
    initTimeText();
    const Element list = self()["GoalEntries"];
    // populate() writes "FirstGoal" only when there is a quest, so the reset is what makes
    // firstRow() come back empty for an empty list.
    list.setInt("NumGoals", 0);
    list.setString("FirstGoal", "");
    populate();
    const Element swiper = list["Swiper"];
    handle(swiper, "onPostInit", [this] { initSwiper(); });
}

void TribalGoals::onPostInit()
{
    slide_.transitionState = SlideIn::State::Opening;
    host().audio.playSound("audio/sfx/quest_icon_open.wav");
}

void TribalGoals::onTick(double seconds)
{
    // A false return ends the tick here, before the time text or the rows are touched.
    if (!slide_.Tick(seconds))
        return;
    updateTimeText();
    tickSwiper();
}

void TribalGoals::queuePop()
{
    slide_.Close();
}

void TribalGoals::updateClipping() const
{
    // The panel's rectangle is cut down first and then multiplied by the device scale. With a HUD
    // scale of 1, a device scale of 2 and a panel of 300 by 400 at (0, 0), the band starts at (20,
    // 100) and measures 560 by 700.
    const Rect bg = self()["bg"].rect();
    const double hud = metrics().hudScale;
    const double sx = metrics().deviceScaleX;
    const double sy = metrics().deviceScaleY;
    host().tree.setLayerClip("Clipping", {(bg.x + sideMargin) * sx, (bg.y + titleHeight * hud) * sy,
                                          (bg.width - 2 * sideMargin) * sx, (bg.height - titleHeight * hud) * sy});
}

void TribalGoals::initTimeText()
{
    self()["TimeRemaining"]["Text"].set({{"font", host().text.textFont()},
                                         {"size", 0.38 * metrics().hudScale},
                                         {"alignment", "center"},
                                         {"autoScale", 1},
                                         {"layer", "MidFrontPopUps"}});
    updateTimeText();
}

// Written only when the host's time string changes.
void TribalGoals::updateTimeText()
{
    // A period that has already ended counts as 0 seconds, not as a negative time.
    std::string time = host().text.timeLeft(std::max(0.0, host().quests.tribalSecondsLeft()));
    if (time == timeShown_)
        return;
    timeShown_ = std::move(time);
    self()["TimeRemaining"]["Text"].setText(host().text.translate("LABEL_DIAMOND_TIME") + " - " + timeShown_);
}

void TribalGoals::populate()
{
    const Element list = self()["GoalEntries"];
    const std::span<const Quest> quests = host().quests.tribalQuests();
    Element previous;
    for (const Quest& quest : quests) {
        const QuestRewards& rewards = quest.rewards;
        const Element row = list.create("template_tribalgoalentry", std::to_string(raw(quest.id)));
        row.set({{"GoalDesc", quest.description},
                 {"GoalSheet", quest.sheet},
                 {"GoalIcon", quest.image},
                 {"RewardCoins", rewards.coins},
                 {"RewardDiamonds", rewards.diamonds},
                 {"RewardXp", rewards.xp},
                 {"RewardFood", rewards.food},
                 {"RewardShards", rewards.shards},
                 {"RewardEntity", rewards.entity},
                 {"Complete", quest.complete ? 1 : 0}});
        // The first row hangs from the top of the list, and each later one from the bottom edge of
        // the row before it.
        if (!previous) {
            row.place({.relativeTo = list, .offset = {-5, 0}, .priority = -1, .anchors = anchor::top});
            list.setString("FirstGoal", row.name());
        } else {
            row.place({.relativeTo = previous, .anchors = anchor::top, .targetAnchors = anchor::bottom});
        }
        row.init();
        row.setPositionBroadcast(true);
        TickTransition();
        previous = row;
    }
    list.setInt("NumGoals", static_cast<std::int64_t>(quests.size()));
    // Moves the first row's y from 0 to 1. If the scroll offset is 0, the next tickSwiper() finds
    // a difference and writes the offset again.
    if (const Element first = firstRow(list))
        first.setOffset({first.offset().x, first.offset().y + 1});
}

void TribalGoals::initSwiper()
{
    const Element list = self()["GoalEntries"];
    const Swiper swiper(list["Swiper"]);
    swiper.configure(SwipeDirection::Vertical, SwipeMode::Free, Swiper::defaultSteps);
    swiper.listenToTouches(list);
    const double hud = metrics().hudScale;
    if (const Element first = firstRow(list)) {
        // Takes every row to be as high as the first. Eight rows of 60 in a list of 300 at a HUD
        // scale of 1 give 480 - 300 + 30 = 210 to scroll; rows that fit give 0.
        const double content = list.getInt("NumGoals") * first.height();
        swiper.setScrollSize(list.height() < content ? content - list.height() + scrollExtra * hud : 0);
    }
    if (hud == 1)
        list.setInt("yOffset", 10);
}

// Only the first row moves; the others hang from it.
void TribalGoals::tickSwiper()
{
    const Element list = self()["GoalEntries"];
    const Element first = firstRow(list);
    const double offset = Swiper(list["Swiper"]).scrollOffset();
    if (first && first.offset().y != offset)
        first.setOffset({first.offset().x, offset});
}

} // namespace menus
