/*
 * Runs the login calendar popup: a board of puzzle pieces that stand for rewards, the buttons
 * around it and the overlay that presents what was collected. A collect hides the buttons and asks
 * the server; its answer arrives as a message, makes the target piece fly into place and then
 * opens the overlay. Dismissing ordinary rewards rebuilds the buttons and the board, while
 * dismissing the completion closes the popup and may start the island's awakening. DCLBoard's tick
 * drives the reveal, and rebuilds caused by an answer wait until it has ended.
 */
#include "menus/events/DailyCumulativeLogin/DCL.h"

#include "menus/events/DailyCumulativeLogin/DCLRewardEvo.h"
#include "menus/events/OverlayTiles.h"
#include "menus/gamedata/DCLReward.h"
#include "menus/gamedata/IslandAwakening.h"
#include "menus/host/Audio.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Clock.h"
#include "menus/host/Components.h"
#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/host/Quests.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"
#include "menus/store/RewardsOverlay.h"
#include "menus/toolkit/BasicFader.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/Timing.h"
#include "menus/toolkit/Tooltip.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <utility>

namespace menus {

namespace {

constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
constexpr std::string_view unlockSound = "audio/sfx/colossalcalendar_unlockpiece.wav";
constexpr std::string_view completeSound = "audio/sfx/colossalcalendar_complete.wav";
constexpr std::string_view firstVisit = "FIRST_COLOSSAL_CALENDAR_VISIT";
constexpr std::string_view numberTemplate = "template_daily_cumulative_login_number";
constexpr std::string_view completeAnimation = "calendar_complete";
constexpr double finishedPictureSeconds = 2;
constexpr double pieceAnimationSeconds = 0.88;

// The piece flies in on a spiral, its shadow below it closing in half a second before it lands; the picture then
// rests, and rests once more after the last piece.
constexpr double spiralSeconds = 3;
// In radians: 4.5 pi is two and a quarter turns, unwound to 0 as the piece lands.
constexpr double spiralTurns = 4.5 * std::numbers::pi;
constexpr double spiralFactor = 20; // times the HUD scale
constexpr double restSeconds = 2.5;
// 3 - 0.5 = 2.5 seconds.
constexpr double shadowSeconds = spiralSeconds - 0.5;
constexpr double shadowDrop = 32;

// A day number's shift from the middle of its piece, in units of the board animation.
struct NumberOffset {
    std::string_view layer;
    double x;
    double y;
};

// What one calendar changes in the panel's look. setupBackground pairs the sprites with the
// decoration elements by position, so their order matters.
struct Decorations {
    int calendarId;
    std::string_view sheet;
    std::array<std::string_view, 3> sprites; // "Deco01", "Deco02", "Deco03"
    std::string_view motes;                  // empty for none
    std::string_view moteImage;
    std::span<const NumberOffset> numberOffsets;
};

constexpr std::array<std::string_view, 3> plantDecorations{"plant_BG_deco_upper_left", "plant_BG_deco_lower_left",
                                                           "plant_BG_deco_upper_right"};

// Only pieces whose number would sit badly in the middle need a row; a layer without one gets no
// shift.
constexpr NumberOffset plantNumbers[]{
    {"piece_08", 0, 8},  {"piece_09", 6, -8}, {"piece_11", -4, 9}, {"piece_14", 4, 11},   {"piece_16", -2, 18},
    {"piece_18", 0, 10}, {"piece_21", 0, 8},  {"piece_22", 0, 8},  {"piece_24", -12, -8}, {"piece_28", -11, 18},
};
constexpr NumberOffset coldNumbers[]{
    {"piece_07", 0, 14}, {"piece_08", -4, 16}, {"piece_09", 6, -8}, {"piece_11", -4, 9}, {"piece_13", 6, 4},
    {"piece_14", 4, 11}, {"piece_16", -2, 18}, {"piece_18", 0, 10}, {"piece_21", 0, 4},  {"piece_22", 0, 8},
    {"piece_23", -4, 8}, {"piece_24", -6, 0},  {"piece_25", -4, 8}, {"piece_26", 6, 0},  {"piece_28", -6, 4},
};
constexpr NumberOffset airNumbers[]{
    {"piece_05", 0, 4},         {"piece_06", -6, 0},   {"piece_08", 0, 8},   {"piece_09", -4, 4},
    {"piece_11", 0, 9},         {"piece_12", -16, 10}, {"piece_14", 4, 11},  {"piece_16", -2, 18},
    {"piece_18", 0, 10},        {"piece_21", -6, 2},   {"piece_22", -8, -8}, {"piece_24", -6, -8},
    {"piece_25", -16, 12},      {"piece_27", 8, 14},   {"piece_28", -6, 4},  {"piece_special_01", -12, 0},
    {"piece_special_03", 8, 8},
};
constexpr NumberOffset waterNumbers[]{
    {"piece_02", 0, 8},   {"piece_08", 0, 8},   {"piece_11", 0, 14}, {"piece_13", -6, 2},         {"piece_14", 0, -6},
    {"piece_17", -6, 10}, {"piece_19", -10, 0}, {"piece_21", -8, 8}, {"piece_special_03", -4, 8},
};
constexpr NumberOffset earthNumbers[]{
    {"piece_07", 0, 8},    {"piece_08", 0, 8}, {"piece_11", 0, 8}, {"piece_13", -10, 0},
    {"piece_16", -10, 10}, {"piece_17", 0, 8}, {"piece_23", 0, 8},
};

// Calendars 2 and 3 draw the plant decorations on their own sheets.
const Decorations decoration_settings[]{
    {1, "xml_resources/colossal_calendar_plant_sheet.xml", plantDecorations, "particles/particle_motes.psi",
     "gfx/particles/particle_mote", plantNumbers},
    {2, "xml_resources/colossal_calendar_cold_sheet.xml", plantDecorations, "particles/particle_snow.psi",
     "gfx/particles/particle_snowflake", coldNumbers},
    {3, "xml_resources/colossal_calendar_air_sheet.xml", plantDecorations, "", "", airNumbers},
    {4,
     "xml_resources/colossal_calendar_water_sheet.xml",
     {"water_BG_deco_upper_left", "water_BG_deco_lower_left", "water_BG_deco_upper_right"},
     "particles/particle_motes.psi",
     "gfx/particles/particle_bubble",
     waterNumbers},
    {5,
     "xml_resources/colossal_calendar_earth_sheet.xml",
     {"earth_BG_deco_upper_left", "earth_BG_deco_lower_left", "earth_BG_deco_upper_right"},
     "particles/particle_motes.psi",
     "gfx/particles/particle_mote",
     earthNumbers},
};

// Null for an id without a row, 0 included. setupBackground then leaves the decorations as they
// are, and the day numbers stay unshifted.
const Decorations* decorationsOf(int calendarId)
{
    const auto found = std::ranges::find(decoration_settings, calendarId, &Decorations::calendarId);
    return found != std::end(decoration_settings) ? &*found : nullptr;
}

// For calendar 1 the layer "piece_09" gives (6, -8). Calendar 5 has no row for that layer, so
// there the shift is zero.
Point numberOffset(int calendarId, std::string_view layer)
{
    if (const Decorations* row = decorationsOf(calendarId)) {
        const auto found = std::ranges::find(row->numberOffsets, layer, &NumberOffset::layer);
        if (found != row->numberOffsets.end())
            return {found->x, found->y};
    }
    return {};
}

// The island's awakener decides which calendar the popup is about; 0 stands for an island without
// one.
int awakenerCalendar(const Host& host)
{
    const Structure* awakener = host.structures.awakener();
    return awakener ? awakener->calendarId : 0;
}

int calendarIdOf(const LoginCalendar* calendar)
{
    return calendar ? calendar->id : 0;
}

void setButtonVisible(Element button, bool visible)
{
    button.run(visible ? "setVisible" : "setInvisible");
}

} // namespace

// Evolution days split the calendar into quarters: 28 rewards make a period of 7, so the indices
// 0, 7, 14, 21 and 28 qualify. The division drops the remainder, and a calendar with fewer than
// four rewards gives 0, which must be ruled out before the modulo. A player whose login calendar
// is not the awakener's has no such day.
bool isEvolutionDay(const Host& host)
{
    const DailyLoginState& login = host.calendar.dailyLogin();
    if (awakenerCalendar(host) != login.calendarId)
        return false;
    const LoginCalendar* calendar = host.calendar.find(login.calendarId);
    const int period = calendar ? calendar->rewardCount() / 4 : 0;
    return period > 0 && login.rewardIndex % period == 0;
}

// --- The popup ---

void DCL::describe(HandlerTable& handlers)
{
    handlers.add("Show", &DCL::Show);
    handlers.add("Hide", &DCL::Hide);
    handlers.add("RefreshState", &DCL::RefreshState);
    handlers.add("HideButtons", &DCL::HideButtons);
    handlers.add("onClose", &DCL::onClose);
    handlers.add("DoPuzzleTest", &DCL::DoPuzzleTest);
    handlers.add("DoRewardTest", &DCL::DoRewardTest);
}

void DCL::onInit()
{
    root = self();
    self().runtime().publish(publishedName, self());
    // The overlay's callbacks keep this object's address, so it is created once in place and must
    // not be moved or copied.
    rewards_ = std::make_shared<Rewards>(*this);
    RefreshState();
    subscribe("gotMsgUpdatePlayerDailyCumulativeLogin", &DCL::gotMsgUpdatePlayerDailyCumulativeLogin);
    subscribe("gotMsgConfirmationSubmission", &DCL::gotMsgConfirmationSubmission);
}

void DCL::onPostInit()
{
    // Children post-initialise after their parent: the board is built first, so that the popup shows it built.
    self()["MainPanel"].postInit();
    if (host().quests.holds(firstVisit))
        host().dialogs.notify(firstVisit);
    if (!host().build.qa && !host().build.debug)
        self()["QA_TestPanel"].remove();
    Show();
}

void DCL::onDestroy()
{
    // Another popup may have been published under the name since; its entry must not be wiped.
    if (self().runtime().published(publishedName) == self())
        self().runtime().publish(publishedName, Element());
}

// May be called only once onInit has created the object.
DCL::Rewards& DCL::rewards()
{
    return *rewards_;
}

int DCL::calendarId() const
{
    return awakenerCalendar(host());
}

void DCL::onTick(double)
{
    // The message's visibility is also the switch for the countdown: while it is hidden, in view
    // mode for one, the tick cannot bring the collect button back.
    const Element message = self()["MainPanel"]["NextCollectMessage"]["Text"];
    if (!message.isVisible())
        return;
    // The difference is taken in whole milliseconds and only then turned into seconds: 90500 ms
    // left become 90.5.
    const double remaining =
        static_cast<double>(playerState.nextCollectMilliseconds - host().clock.serverMilliseconds()) / 1000;
    if (remaining > 0) {
        message.setText(replacePlaceholders(host().text.translate("NEXT_COLLECT_MESSAGE"),
                                            {{"${TIME}", host().text.timeLeft(remaining)}}));
        return;
    }
    // Ready without a refresh.
    const Element panel = self()["MainPanel"];
    // With the message hidden the next tick returns early, so this change from waiting to ready is
    // made once.
    message.setVisible(false);
    panel["NextCollectFrame"]["Sprite"].setVisible(false);
    setButtonVisible(panel["CollectButton"], true);
    setButtonVisible(panel["CatchUpButton"], false);
}

void DCL::queuePop()
{
    // While the overlay shows, a close request dismisses it as a tap would and does not close the
    // calendar directly.
    const RewardsOverlay* overlay = rewards().overlay();
    if (overlay && overlay->isShowing)
        rewards().Hide();
    else
        Hide();
}

// The popup's own dimmer is its child: the overlay's dimmer of the same name must not stand in for it, for it would
// cover the panel.
void DCL::Show()
{
    const Element dimmer = self().child("Fade");
    if (auto* fader = dimmer.needScript<BasicFader>())
        fader->Show();
    else if (!dimmer)
        host().log.error("No element \"Fade\" directly in the calendar: it shows and closes undimmed");
    if (auto* panel = self()["MainPanel"].needScript<DCLPanel>())
        panel->Show();
    host().audio.playSound(slideSound);
}

void DCL::Hide()
{
    // Looked up first, because the panel's hide can remove the popup before the dimmer is told to
    // fade.
    const Element dimmer = self().child("Fade");
    // The panel's hide removes the popup; without the panel nothing would.
    if (auto* panel = self().find("MainPanel").script<DCLPanel>())
        panel->Hide();
    else
        root.remove();
    if (auto* fader = dimmer.script<BasicFader>())
        fader->Hide();
    host().audio.playSound(slideSound);
}

// Derives the whole set of visible parts from the player's login state and the awakener's
// calendar, without regard to what was shown before. That is why it can undo both HideButtons and
// the view mode.
void DCL::RefreshState()
{
    const int id = calendarId();
    playerState = host().calendar.dailyLogin();
    // 0 when the awakener's calendar has no record, which counts as not active below.
    const int recordId = calendarIdOf(host().calendar.find(id));

    const Element panel = self()["MainPanel"];
    const auto show = [&panel](std::string_view name, std::string_view part, bool visible) {
        panel[name][part].setVisible(visible);
    };
    // Active means that the player is working on the very calendar that this island's awakener
    // asks for. Otherwise the completed messages take the place of the title and the collect
    // controls.
    const bool active = recordId > 0 && recordId == playerState.calendarId;
    if (active) {
        const bool waiting = playerState.nextCollectMilliseconds - host().clock.serverMilliseconds() > 0;
        show("TitleFrame", "Sprite", true);
        show("TitleText", "Text", true);
        if (waiting)
            host().log("show next collect!");
        show("NextCollectMessage", "Text", waiting);
        show("NextCollectFrame", "Sprite", waiting);
        setButtonVisible(panel["CollectButton"], !waiting);
        // Catching up is offered only while the ordinary collect still has to wait and days are
        // left: with 2 of 3 used the button shows, with 3 of 3 it does not.
        setButtonVisible(panel["CatchUpButton"], waiting && playerState.catchUpDaysUsed < playerState.catchUpDays);
    } else {
        show("TitleFrame", "Sprite", false);
        show("TitleText", "Text", false);
        setButtonVisible(panel["CollectButton"], false);
        setButtonVisible(panel["CatchUpButton"], false);
        show("NextCollectMessage", "Text", false);
        show("NextCollectFrame", "Sprite", false);
    }
    setButtonVisible(panel["CloseButton"], true);
    setButtonVisible(panel["HelpButton"], active);
    show("CompletedMessage", "Text", !active);
    show("CompletedMessageDetails", "Text", !active);
    panel["CloseButton"].setFloat("xOffset", 4 * metrics().hudScale);
}

void DCL::HideButtons()
{
    const Element panel = self()["MainPanel"];
    for (const std::string_view button : {"CollectButton", "CloseButton", "HelpButton", "CatchUpButton"})
        setButtonVisible(panel[button], false);
}

void DCL::DoPuzzleTest()
{
    self()["MainPanel"].as<DCLPanel>().PlayRevealEffect([this] { host().log("done!"); });
}

void DCL::DoRewardTest()
{
    host().log("Do Reward Test!");
}

// Sorts a server answer into three cases: a failure closes the popup with a notice, rewards or a
// completion start the reveal, and a plain state update rebuilds the calendar once no reveal is
// running.
void DCL::gotMsgUpdatePlayerDailyCumulativeLogin(const msg::MsgUpdatePlayerDailyCumulativeLogin& answer)
{
    host().log("Got Server Response:", answer.success ? "true" : "false");
    if (!answer.success) {
        root.remove();
        host().dialogs.notify("PROBLEM_CLAIMING_REWARD");
        return;
    }
    // Without its board the answer is not revealed, and goes on at once to the overlay or the refresh.
    DCLPanel* panel = self()["MainPanel"].needScript<DCLPanel>();
    if (answer.completed || !answer.rewards.empty()) {
        // An answer that comes while a piece is still flying joins that reveal, so that the overlay shows what each
        // answer gave.
        if (answer.completed)
            revealCompletes_ = true;
        else
            revealed_.insert(revealed_.end(), answer.rewards.begin(), answer.rewards.end());
        // Only the first answer starts the flight. Later ones have already left their rewards or
        // the completion flag above, and revealEnded collects them all together.
        if (!std::exchange(revealPending_, true)) {
            if (panel)
                panel->PlayRevealEffect([this] { revealEnded(); });
            else
                revealEnded();
        }
    } else if (!revealPending_) {
        // A rebuild would hide the flying piece and bring the buttons back under it; after an answer's reveal the
        // overlay's return to the calendar rebuilds anyway.
        const auto rebuild = [this] {
            RefreshState();
            // Looked up again, since this may run well after the answer came, when a reveal had to
            // finish first.
            if (auto* board = self().find("MainPanel").script<DCLPanel>())
                board->populate();
        };
        if (panel)
            panel->afterReveal(rebuild);
        else
            rebuild();
    }
}

// Hands everything gathered during the reveal to the overlay in one go. The flag, the list and the
// completion mark are reset before the overlay opens, so that an answer arriving from then on
// begins a reveal of its own.
void DCL::revealEnded()
{
    revealPending_ = false;
    std::vector<Reward> list = std::exchange(revealed_, {});
    if (std::exchange(revealCompletes_, false))
        rewards().ShowCompletion(std::move(list));
    else
        rewards().Show(std::move(list), false);
}

void DCL::gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission& answer)
{
    // Only a refusal is handled: the buttons that the current state allows come back, in case
    // HideButtons had taken them away.
    if (answer.messageID == "GET_DIAMONDS" && !answer.choice)
        RefreshState();
}

