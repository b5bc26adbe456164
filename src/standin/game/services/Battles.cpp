// The battle feature with the battle itself: attempts, teams, loading and the overlay's first turn.

#include "menus/Menus.h"
#include "standin/game/Backend.h"
#include "standin/game/ScreenSwitch.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

// The wait for new versus attempts runs with the frames.
class BattleService final : public Serves<Battles> {
public:
    // The frame callback holds this, so the service must live as long as the backend keeps running
    // frames. It counts down values that the getters below hand out as they are.
    explicit BattleService(Backend& owner) : Serves(owner)
    {
        // There may be no versus player at all, hence the check before the countdown. The clamp
        // keeps a long frame from going under zero: 0.01 seconds left and a frame of 0.016 give 0,
        // not -0.006.
        backend.everyFrame([this](double seconds) {
            if (world.versusPlayer)
                world.versusPlayer->secondsUntilRefill =
                    std::max(0.0, world.versusPlayer->secondsUntilRefill - seconds);
            // A campaign whose time has run out keeps its entry at 0. It is not removed here, so a
            // lookup still finds it.
            for (auto& [id, left] : world.campaignSecondsLeft)
                left = std::max(0.0, left - seconds);
        });
    }

    const BattleStatus& status() const override { return world.battles; }
    bool hasVersusData(int campaignId) const override { return world.versusData.contains(campaignId); }

    void refreshCampaignStatus() override { request("refreshCampaignStatus"); }

    int progress(int campaignId) const override
    {
        // A campaign without an entry counts as one with nothing won.
        const int* won = findIn(world.campaignProgress, campaignId);
        return won ? *won : 0;
    }

    bool isCompleted(int campaignId) const override { return world.completedCampaigns.contains(campaignId); }
    int selectedCampaignId() const override { return world.selectedCampaign; }

    void selectCampaign(int campaignId) override
    {
        request("selectCampaign", campaignId);
        // The selected campaign also picks which team setPreferredSlot() writes for a campaign
        // battle, so the selection has to come before the team is edited.
        world.selectedCampaign = campaignId;
    }

    void clearNewCampaign() override
    {
        request("clearNewCampaign");
        world.battles.showsNewCampaign = false;
    }

    // Null while the world has no versus player, so callers have to check. The pointer leads into
    // the world's own data and sees the countdown and the refill.
    const VersusPlayer* versusPlayer() const override { return world.versusPlayer ? &*world.versusPlayer : nullptr; }
    int totalAttempts() const override { return world.totalVersusAttempts; }
    void updateVersusStatus() override { request("updateVersusStatus"); }

    // The wait is over: the attempts are full again on the next frame.
    void refillAttempts(int campaignId, bool flag) override
    {
        request("refillAttempts", campaignId, flag);
        // The request is on record by now. With this switch set, the attempts stay as they are and
        // no message follows, which is how a wait without an answer is played.
        if (world.refillsUnanswered)
            return;
        // The campaign's id is copied because the call has returned by the time this runs. The
        // versus player is checked here and not at the call, since the world may have changed
        // between the two.
        backend.nextFrame([this, campaignId] {
            if (!world.versusPlayer)
                return;
            world.versusPlayer->attemptsLeft = world.totalVersusAttempts;
            // The message goes out after the count is written, so a listener that reads
            // versusPlayer() on hearing it finds the full number.
            engine.bus.post(msg::MsgBattleAttemptsRefreshed{campaignId, world.totalVersusAttempts});
        });
    }

    std::optional<SeasonReward> takeSeasonReward() override
    {
        request("takeSeasonReward");
        if (world.seasonRewards.empty())
            return std::nullopt;
        // The reward is moved out before its place in the queue is dropped. Each call hands out
        // one reward, oldest first, and an empty queue gives nullopt, so callers can ask until
        // nothing comes back.
        SeasonReward next = std::move(world.seasonRewards.front());
        world.seasonRewards.pop_front();
        return next;
    }

    std::span<const UserMonsterId> loadout(int campaignId) const override
    {
        // The span looks into the world's own vector. A setPreferredSlot() that makes this team
        // longer may move its storage, so don't keep the span across such a call.
        const auto* team = findIn(world.loadouts, campaignId);
        return team ? std::span<const UserMonsterId>(*team) : std::span<const UserMonsterId>();
    }

    std::span<const UserMonsterId> availableMonsters() const override { return world.battleMonsters; }

