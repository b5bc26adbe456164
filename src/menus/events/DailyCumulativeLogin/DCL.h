#pragma once

#include "menus/host/Calendar.h"
#include "menus/host/Dialogs.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/Spiral.h"
#include "menus/toolkit/Tweener.h"

#include <optional>
#include <vector>

namespace menus {

class RewardsOverlay;

// The daily login calendar of the current island's awakener: a puzzle board whose pieces are the calendar's days. The
// popup says when the next reward can be collected, collects it for free once its time has come, and answers the
// host's result by flying the new piece into the board and then revealing the rewards on its overlay ("Rewards").
// After the last piece the overlay closes the popup and wakes the island.
//
// While it exists it is published as `dcl_popup`, through which the catch-up popup hides its buttons.
//
// The popup "daily_cumulative_login". Parts: its own dimmer "Fade", a direct child; "MainPanel" (below), holding
// "CloseButton", "HelpButton", "CatchUpButton" and "CollectButton" (with "Touch"), each answering "setVisible" and
// "setInvisible"; the board "Layout" (the animation sprites "Sprite", "Reveal" and "Shadow"); "TitleFrame" ("Sprite"),
// "TitleText", "NextCollectMessage", "NextCollectFrame" ("Sprite"), "CompletedMessage" and "CompletedMessageDetails"
// (texts); "Tooltip"; and "Decorations" ("Deco01", "Deco02", "Deco03", and "MotesLeft" and "MotesRight" with
// "Particles"). On the root also the rewards overlay "Rewards", "ViewButton" ("Sprite", "Touch") and "QA_TestPanel",
// which outside QA and debug builds it removes; where it stays, it carries DCLTestPanel, with "Up", "Down" and "Info"
// (a "Touch" each, whose "onTouchUp" it installs, and "Info"'s "Label"). Layout data binds the close button to
// "onClose" and may run "DoPuzzleTest". "MainPanel", "Layout" and "Rewards" must carry their scripts (DCLPanel,
// DCLBoard, RewardsOverlay), which the popup reaches directly.
// Templates it creates: "template_daily_cumulative_login_number", a day's number on the board, named after the
// piece's layer and "_number", whose text "Number" it writes, sizes and colours (a "special" or "final" layer draws
// it larger); the overlay's reward tiles ("template_daily_cumulative_login_reward"), and on an evolution day the tile
// "template_daily_cumulative_login_reward_evo" first.
// Of the host: the player's calendar, the calendar records, the island's awakener, server time, the program
// ShaderOutline, quests, texts and time texts, notifications; subscribes to
// "game::msg::MsgUpdatePlayerDailyCumulativeLogin" and "game::msg::MsgConfirmationSubmission"; asks to collect
// (`Calendar::collect`) and, after the last piece, wakes the island. Plays "audio/sfx/menu_slide.wav",
// "audio/sfx/colossalcalendar_unlockpiece.wav" and "audio/sfx/colossalcalendar_complete.wav".
class DCL final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static constexpr std::string_view publishedName = "dcl_popup";

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onDestroy() override;
    void onTick(double seconds) override;
    void queuePop() override;

    void Show();
    void Hide();
    void RefreshState();
    void HideButtons();
    void onClose() { Hide(); }
    void DoPuzzleTest();
    void DoRewardTest();

    void gotMsgUpdatePlayerDailyCumulativeLogin(const msg::MsgUpdatePlayerDailyCumulativeLogin&);
    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

    // The calendar that the current island's awakener names, 0 without an awakener.
    int calendarId() const;

    Element root;
    DailyLoginState playerState;

    // The rewards overlay, adapted to the calendar.
    struct Rewards;
    Rewards& rewards();

private:
    void revealEnded();

    std::shared_ptr<Rewards> rewards_;
    // What the answers of the running reveal gave, shown together when it ends.
    std::vector<Reward> revealed_;
    bool revealCompletes_ = false;
    bool revealPending_ = false; // from an answer's reveal until its end shows the overlay
};

// The calendar's evolution day falls on every quarter of its rewards: with N rewards and r collected, r mod (N / 4) is
// 0. A calendar of fewer than four rewards has none.
bool isEvolutionDay(const Host&);

struct DCL::Rewards {
    explicit Rewards(DCL& popup);

    // Each is a show of the reveal overlay: the calendar's look, its own tiles, the evolution tile first on an
    // evolution day.
    void Show(std::vector<Reward> list, bool completion);
    // The awakener itself, after the last piece, behind the rewards of an answer that came during its reveal;
    // without an awakener only those rewards, and nothing when there are none.
    void ShowCompletion(std::vector<Reward> earlier = {});
    void Hide();

    // Null where the layout lacks it.
    RewardsOverlay* overlay() const;

    DCL& popup;
    Element element;
    bool isCompletion = false;
    std::vector<Reward> shown;
};

// The popup's panel ("MainPanel"): it stands in place at once, and its board builds when it is post-initialised.
class DCLPanel final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override { populate(); }
    void onTick(double seconds) override;

    void Show();
    void Hide();
    void onDoneHide();
    void populate();
    void setupBackground(int calendarId);
    // A reveal asked for while a piece flies joins that flight: the piece flies once, and each handler runs when it
    // has landed, in the order asked.
    void PlayRevealEffect(Callback<void()> done);
    // Runs `then` once the running reveal has ended, at once when none runs.
    void afterReveal(Callback<void()> then);
    // From the start of a reveal until its completion handlers run.
    bool isRevealing() const { return static_cast<bool>(revealDone_); }

    std::string targetNode; // empty for none
    bool isFinalPiece = false;
    bool isShowingTooltip = false;
    bool willShowTooltip = false;
    double tooltipDelay = 0;
    bool hideTooltip = false;

private:
    Element board() const { return self()["Layout"]; }
    Element boardSprite() const { return board()["Sprite"]; }
    // The popup's script; null, and logged, where layout data gave the popup none.
    DCL* popup() const;
    void addNumber(std::string_view layer, int day, int calendarId);
    void pieceArrived(const std::string& layer);
    void revealEnded();

    std::vector<std::string> number_cache;
    Callback<void()> revealDone_;
};

// The board ("Layout"): it runs the timers of the reveal.
class DCLBoard final : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onTick(double seconds) override;

    std::optional<menus::Spiral> Spiral;
    std::optional<menus::Tweener> Tweener;
    std::optional<menus::Tweener> ShadowTween;
};

// Hides everything but the board and its decorations, and brings it back.
class DCLViewButton final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void Refresh();

    bool inViewMode = false;
};

} // namespace menus

namespace menus {

// For testers: steps through the calendars' days and asks the host to put the player there.
class DCLTestPanel final : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override;
    void refresh();
    void up();
    void down();
    void gotMsgUpdatePlayerDailyCumulativeLoginAlso(const msg::MsgUpdatePlayerDailyCumulativeLogin&);

    int calendarId = 0;
    LoginCalendar calendarData;
    int rewardIdx = 0;

private:
    void readPlayer();
};

} // namespace menus