// --- The rewards overlay ---

DCL::Rewards::Rewards(DCL& owner) : popup(owner), element(owner.self()["Rewards"])
{
    // Without the script nothing is installed and overlay() stays null; Show then goes straight on
    // to Hide.
    RewardsOverlay* found = element.needScript<RewardsOverlay>();
    if (!found)
        return;
    RewardsOverlay& adapted = *found;
    adapted.look = {.backdrop = "gfx/menu/gradient_bg_colosseye",
                    .pattern = "gfx/menu/bg_symbols_colosseye",
                    .additivePattern = true,
                    .patternMaxFade = 0.8};
    adapted.showSound.clear();
    adapted.onShowStart = [this](std::span<const Reward>) { overlay()->Cleanup(); };
    adapted.makeTiles = [this](std::span<const Reward> list) {
        const Host& host = popup.host();
        RewardsOverlay& shownOn = *overlay();
        shownOn.items.clear();
        // On an evolution day that tile takes slot 0 and the ordinary rewards are numbered from 1,
        // so that the tile names do not clash.
        const bool evolution = isEvolutionDay(host);
        host.log("isEvoDay?", evolution ? "true" : "false");

        int slot = 0;
        if (evolution) {
            const Element tile = element.create(DCLRewardEvo::templateName, "rewardItem" + std::to_string(slot));
            placeOverlayTile(shownOn, tile, [slot](Element made) {
                if (auto* evolution = made.needScript<DCLRewardEvo>())
                    evolution->Init(slot);
            });
            ++slot;
        }
        addRewardTiles(shownOn, list, slot);
    };
    // Reads isCompletion when the overlay asks for the text, not when this callback is installed;
    // Show therefore has to set it first.
    adapted.claimText = [this](bool) {
        return std::string(isCompletion ? "COLOSSEYE_ACTIVATED" : "CLAIM_REWARDS_FROM_MARKET");
    };
    adapted.onTap = [this] {
        // Off before Hide, so that a second tap cannot run the dismissal again.
        element["Fade"]["Touch"].setEnabled(false);
        Hide();
    };
}

