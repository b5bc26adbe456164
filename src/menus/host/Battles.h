#pragma once

#include "menus/host/BattleResults.h"
#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Player.h"
#include "menus/host/Service.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace menus {

// What the island screen knows of the battle feature.
struct BattleStatus {
    bool showsBattleButton = false;  // in the HUD's activity center
    bool hintsBattleFeature = false; // before it opens
    bool canFightFriends = false;
    bool showsNewCampaign = false;
    int versusCampaignId = 0;         // above 0 while a versus campaign runs
    int lastSeenVersusCampaignId = 0; // the one that the player last looked at
};

struct ActionLook {
    std::string icon;
    std::string sheet;
};

// The player's standing in the versus season.
struct VersusPlayer {
    int tier = -1; // below 0 while the player has none
    int attemptsLeft = 0;
    bool seasonCompleted = false;
    int stars = 0; // won in the current tier
    int championRank = 0;
    double secondsUntilRefill = 0; // of the attempts
};

// A monster of either side in the battle being started or fought.
struct BattleMember {
    MonsterTypeId monsterId = MonsterTypeId::None; // None for an empty place
    int level = 0;
    std::string name;
};

// The battle being started or fought. The opponent's name and avatar are a versus battle's.
struct BattleSettings {
    bool versus = false;
    bool friendVersus = false; // a versus battle against a friend
    std::string opponentName;
    Avatar opponentAvatar;
    std::vector<BattleMember> playerTeam;
    std::vector<BattleMember> opponentTeam;
};

namespace msg {

enum class BattleActionKind { Action, Swap };

// To the battle's view receiver. The argument is the action's index, -1 for none.
struct MsgBattleAction {
    static constexpr Name type = "game::msg::MsgBattleAction";
    BattleActionKind kind = BattleActionKind::Action;
    int argument = -1;
};

} // namespace msg

// Each kind keeps its own preferred team. A battle against a friend is a versus battle.
enum class BattleKind { Campaign, Versus };

// The player's battles: progress in the campaigns, the teams, and the battles that the menus start.
class Battles : public Service {
public:
    virtual const BattleStatus& status() const = 0;
    virtual bool hasVersusData(int campaignId) const = 0;
    // How a battle move is drawn: an icon on a sheet.
    virtual ActionLook actionLook(int action) const = 0;

    // Asks the host to bring progress and completion up to date.
    virtual void refreshCampaignStatus() = 0;
    // The battles won, which is also the index of the next one.
    virtual int progress(int campaignId) const = 0;
    virtual bool isCompleted(int campaignId) const = 0;
    // The one that the player opened last; the battle menus share it.
    virtual int selectedCampaignId() const = 0;
    virtual void selectCampaign(int campaignId) = 0;
    // Once the player has seen the list, no campaign counts as new.
    virtual void clearNewCampaign() = 0;
    // Null without one.
    virtual const VersusPlayer* versusPlayer() const = 0;
    // The number of versus attempts, the same in every campaign.
    virtual int totalAttempts() const = 0;
    // Asks the host to bring the versus season's standing up to date, as at a season's end.
    virtual void updateVersusStatus() = 0;
    // Answered by msg::MsgBattleAttemptsRefreshed.
    virtual void refillAttempts(int campaignId, bool flag) = 0;
    // The next of the season's ends that the host has queued, taken off the queue; none when it is empty.
    virtual std::optional<SeasonReward> takeSeasonReward() = 0;

    // The saved team of a campaign, by slot; UserMonsterId::None for an empty one.
    virtual std::span<const UserMonsterId> loadout(int campaignId) const = 0;
    // The player's monsters that may go to battle, in the host's order.
    virtual std::span<const UserMonsterId> availableMonsters() const = 0;
    virtual void setPreferredSlot(BattleKind, int slot, UserMonsterId) = 0;
    // The team of the battle about to start.
    virtual void setBattleSlot(int slot, UserMonsterId) = 0;

    virtual void startCampaignBattle(int campaignId, int battle) = 0;
    virtual void startVersusBattle(int campaignId) = 0;
    // Against the friend that the host has chosen.
    virtual void startFriendBattle() = 0;

    // The battle being started or fought, and the campaign that it belongs to.
    virtual const BattleSettings& battleSettings() const = 0;
    virtual int runningCampaignId() const = 0;
    // Once the battle screen has loaded, the battle can start.
    virtual bool isBattleReady() const = 0;
    // Ends the running battle with its result.
    virtual void finishBattle(bool won) = 0;
    // What the battle's view is to do; the battle decides what comes of it.
    virtual void sendToBattleView(const msg::MsgBattleAction&) = 0;
};

namespace msg {

struct MsgBattleAttemptsRefreshed {
    static constexpr Name type = "game::msg::MsgBattleAttemptsRefreshed";
    int campaignId = 0;
    int attempts = 0;
};

} // namespace msg

} // namespace menus
