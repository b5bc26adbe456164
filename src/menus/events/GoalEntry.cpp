/*
 * Fills one row of the goal list from its quest and handles the touches on it. onInit builds the
 * rewards, genes and remaining parts and registers handlers on them; updateWidth then shares out
 * the row's width. While its quest is new, the row watches on each tick for the moment it comes
 * into view. Collecting completes the quest directly or, for an entity reward, asks first and
 * leaves the completion to the list. The quest id must be set before init, since everything here
 * starts from that lookup.
 */
#include "menus/events/GoalEntry.h"

#include "menus/events/FillQuestDescription.h"
#include "menus/events/GoalEntries.h"
#include "menus/events/GoalHelp.h"
#include "menus/events/Goals.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Text.h"
#include "menus/script/Easing.h"

#include <cmath>

namespace menus {

namespace {

// A touch that has moved further than this, up and down in all, was a scroll.
constexpr double tapSlack = 10;
constexpr double longestPulseStep = 0.5;
constexpr Color pressedLabel{0.5, 0.5, 0.5};
constexpr Color releasedLabel{1, 1, 1};

} // namespace

void GoalEntry::describe(HandlerTable& handlers)
{
    handlers.add("updateWidth", &GoalEntry::updateWidth);
    handlers.add("canHelp", &GoalEntry::canHelp);
    handlers.add("getHelp", &GoalEntry::getHelp);
}

// Looked up on each use instead of keeping a pointer, as the quest may be gone by the time a
// handler or tick runs. Callers have to check for null.
const Quest* GoalEntry::record() const
{
    return quest != QuestId::None ? host().quests.find(quest) : nullptr;
}

GoalEntries* GoalEntry::list() const
{
    return self().parent().script<GoalEntries>();
}

// The row's parent is the list, and the list's parent is the popup.
Element GoalEntry::popup() const
{
    return self().parent().parent();
}

void GoalEntry::onInit()
{
    const Quest* found = record();
    if (!found) {
        // Without a quest the row stays unfilled, and its tick has nothing to mark as read.
        ticking_ = false;
        return;
    }
    const Quest& shown = *found;
    const QuestRewards& amounts = shown.rewards;
    self().setInt("id", raw(shown.id));
    // The order here is the order down the reward column, and each name becomes both the entry's
    // RewardId and part of its element name.
    rewards_ = {{{"RewardCoins", amounts.coins},
                 {"RewardDiamonds", amounts.diamonds},
                 {"RewardXp", amounts.xp},
                 {"RewardFood", amounts.food},
                 {"RewardShards", amounts.shards},
                 {"RewardEntity", amounts.entity},
                 {"RewardKeys", amounts.keys},
                 {"RewardRelics", amounts.relics}}};
    // Cleared before buildRewards, which sets it to 1 when there is an entity reward.
    // initCollectButton and collect both choose their path by it.
    self().setInt("rewardEntity", 0);
    buildRewards();
    buildGenes(shown);

    const double sx = metrics().menuScaleX;
    if (host().quests.adminViewMode()) {
        if (!shown.complete) {
            const Element controls = self().create("template_admin_goalcontrols", "");
            controls.place({.relativeTo = self(), .offset = {60 * sx, 0}, .priority = -1, .anchors = anchor::center});
            controls.init();
            controls.setString("Id", std::to_string(raw(shown.id)));
        }
        setCollectVisible(false);
        self()["CollectButton"]["Label"].setVisible(false);
    }
    // Only a new quest needs the tick, which waits to mark it as read.
    ticking_ = shown.isNew;

    initParts(shown);
}

// Chains the entries: the first hangs on the column and each later one on the bottom of the entry
// before it, so moving the first moves them all. Rewards with an amount of zero or less get no
// entry.
void GoalEntry::buildRewards()
{
    const Element column = self()["Rewards"];
    int count = 0;
    for (const Reward& reward : rewards_)
        count += reward.amount > 0;
    if (count == 0)
        self()["Progress"].setInt("xOffset", metrics().menuScaleX);

    Element previous;
    Element first;
    for (const Reward& reward : rewards_) {
        if (reward.amount <= 0)
            continue;
        if (reward.id == "RewardEntity")
            self().setInt("rewardEntity", 1);
        const Element entry = column.create("template_rewardentry", "rewardEntry" + std::string(reward.id));
        entry.setString("RewardId", reward.id);
        entry.setString("RewardAmount", std::to_string(reward.amount));
        if (!previous)
            entry.place({.relativeTo = column, .anchors = anchor::right});
        else
            entry.place({.relativeTo = previous, .anchors = anchor::topRight, .targetAnchors = anchor::bottomRight});
        entry.init();
        entry.setPositionBroadcast(true);
        if (!first)
            first = entry;
        previous = entry;
    }
    // Raises the chain by half an entry for each entry after the first, which centres it. Three
    // entries 20 high give -(20 * 0.5 * 2) = -20, and a single one stays at 0.
    if (first)
        first.setFloat("yOffset", -(first.height() * 0.5 * (count - 1)));
    numRewards_ = count;
}

void GoalEntry::buildGenes(const Quest& shown)
{
    const double hud = metrics().hudScale;
    const int count = static_cast<int>(shown.geneImages.size());
    for (int i = 0; i < count; ++i) {
        const Element icon = self().create("template_elementicon", Name("geneItem", i));
        icon.set({{"SpriteName", shown.geneImages[i]},
                  {"SheetName", "xml_resources/hud02.xml"},
                  {"Size", 0.2 * hud},
                  {"Layer", "Clipping"}});
        // Spreads the icons evenly about the row's middle, 15 units apart before scaling: three
        // stand at -15, 0 and 15, two at -7.5 and 7.5.
        icon.place({.offset = {(i - (count - 1) * 0.5) * 15 * hud, 8}, .anchors = anchor::bottom});
        icon.init();
        icon.setPositionBroadcast(true);
    }
}

void GoalEntry::initParts(const Quest& shown)
{
    const double sx = metrics().menuScaleX;
    const double hud = metrics().hudScale;
    const std::string_view font = host().text.textFont();

    const Element icon = self()["GoalIcon"];
    // Hiding the icon also matters to updateWidth, which reserves no width for a hidden one.
    if (shown.image.empty()) {
        icon.setVisible(false);
    } else {
        icon.set({{"spriteName", shown.image},
                  {"sheetName", "xml_resources/" + shown.sheet + ".xml"},
                  {"size", 0.45 * sx},
                  {"layer", "Clipping"}});
    }

    // A quest without a description shows its name, which goes through the same filling in.
    std::string description =
        FillQuestDescription(host(), shown, shown.description.empty() ? shown.name : shown.description);
    if (host().build.debug && (self().find("DebugQuestIds") || self().has("DebugQuestIds")))
        description = "(" + shown.dataId + ")" + description;
    self()["GoalDesc"].set({{"font", font},
                            {"size", 0.225 * sx},
                            {"alignment", "left"},
                            {"replaceOnTranslate", 1},
                            {"text", description},
                            {"autoScale", 1},
                            {"layer", "Clipping"}});

    const Element button = self()["CollectButton"];
    // Runs the template's own onInit first, so that the sizes and text set by initCollectButton
    // are applied on top of it.
    handle(button, "onInit", [this, button] {
        button.runTemplate("onInit");
        if (const Quest* current = record())
            initCollectButton(*current);
    });
    handle(button, "setInvisible", [this] { setCollectVisible(false); });
    handle(button, "setVisible", [this] { setCollectVisible(true); });
    const Element buttonTouch = button["Touch"];
    const Element label = button["Label"];
    handle(buttonTouch, "onTouchDown", [buttonTouch, label](const Touch& touch) {
        buttonTouch.runTemplate("onTouchDown", touch);
        label.setColor(pressedLabel);
    });
    handle(buttonTouch, "onTouchRelease", [buttonTouch, label](const Touch& touch) {
        buttonTouch.runTemplate("onTouchRelease", touch);
        label.setColor(releasedLabel);
    });
    // The label gets its colour back before collect, which may open a dialog or complete the
    // quest.
    handle(buttonTouch, "onTouchUp", [this, buttonTouch, label](const Touch& touch) {
        buttonTouch.runTemplate("onTouchUp", touch);
        label.setColor(releasedLabel);
        collect();
    });

    const Element progress = self()["Progress"];
    const std::string_view bars = "xml_resources/hud01.xml";
    progress["ProgressBarBacking"].set({{"useOffsets", 1},
                                        {"spriteName", "goal_progress_bar_empty"},
                                        {"sheetName", bars},
                                        {"size", 0.5 * hud},
                                        {"layer", "Clipping"}});
    const Element bar = progress["ProgressBar"];
    bar.set({{"useOffsets", 1},
             {"spriteName", "goal_progress_bar_fill"},
             {"sheetName", bars},
             {"size", 0.5 * hud},
             {"layer", "Clipping"}});
    // The full mask sizes are stored on the element before either is cut down, so the filled part
    // is worked out from the whole bar.
    bar.setFloat("FullMaskH", bar.getFloat("maskHeight"));
    bar.setFloat("FullMaskW", bar.getFloat("maskWidth"));
    // Clamped so that the mask never goes negative or past the full bar. A completion of 0.4 on a
    // full width of 200 leaves 80 showing.
    const double done = std::clamp(shown.completion, 0.0, 1.0);
    // When the image lies rotated in its sheet, the bar's length runs along the mask's height, so
    // that side is cut instead of the width.
    if (bar.getInt("isSourceRotated") == 1)
        bar.setFloat("maskHeight", bar.getFloat("FullMaskH") * done);
    else
        bar.setFloat("maskWidth", bar.getFloat("FullMaskW") * done);
    progress["Label"].set({{"multiline", 0},
                           {"autoScaleFactor", 0.01},
                           {"autoScale", 1},
                           {"font", font},
                           {"size", 0.2 * sx},
                           {"alignment", "center"},
                           {"textPadding", 6 * sx},
                           {"text", std::to_string(shown.markersDone) + "/" + std::to_string(shown.markersTotal)},
                           {"layer", "Clipping"}});
    // With a single marker the bar could only read 0/1 or 1/1, so it is hidden. This also clears
    // progressVisible_, which onPostInit reads.
    if (shown.markersTotal == 1)
        setProgressVisible(false);
    handle(progress, "setInvisible", [this] { setProgressVisible(false); });
    handle(progress, "setVisible", [this] { setProgressVisible(true); });

    for (const std::string_view side : {"LeftDivider", "RightDivider"})
        self()[side].set(
            {{"spriteName", "goal_swirl"}, {"sheetName", bars}, {"size", 0.35 * sx}, {"layer", "Clipping"}});
    self()["RightDivider"].setInt("vFlip", 1);

    const Element badge = self()["New"];
    badge.set({{"spriteName", "goal_exclaim"}, {"sheetName", bars}, {"size", 0.6 * hud}, {"layer", "Clipping"}});
    badge.setVisible(shown.isNew);
    handle(badge, "onTick", [this](double seconds) { pulseBadge(seconds); });

    const Element arrow = self()["HelpArrow"]["Sprite"];
    arrow.set({{"spriteName", "arrow01"},
               {"sheetName", bars},
               {"rotation", radians(-123)},
               {"size", 0.25 * hud},
               {"layer", "Clipping"}});
    if (!canHelp())
        arrow.setVisible(false);

    const Element touch = self()["Touch"];
    touch.set({{"layer", "Clipping"}, {"useClipping", 1}});
    handle(touch, "onTouchDown", [this] { dragged_ = 0; });
    // Adds up movement in both directions, so a finger that goes 6 up and 6 back down counts 12
    // and is taken as a scroll, although it ends where it began.
    handle(touch, "onTouchDrag", [this](const Touch& finger) { dragged_ += std::abs(finger.step.y); });
    // Asks canHelp again at the touch, since the answer may have changed after the arrow was set
    // up.
    handle(touch, "onTouchUp", [this] {
        if (dragged_ > tapSlack || !canHelp())
            return;
        getHelp();
    });
}

// Styles the button and decides whether it shows. For a complete quest outside the admin view it
// takes the place of the progress bar; otherwise button and label are hidden.
void GoalEntry::initCollectButton(const Quest& shown)
{
    const Element button = self()["CollectButton"];
    const double sx = metrics().menuScaleX;
    button["UpSprite"].setFloat("size", 0.4 * sx);
    button["Label"].set({{"multiline", 0},
                         {"font", host().text.titleFont()},
                         {"size", 0.2 * sx},
                         {"alignment", "center"},
                         {"textPadding", 6 * sx},
                         {"text", "CONTEXTBAR_COLLECT_LABEL"},
                         {"layer", "Clipping"}});
    if (host().quests.adminViewMode() || !shown.complete) {
        setCollectVisible(false);
        button["Label"].setVisible(false);
        return;
    }
    setProgressVisible(false);
    // The list has to be subscribed before the player can press the button, because it is the list
    // that completes the quest once the dialog is answered.
    if (self().getInt("rewardEntity") == 1)
        if (GoalEntries* entries = list())
            entries->listenForEntityCollections();
}

// Has to wait until init is over, as the reward count and the bar's visibility are settled there.
// With neither of them in the row, the button moves to offset 0.
void GoalEntry::onPostInit()
{
    if (!progressVisible_ && numRewards_ == 0)
        self()["CollectButton"].setInt("xOffset", 0);
}

// Calls the template's version, because initParts replaces the button's setVisible and
// setInvisible with handlers that lead back here; running those would never end.
void GoalEntry::setCollectVisible(bool visible)
{
    self()["CollectButton"].runTemplate(visible ? "setVisible" : "setInvisible");
    collectVisible_ = visible;
}

void GoalEntry::setProgressVisible(bool visible)
{
    const Element progress = self()["Progress"];
    for (const std::string_view part : {"ProgressBarBacking", "ProgressBar", "Label"})
        progress[part].setVisible(visible);
    progressVisible_ = visible;
}

// Gives the description what the other parts leave. At a scale of 1, a width of 400 less an icon
// of 40 + 8, a button of 60, rewards of 50 and an arrow of 20 + 5 leaves 217. The button's width
// is taken off even while it is hidden.
void GoalEntry::updateWidth(double width)
{
    const double sx = metrics().menuScaleX;
    const Element icon = self()["GoalIcon"];
    const double iconWidth = icon.isVisible() ? icon.width() + 8 * sx : 0;
    const double buttonWidth = self()["CollectButton"].width();
    const Element rewards = self()["Rewards"];
    double rewardWidth = 0;
    // An empty reward column is shrunk to no width, so it takes up no room in the layout either.
    if (numRewards_ > 0)
        rewardWidth = rewards.width();
    else
        rewards.setSize({0, rewards.height()});
    const double arrowWidth = self()["HelpArrow"].width() + 5 * sx;

    const Element description = self()["GoalDesc"];
    description.setSize({width - iconWidth - buttonWidth - rewardWidth - arrowWidth, description.height()});
    description.setFloat("xOffset", iconWidth);
    if (iconWidth == 0)
        self()["New"].setFloat("xOffset", -12 * sx);
    // The new sizes and offsets are all set by now, so one pass over the layout takes them in
    // together.
    self().recomputeLayout();
}

// Works the answer out afresh instead of reading the stored canHelpResult, which the list uses for
// its sorting.
bool GoalEntry::canHelp() const
{
    const Quest* shown = record();
    return shown && GoalHelp::canHelp(*shown, popup());
}

void GoalEntry::getHelp() const
{
    if (const Quest* shown = record())
        GoalHelp::getHelp(*shown, popup());
}

// The values come from the list, so all its rows' badges pulse in step.
std::pair<int, double> GoalEntry::getNotificationValues() const
{
    const GoalEntries* entries = list();
    return entries ? entries->notificationValues() : std::pair{1, 0.0};
}

void GoalEntry::collect()
{
    if (self().getInt("rewardEntity") == 1) {
        // The name is stored before the dialog opens, because the list reads it when the answer
        // arrives and ignores an answer without one.
        if (GoalEntries* entries = list())
            entries->self().setString("clickedQuestName", self().name());
        host().dialogs.confirm({.id = GoalEntries::entityRewardConfirmation, .text = "CONFIRM_PLACEMENT_NOMOVE"});
        return;
    }
    host().quests.complete(quest);
}

// Marks the quest read once its row shows inside the band.
void GoalEntry::onTick(double)
{
    if (!ticking_)
        return;
    const Quest* shown = record();
    const Goals* goals = popup().script<Goals>();
    // A quest that is gone or was marked as read elsewhere ends the watch for good.
    if (!shown || !shown->isNew) {
        ticking_ = false;
        return;
    }
    const Rect row = self().rect();
    const Rect band = goals ? goals->clipBand() : Rect{};
    // Any overlap is enough. With a band from 100 to 500, a row from 480 to 540 counts as seen,
    // while one from 500 to 560 only touches the edge and does not.
    if (self().isVisible() && row.bottom() > band.y && row.y < band.bottom()) {
        host().quests.markRead(quest);
        ticking_ = false;
    }
}

void GoalEntry::pulseBadge(double seconds)
{
    const auto [state, value] = getNotificationValues();
    // Scales the size that initParts gave the badge: a value of 1 keeps 0.6 of the HUD scale, and
    // 1.25 makes it 0.75.
    if (state != 0 && seconds <= longestPulseStep)
        self()["New"].setFloat("size", 0.6 * metrics().hudScale * value);
}

} // namespace menus