RewardsOverlay* DCL::Rewards::overlay() const
{
    return element.script<RewardsOverlay>();
}

void DCL::Rewards::Show(std::vector<Reward> list, bool completion)
{
    // Both members are set before the overlay starts, because its callbacks read isCompletion and
    // the list has to live on after this call.
    isCompletion = completion;
    shown = std::move(list);
    // Without the overlay the rewards go unshown, and the popup goes on as if the player had dismissed them.
    if (RewardsOverlay* shownOn = overlay())
        shownOn->Show(shown);
    else
        Hide();
}

void DCL::Rewards::ShowCompletion(std::vector<Reward> earlier)
{
    const Structure* awakener = popup.host().structures.awakener();
    if (!awakener) {
        if (!earlier.empty())
            Show(std::move(earlier), false);
        return;
    }
    // The awakened structure itself becomes the last tile, after the rewards that earlier answers
    // left in the same reveal.
    earlier.push_back({.type = LootType::Structure, .id = static_cast<int>(awakener->entity), .amount = 1});
    Show(std::move(earlier), true);
}

// Two ways out: ordinary rewards lead back to a rebuilt calendar, a completion closes the popup
// and wakes the island. It also runs when there is no overlay, so each use of the overlay is
// checked.
void DCL::Rewards::Hide()
{
    RewardsOverlay* shownOn = overlay();
    if (!isCompletion) {
        // Back to the calendar: its state and board are rebuilt while the band leaves, before the label goes.
        if (shownOn)
            shownOn->HideBand();
        popup.RefreshState();
        const Element panel = popup.self()["MainPanel"];
        if (auto* board = panel.needScript<DCLPanel>())
            board->populate();
        if (shownOn)
            shownOn->HideContinueLabel();
        // Tapping the collect button took the view button away; here, with the calendar back, it
        // returns.
        const Element view = popup.self()["ViewButton"];
        view["Sprite"].setVisible(true);
        view["Touch"].setEnabled(true);
        return;
    }

    // The island wakes after the popup has gone; its status is set before the cutscene starts.
    if (shownOn)
        shownOn->isShowing = false;
    // Both references are taken before popup.Hide, which removes the popup's element; what follows
    // works through them and no longer through the popup.
    const Host& host = popup.host();
    Runtime& runtime = popup.self().runtime();
    popup.Hide();
    const Structure* awakener = host.structures.awakener();
    if (!awakener)
        return;
    const Island& island = host.islands.current();
    const auto awakening = runtime.load<IslandAwakening>();
    // An island without a cutscene for its active theme keeps its awake status unchanged here as
    // well.
    if (!awakening || !awakening->HasCutscene(island.id, island.activeTheme))
        return;
    host.structures.setAwakeStatus(awakener->id, 1);
    awakening->PlayShowCutscene(island.id, island.activeTheme);
}