    // The preferred team is the one that the menus read back.
    void setPreferredSlot(BattleKind kind, int slot, UserMonsterId id) override
    {
        // The kind decides both the request's name and the team written: versus teams are kept
        // under the versus campaign's id, the others under the selected campaign's. The lookup
        // creates an empty team when there is none yet.
        const bool versus = kind == BattleKind::Versus;
        request(versus ? "setPreferredVersusSlot" : "setPreferredCampaignSlot", slot, static_cast<std::int64_t>(id));
        std::vector<UserMonsterId>& team =
            world.loadouts[versus ? world.battles.versusCampaignId : world.selectedCampaign];
        // Slots may be filled in any order. Writing slot 3 of a team with one member makes it four
        // long, with None in slots 1 and 2. The slot must be zero or more, as it is used as an
        // index.
        if (slot >= static_cast<int>(team.size()))
            team.resize(slot + 1, UserMonsterId::None);
        team[slot] = id;
    }

    void setBattleSlot(int slot, UserMonsterId id) override
    {
        request("setBattleSlot", slot, static_cast<std::int64_t>(id));
        // This is the team for the battle about to start, kept apart from the preferred team that
        // loadout() reads. playerTeam() picks it up when a battle starts, so the slots have to be
        // set before one of the start calls.
        world.battleLoadout[slot] = id;
    }

    void startCampaignBattle(int campaignId, int battle) override
    {
        request("startCampaignBattle", campaignId, battle);
        BattleSettings settings{.playerTeam = playerTeam()};
        const Campaign* campaign = findCampaign(campaignId);
        // An unknown campaign or a battle number out of range adds no opponents, yet the battle
        // still loads. Battles count from zero: with three of them, 0 to 2 are found.
        if (campaign && battle >= 0 && battle < static_cast<int>(campaign->battles.size())) {
            for (const Opponent& opponent : campaign->battles[battle].monsters)
                settings.opponentTeam.push_back(
                    {.monsterId = opponent.monsterId, .level = opponent.level, .name = opponent.name});
        }
        load(campaignId, std::move(settings));
    }

    void startVersusBattle(int campaignId) override
    {
        request("startVersusBattle", campaignId);
        // This is a copy, so the flags and the player's team set below don't end up in the world's
        // opponent, which the next versus or friend battle starts from again.
        BattleSettings settings = world.versusOpponent;
        settings.versus = true;
        settings.playerTeam = playerTeam();
        load(campaignId, std::move(settings));
    }

    void startFriendBattle() override
    {
        request("startFriendBattle");
        BattleSettings settings = world.versusOpponent;
        settings.versus = true;
        settings.friendVersus = true;
        settings.playerTeam = playerTeam();
        // A friend battle brings no campaign of its own and runs under the versus campaign's id.
        // Both flags are set, so code that tests for versus alone treats it as a versus battle
        // too.
        load(world.battles.versusCampaignId, std::move(settings));
    }

    const BattleSettings& battleSettings() const override { return world.battleSettings; }
    int runningCampaignId() const override { return world.runningCampaignId; }
    bool isBattleReady() const override { return world.battleReady; }
    void finishBattle(bool won) override { request("finishBattle", won); }

    void sendToBattleView(const msg::MsgBattleAction& action) override
    {
        // Kinds other than Swap are all recorded as "action"; the argument goes along in both
        // cases.
        request("battleAction", action.kind == msg::BattleActionKind::Swap ? "swap" : "action", action.argument);
    }

    ActionLook actionLook(int action) const override
    {
        // The icon's name is built from the action's number: action 2 gives "action_2".
        // startBattle() passes numbers that count from one.
        return {.icon = "action_" + std::to_string(action), .sheet = "xml_resources/battle_actions.xml"};
    }

private:
    const Campaign* findCampaign(int id) const
    {
        for (const Campaign& campaign : world.campaigns) {
            if (campaign.id == id)
                return &campaign;
        }
        // The pointer leads into the world's list, so use it before that list changes. Null means
        // that no campaign has this id.
        return nullptr;
    }

