#pragma once

#include "menus/host/Currency.h"
#include "menus/host/Ids.h"
#include "menus/host/Name.h"
#include "menus/host/Service.h"

#include <optional>
#include <span>
#include <vector>

namespace menus {

struct PlayerProfile {
    std::string displayName;
    int level = 1;
    bool premium = false;
    int battleLevel = 1;
    bool seesAdverts = true;
};

// What the tutorials hold back at the moment.
struct TutorialGates {
    bool active = false;
    bool battleTutorialActive = false;
    bool disablesExtraFeatures = false;
    bool disablesMarket = false;
    bool disablesMailbox = false;
    bool disablesBackButton = false;
    bool disablesFeedButton = false;
    bool disablesActivityButton = false;
    bool disablesBaking = false;
    bool disablesCheckIn = false; // into the hotel
    bool disablesBattleStart = false;
};

// The player levels at which features open.
struct UnlockLevels {
    int map = 0;
    int keyGifting = 0;
    int torches = 0;
};

// The player's picture: type 0 is a monster portrait, whose id the info holds in decimal ("0" for the default one).
struct Avatar {
    int type = 0;
    std::string info = "0";

    bool operator==(const Avatar&) const = default;
};

// What the level that the player has just reached opens, each list in the host's order.
struct LevelUnlocks {
    std::vector<IslandId> islands;
    std::vector<MonsterTypeId> monsters; // of the current island
    std::vector<EntityId> structures;
    std::vector<EntityId> decorations;
};

// The player and the player's purse.
class Player : public Service {
public:
    virtual const PlayerProfile& profile() const = 0;
    virtual const TutorialGates& tutorial() const = 0;
    virtual const UnlockLevels& unlockLevels() const = 0;

    virtual std::int64_t balance(Currency) const = 0;
    virtual const CurrencyLook& currencyLook(Currency) const = 0;
    // The currency whose CurrencyLook::kind this is.
    virtual std::optional<Currency> currencyOfKind(std::string_view kind) const = 0;
    // How many of the entity wait in the player's inventory, to be placed for free.
    virtual std::int64_t inventoryAmount(EntityId) const = 0;

    virtual const LevelUnlocks& levelUnlocks() const = 0;

    virtual Avatar avatar() const = 0;
    virtual void setAvatar(const Avatar&) = 0;
    // The monster portraits that may serve as an avatar. The host gathers them afresh after a clearing.
    virtual void clearAvatarPortraits() = 0;
    virtual std::span<const int> avatarPortraits() const = 0;

    virtual void setEmailToBind(std::string_view address) = 0;
    virtual void logOut() = 0;

    int level() const { return profile().level; }
};

namespace msg {

struct MsgTutorialInitialized {
    static constexpr Name type = "game::msg::MsgTutorialInitialized";
};

struct MsgTutorialComplete {
    static constexpr Name type = "game::msg::MsgTutorialComplete";
};

struct MsgLevelChanged {
    static constexpr Name type = "game::msg::MsgLevelChanged";
};

} // namespace msg

} // namespace menus