// --- The panel and its board ---

void DCLPanel::describe(HandlerTable& handlers)
{
    handlers.add("Show", &DCLPanel::Show);
    handlers.add("Hide", &DCLPanel::Hide);
    handlers.add("onDoneHide", &DCLPanel::onDoneHide);
    handlers.add("populate", &DCLPanel::populate);
    handlers.add("setupBackground", &DCLPanel::setupBackground);
}

// The panel has to be a direct child of the popup's element. Callers check for null, since the
// parent may lack the script.
DCL* DCLPanel::popup() const
{
    return self().parent().needScript<DCL>();
}

void DCLPanel::onInit()
{
    isShowingTooltip = false;
    willShowTooltip = false;
    tooltipDelay = 0;
    hideTooltip = false;
    // populate looks up the same shader for the pieces that are still to be collected, so their
    // dark outline comes from these tints.
    if (const Program outline = findShader(host(), Shader::Outline)) {
        outline.setColor("tintA", {0, 0, 0}, 1);
        outline.setColor("tintB", {0.05, 0.05, 0.05}, 1);
    }

    // The free collect; the button's own touch-up runs first.
    self()["CollectButton"]["Touch"].after("onTouchUp", [this] {
        // Without the popup's script its buttons stay, and the collect still goes out.
        if (DCL* owner = popup()) {
            // The buttons go before the request is sent, so that it cannot be tapped again while
            // the answer is on its way.
            owner->HideButtons();
            const Element view = owner->self()["ViewButton"];
            view["Sprite"].setVisible(false);
            view["Touch"].setEnabled(false);
        }
        host().calendar.collect(0);
    });
}