    // The team that the start buttons wrote, slot by slot.
    std::vector<BattleMember> playerTeam() const
    {
        std::vector<BattleMember> team;
        for (const auto& [slot, id] : world.battleLoadout) {
            const UserMonster* monster = findIn(world.monsters, id);
            // The team grows before the monster is checked, so a member's index stays its slot.
            // With slots 0 and 2 written, the team has three members and the middle one keeps its
            // default values. An id that the world doesn't know leaves such a default member as
            // well.
            if (slot >= static_cast<int>(team.size()))
                team.resize(slot + 1);
            if (monster)
                team[slot] = {.monsterId = monster->type, .level = monster->level, .name = monster->name};
        }
        return team;
    }

    // The loading screen covers the way into the battle, and asks for the battle screen itself.
    void load(int campaignId, BattleSettings settings)
    {
        // The settings, the id and the cleared flag are in place before the loading screen is
        // pushed, so whatever it reads belongs to the new battle. Without the reset,
        // isBattleReady() could still answer for the battle before.
        world.battleSettings = std::move(settings);
        world.runningCampaignId = campaignId;
        world.battleReady = false;
        backend.nextFrame([this] {
            // The push waits for the next frame, so the caller's script ends before the screens
            // change. "show" is run on the new screen's own id, which push() returns.
            const NodeId screen = engine.popups.push("battle_loading");
            engine.layer().run(screen, "show");
        });
    }
};

// The moves of the player's first monster, as the battle's data gives them.
struct SampleAction {
    std::string_view name;
    bool unlocked;
    bool elemental;
    double elementalResistance;
};

// The order matters: the index is the place in the action bar, and the index plus one is the
// number that picks the icon.
constexpr SampleAction sampleActions[] = {
    {.name = "Stomp", .unlocked = true, .elemental = false, .elementalResistance = 1},
    {.name = "Ember Burst", .unlocked = true, .elemental = true, .elementalResistance = 1.5},
    {.name = "Rally", .unlocked = true, .elemental = false, .elementalResistance = 1},
    {.name = "Quake", .unlocked = false, .elemental = true, .elementalResistance = 0.5},
};

} // namespace

// The battle is ready once it has loaded, which the world may make take a while, or for ever.
void startBattle(Backend& backend, double readyAt)
{
    // This polls by queueing itself again, one check a frame, instead of blocking. The deadline is
    // a fixed time handed along, so checking again doesn't push it back.
    backend.nextFrame([&backend, readyAt] {
        Engine& engine = backend.engine;
        if (engine.trace.now < readyAt) {
            // The wait goes on only while the battle screen is up. Once the player has left it, no
            // new check is queued and battleReady stays as it was.
            if (backend.world.screen == Screen::Battle)
                startBattle(backend, readyAt);
            return;
        }
        // The flag is set whether or not the battle's layout is found below; the checks after it
        // guard only the script calls.
        backend.world.battleReady = true;
        // front() needs at least one root, so this comes before the lookup.
        if (engine.popups.roots().empty())
            return;
        Menus& layer = engine.layer();
        const Element root = layer.element(engine.popups.roots().front());
        if (!root || root.name() != "battle")
            return;
        const NodeId bar = root["ActionBar"].id();
        // The first turn is set up in a fixed order: the turn, a reset of the bar, one update for
        // each move, and after those the tutorial check and the bar's display. The updates have to
        // follow the reset, which would otherwise come after the values they set.
        layer.run(root.id(), "setPlayerTurn", 0);
        layer.run(bar, "resetActions");
        for (int i = 0; i < static_cast<int>(std::size(sampleActions)); ++i) {
            const SampleAction& action = sampleActions[i];
            // The bar's places count from zero and the icons from one: "Ember Burst" goes to place
            // 1 with the icon "action_2". The flags are passed to the script as 1 or 0.
            const ActionLook look = layer.host().battles.actionLook(i + 1);
            layer.run(bar, "updateAction", i, action.name, action.unlocked ? 1 : 0, look.icon, look.sheet,
                      action.elemental ? 1 : 0, action.elementalResistance);
        }
        layer.run(bar, "doTutorialCheck");
        layer.run(bar, "setVisible");
        layer.run(root.id(), "updatePortraits");
    });
}

void startBattle(Backend& backend)
{
    // The wait becomes a point in time once, here: at 10 seconds with 2.5 to load, the battle is
    // ready on the first frame at 12.5 or later.
    startBattle(backend, backend.engine.trace.now + backend.world.battleLoadingSeconds);
}

Battles& serveBattles(Backend& backend)
{
    return backend.add<BattleService>();
}

} // namespace standin