void DCLPanel::onTick(double seconds)
{
    const double step = limitStep(seconds);
    const Element tooltip = self()["Tooltip"];
    if (!isShowingTooltip && willShowTooltip && tooltipDelay > 0) {
        tooltipDelay -= step;
        if (tooltipDelay <= 0) {
            willShowTooltip = false;
            isShowingTooltip = true;
            if (auto* shown = tooltip.script<Tooltip>())
                shown->Show();
        }
    }
    // Tested after the delay, so a hide requested in the same tick wins over a tooltip that has
    // just come due. It also cancels one that is still waiting.
    if (hideTooltip && (isShowingTooltip || willShowTooltip)) {
        isShowingTooltip = false;
        willShowTooltip = false;
        if (auto* shown = tooltip.script<Tooltip>())
            shown->Hide();
    }
    // A request lasts for one tick; left set, it would cancel the next tooltip as well.
    hideTooltip = false;
}

void DCLPanel::Show()
{
    self().setOffset({0, 0});
}

void DCLPanel::Hide()
{
    // Two screen heights down puts the panel out of view in one step. There is no slide to wait
    // for, so the end of the hide is reported at once.
    self().setOffset({0, 2 * metrics().screenHeight});
    onDoneHide();
}

void DCLPanel::onDoneHide()
{
    DCL* owner = popup();
    if (!owner) {
        // No overlay can be showing without the popup's script: the hide closes it.
        self().parent().remove();
        return;
    }
    const DCL::Rewards& rewards = owner->rewards();
    const RewardsOverlay* overlay = rewards.overlay();
    // The popup stays only while the overlay shows ordinary rewards, since the player returns from
    // them to the calendar. With no overlay showing, or after a completion, it is removed.
    if (!(overlay && overlay->isShowing && !rewards.isCompletion))
        owner->root.remove();
}

// Rebuilds the board from the login state: outlines and numbers for the open pieces, and the
// target that the next reveal will move. It must not run during a reveal, because it hides the
// flying piece and resets isFinalPiece, on which the finish depends.
void DCLPanel::populate()
{
    const Element layout = board();
    // The board element outlives a rebuild, so the labels of the previous one have to be removed
    // by name before new ones are created under the same names.
    for (const std::string& name : number_cache) {
        if (const Element label = layout.child(name))
            label.remove();
    }
    number_cache.clear();
    isFinalPiece = false;
    targetNode.clear();

    const DailyLoginState& login = host().calendar.dailyLogin();
    // The awakener's calendar, which the popup names too.
    const int id = awakenerCalendar(host());
    const LoginCalendar* calendar = host().calendar.find(id);
    const int recordId = calendarIdOf(calendar);
    const Element sprite = boardSprite();
    Components& components = host().components;

    // With record 2, a login calendar of 1 means that the board is still ahead and wholly open, 2
    // means that it is in progress, and 3 that it is finished and falls to the next branch. A
    // record of 0 has no board at all.
    if (recordId > 0 && login.calendarId <= recordId) {
        setupBackground(recordId);
        if (!calendar->layout.empty()) {
            host().log("using layout:", calendar->layout);
            const std::string file = "xml_bin/" + calendar->layout;
            // All three get the same file, because the reveal and its shadow play the piece
            // animations that belong to this board.
            for (const std::string_view name : {"Sprite", "Reveal", "Shadow"})
                layout[name].setString("animationName", file);
            // Set before the loop, which measures the layers of this sprite.
            sprite.setString("animation", "calendar_idle");
            layout["Reveal"].setVisible(false);
            layout["Shadow"].setVisible(false);
        }
        const Program outline = findShader(host(), Shader::Outline);
        const int count = calendar->rewardCount();
        for (int i = 0; i < count; ++i) {
            const std::string& layer = calendar->rewardLayers[static_cast<std::size_t>(i)];
            // A layer that the animation lacks gets no number and cannot become the target.
            if (!components.layerRect(sprite.id(), layer))
                continue;
            // Within the player's calendar a reward index of 5 marks pieces 0 to 4 as collected
            // and 5 onward as open. On a calendar not yet begun, all of them are open.
            const bool uncollected = recordId > login.calendarId || login.rewardIndex <= i;
            if (!uncollected) {
                components.setLayerProgram(sprite.id(), layer, nullptr);
                continue;
            }
            components.setLayerProgram(sprite.id(), layer, outline);
            addNumber(layer, i, recordId);
            // The next reward's piece is the one to fly. With 28 rewards index 27 is the last, and
            // its landing also plays the finished picture.
            if (recordId == login.calendarId && i == login.rewardIndex) {
                targetNode = layer;
                isFinalPiece = i == count - 1;
            }
        }
        components.resetAnimation(sprite.id());
    } else if (recordId > 0) {
        setupBackground(recordId);
        if (!calendar->layout.empty()) {
            host().log("using layout:", calendar->layout);
            sprite.setString("animationName", "xml_bin/" + calendar->layout);
        }
        sprite.setString("animation", completeAnimation);
        // Jumps ahead in the animation, so that a calendar finished earlier shows its picture
        // without playing the ending again.
        components.setAnimationTime(sprite.id(), finishedPictureSeconds);
    } else {
        host().log("No calendar?");
    }
}

// Puts a day label on the middle of a piece and styles it by the kind of piece, which is read from
// the layer's name.
void DCLPanel::addNumber(std::string_view layer, int index, int calendarId)
{
    const Element layout = board();
    const Element sprite = boardSprite();
    const std::optional<Rect> pieceRect = host().components.layerRect(sprite.id(), layer);
    if (!pieceRect)
        return;
    const Rect piece = *pieceRect;
    const Point shift = numberOffset(calendarId, layer);
    const Point scale = sprite.scale();
    // pieceArrived builds the same name to find the label again, so the two must change together.
    const std::string name = std::string(layer) + "_number";

    const Element label = layout.create(numberTemplate, name);
    label.place({.relativeTo = layout, .anchors = anchor::center});
    label.init();
    label.setPositionBroadcast();
    label.postInit();
    // The layer's rectangle is in the animation's own units, so the shift is added before scaling:
    // x 100, width 40, shift 6 and scale 0.5 give (100 + 6 + 20) * 0.5 = 63.
    label.setFloat("xOffset", (piece.x + shift.x + piece.width / 2) * scale.x);
    label.setFloat("yOffset", (piece.y + shift.y + piece.height / 2) * scale.y);

    const Element number = label["Number"];
    // Indices count from 0, the days shown from 1.
    number.setText(std::to_string(index + 1));
    const double hud = metrics().hudScale;
    // Tested before "final", so a layer name with both words would get the special style.
    if (layer.find("special") != std::string_view::npos) {
        number.setColor({0.34, 0.72, 0});
        number.setFloat("size", 0.375 * hud);
    } else if (layer.find("final") != std::string_view::npos) {
        number.setColor({1, 0.64, 0});
        number.setFloat("size", 0.6 * hud);
        if (const Program shiny = findShader(host(), Shader::ShinyFont1))
            number.attachProgram(shiny);
    } else {
        number.setColor({0.45, 0.45, 0.45});
        number.setFloat("size", 0.25 * hud);
    }
    number_cache.push_back(name);
}

void DCLPanel::setupBackground(int calendarId)
{
    const Decorations* row = decorationsOf(calendarId);
    if (!row)
        return;
    const Element decorations = self()["Decorations"];
    const std::string_view names[]{"Deco01", "Deco02", "Deco03"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Element deco = decorations[names[i]];
        deco.setString("spriteName", row->sprites[i]);
        deco.setString("sheetName", row->sheet);
    }
    // Calendar 3 has neither motes nor an image, so its particle elements keep whatever they were
    // set to.
    if (!row->motes.empty() && !row->moteImage.empty()) {
        for (const std::string_view holder : {"MotesLeft", "MotesRight"}) {
            const Element particles = decorations[holder]["Particles"];
            particles.setString("psi", row->motes);
            particles.setString("image", row->moteImage);
        }
    }
}

// Flies the target piece from a spiral onto its place, rests, and then runs the callback. If a
// reveal is already running no second one starts: the callback is put behind the one that is
// waiting.
void DCLPanel::PlayRevealEffect(Callback<void()> done)
{
    if (isRevealing()) {
        afterReveal(std::move(done));
        return;
    }
    revealDone_ = std::move(done);
    // There is no target when populate found no open piece for the player's next reward, and no
    // rectangle when the sprite lacks that layer. Either way the callback runs before this method
    // returns.
    const std::optional<Rect> piece =
        targetNode.empty() ? std::nullopt : host().components.layerRect(boardSprite().id(), targetNode);
    if (!piece) {
        // Nothing to move: the answer goes on at once.
        revealEnded();
        return;
    }

    // A copy, so that the landing works on this piece even if targetNode changes during the
    // flight.
    const std::string layer = targetNode;
    const std::string animation = "calendar_" + layer;
    const Element layout = board();
    const Element reveal = layout["Reveal"];
    const Element shadow = layout["Shadow"];
    Components& components = host().components;
    reveal.setVisible(true);
    reveal.setString("animation", animation);
    components.setAnimationTime(reveal.id(), pieceAnimationSeconds);

    DCLBoard& timers = layout.as<DCLBoard>();
    const double hud = metrics().hudScale;
    // Angle and factor both end at 0, which leaves the piece on the centre given here. The factor
    // eases by its own curve while the angle runs evenly.
    timers.Spiral = menus::Spiral{.centerX = piece->x + piece->width / 2,
                                  .centerY = piece->y + piece->height / 2,
                                  .startRadians = spiralTurns,
                                  .endRadians = 0,
                                  .factorStart = spiralFactor * hud,
                                  .factorEnd = 0,
                                  .duration = spiralSeconds,
                                  .ease = ease::linear,
                                  .easeR = ease::quadIn};
    timers.Spiral->onUpdate = [reveal](double x, double y, menus::Spiral&) { reveal.setOffset({x, y}); };
    timers.Spiral->onDoneShow = [this, layer](menus::Spiral&) { pieceArrived(layer); };

    // Only prepared here: pieceArrived activates it, so the rest is counted from the landing and
    // not from the start of the flight.
    timers.Tweener = menus::Tweener{.duration = restSeconds};
    timers.Tweener->onDone = [this] { revealEnded(); };

    shadow.setVisible(true);
    shadow.setString("animation", animation);
    components.setAnimationTime(shadow.id(), pieceAnimationSeconds);
    timers.ShadowTween = menus::Tweener{.duration = shadowSeconds};
    // Follows the spiral's position with a gap that closes as it goes: at progress 0.25 the shadow
    // lies 32 * 0.75 = 24 below the piece, at 1 directly under it.
    timers.ShadowTween->onUpdate = [&timers, shadow](double progress) {
        shadow.setOffset({timers.Spiral->x, timers.Spiral->y + shadowDrop * (1 - progress)});
    };
    timers.ShadowTween->onDone = [shadow] { shadow.setVisible(false); };

    timers.Spiral->Show();
    timers.ShadowTween->activate();
    // A tick of zero puts both in their starting places at once, before the first real tick. The
    // spiral goes first because the shadow reads its position.
    timers.Spiral->Tick(0);
    timers.ShadowTween->Tick(0);
}

// Runs the callback now if nothing is flying, and otherwise chains it behind the one already
// stored, so that callbacks run in the order in which they were given.
void DCLPanel::afterReveal(Callback<void()> then)
{
    if (!isRevealing()) {
        then();
        return;
    }
    revealDone_ = [earlier = std::move(revealDone_), then = std::move(then)] {
        earlier();
        then();
    };
}

void DCLPanel::pieceArrived(const std::string& layer)
{
    const Element layout = board();
    const Element sprite = boardSprite();
    layout["Reveal"].setString("animation", "calendar_" + layer);
    host().audio.playSound(unlockSound);
    // Dropping the outline program gives the piece the look of a collected one without a rebuild
    // of the whole board.
    host().components.setLayerProgram(sprite.id(), layer, nullptr);
    host().components.resetAnimation(sprite.id());
    const std::string label = layer + "_number";
    if (const Element number = layout.child(label))
        number.remove();
    // Keeps the cache to labels that still exist.
    std::erase(number_cache, label);
    if (std::optional<menus::Tweener>& rest = layout.as<DCLBoard>().Tweener)
        rest->activate();
}

// Ends a rest. For an ordinary piece it runs the callback, 3 + 2.5 = 5.5 seconds after the start.
// For the last piece it comes twice: the first time it starts the finished picture and a second
// rest, and the callback follows after 8 seconds.
void DCLPanel::revealEnded()
{
    const Element layout = board();
    layout["Reveal"].setVisible(false);
    if (isFinalPiece) {
        boardSprite().setString("animation", completeAnimation);
        host().audio.playSound(completeSound);
        // Cleared before the second rest, so that its end goes on to the callback and does not
        // start the picture again.
        isFinalPiece = false;
        if (std::optional<menus::Tweener>& rest = layout.as<DCLBoard>().Tweener)
            rest->activate();
        return;
    }
    if (revealDone_) {
        // Moved out and cleared before the call, because the callback may begin a new reveal that
        // stores its own; clearing afterwards would lose that one.
        const Callback<void()> done = std::move(revealDone_);
        revealDone_ = {};
        done();
    }
}

// The timers are empty until the first reveal. The spiral must tick before the shadow, whose
// update reads the position that the spiral has just reached.
void DCLBoard::onTick(double seconds)
{
    if (Spiral)
        Spiral->Tick(seconds);
    if (Tweener)
        Tweener->Tick(seconds);
    if (ShadowTween)
        ShadowTween->Tick(seconds);
}

// --- The view button ---

void DCLViewButton::describe(HandlerTable& handlers)
{
    handlers.add("Refresh", &DCLViewButton::Refresh);
}

void DCLViewButton::onInit()
{
    handle(self()["Touch"], "onTouchUp", [this] {
        inViewMode = !inViewMode;
        Refresh();
        // The icon has changed by now, so the button still toggles when its parent lacks the
        // popup's script.
        DCL* popup = self().parent().needScript<DCL>();
        if (!popup)
            return;
        if (!inViewMode) {
            // What was visible before is not remembered; it is worked out again, so a wait that
            // ended in the meantime shows correctly.
            popup->RefreshState();
            return;
        }
        // HideButtons and the lines after it cover the parts that RefreshState can show. A part
        // added there has to be hidden here too, or it would stay over the picture.
        popup->HideButtons();
        const Element panel = popup->self()["MainPanel"];
        panel["TitleFrame"]["Sprite"].setVisible(false);
        panel["TitleText"]["Text"].setVisible(false);
        panel["NextCollectMessage"]["Text"].setVisible(false);
        panel["NextCollectFrame"]["Sprite"].setVisible(false);
        panel["CompletedMessage"]["Text"].setVisible(false);
        panel["CompletedMessageDetails"]["Text"].setVisible(false);
    });
}

void DCLViewButton::onPostInit()
{
    inViewMode = false;
    Refresh();
}

void DCLViewButton::Refresh()
{
    // The picture names what the next tap does, not the present mode.
    self()["Sprite"].setString("spriteName", inViewMode ? "button_show_hud" : "button_hide_hud");
}

} // namespace menus

namespace menus {

void DCLTestPanel::describe(HandlerTable& handlers)
{
    handlers.add("refresh", &DCLTestPanel::refresh);
}

void DCLTestPanel::readPlayer()
{
    const DailyLoginState& login = host().calendar.dailyLogin();
    calendarId = login.calendarId;
    const LoginCalendar* record = host().calendar.find(calendarId);
    // A copy, so that the panel can page through days without touching the host's record. A
    // missing record becomes an empty calendar.
    calendarData = record ? *record : LoginCalendar{};
    rewardIdx = login.rewardIndex;
}

void DCLTestPanel::onPostInit()
{
    readPlayer();
    handle(self()["Up"]["Touch"], "onTouchUp", [this] { up(); });
    handle(self()["Down"]["Touch"], "onTouchUp", [this] { down(); });
    // Up and Down change only this panel's own choice; a tap on "Info" is what sends it to the
    // host.
    handle(self()["Info"]["Touch"], "onTouchUp", [this] { host().calendar.resetForQa(calendarId, rewardIdx); });
    subscribe("gotMsgUpdatePlayerDailyCumulativeLoginAlso", &DCLTestPanel::gotMsgUpdatePlayerDailyCumulativeLoginAlso);
    refresh();
}

// Goes one day on and runs over into the next calendar: with 28 rewards, index 26 becomes 27, and
// from 27 the next calendar opens at index 0. If there is no next calendar the choice stays put.
void DCLTestPanel::up()
{
    if (rewardIdx + 1 >= calendarData.rewardCount()) {
        const LoginCalendar* next = host().calendar.find(calendarId + 1);
        if (next && next->id > 0) {
            calendarId += 1;
            calendarData = *next;
            rewardIdx = 0;
        }
    } else {
        ++rewardIdx;
    }
    refresh();
}

// The reverse of up: from index 0 it goes to the last day of the calendar before, so a previous
// calendar of 28 rewards opens at index 27.
void DCLTestPanel::down()
{
    if (rewardIdx <= 0) {
        const LoginCalendar* previous = host().calendar.find(calendarId - 1);
        if (previous && previous->id > 0) {
            calendarId -= 1;
            calendarData = *previous;
            rewardIdx = calendarData.rewardCount() - 1;
        }
    } else {
        --rewardIdx;
    }
    refresh();
}

void DCLTestPanel::gotMsgUpdatePlayerDailyCumulativeLoginAlso(const msg::MsgUpdatePlayerDailyCumulativeLogin&)
{
    // The player's new state replaces whatever day had been picked with the arrows.
    readPlayer();
    refresh();
}

void DCLTestPanel::refresh()
{
    // The index counts from 0 and the label from 1, so index 0 of 28 reads "1/28" below the word.
    self()["Info"]["Label"].setText("Day\n" + std::to_string(rewardIdx + 1) + "/" +
                                    std::to_string(calendarData.rewardCount()));
}

} // namespace menus
