// The player, the player's purse and collect-all.

#include "standin/game/Backend.h"
#include "standin/game/HostPopups.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

// Answers from the shared world: the getters lend its fields or look amounts up in it, and
// setAvatar writes the new avatar back at once, so avatar() returns it within the same frame. The
// service's own data is the fixed table of currency looks.
class PlayerService final : public Serves<Player> {
public:
    using Serves::Serves;

    const PlayerProfile& profile() const override { return world.player; }
    const TutorialGates& tutorial() const override { return world.tutorial; }
    const UnlockLevels& unlockLevels() const override { return world.unlockLevels; }

    std::int64_t balance(Currency currency) const override
    {
        // A currency without an entry reads as an empty purse, so callers need no check for a
        // missing balance.
        const std::int64_t* amount = findIn(world.balances, currency);
        return amount ? *amount : 0;
    }

    // at() throws std::out_of_range for a currency without a row in looks_, so a new currency
    // needs a row there before anything asks for its look.
    const CurrencyLook& currencyLook(Currency currency) const override { return looks_.at(currency); }

    std::optional<Currency> currencyOfKind(std::string_view kind) const override
    {
        // The table is keyed by currency, so the way back from a kind is a search through the
        // rows. The comparison is exact and case-sensitive, and an unknown kind gives nullopt.
        for (const auto& [currency, look] : looks_) {
            if (look.kind == kind)
                return currency;
        }
        return std::nullopt;
    }

    std::int64_t inventoryAmount(EntityId entity) const override
    {
        const std::int64_t* amount = findIn(world.store.inventory, entity);
        return amount ? *amount : 0;
    }

    const LevelUnlocks& levelUnlocks() const override { return world.levelUnlocks; }

    Avatar avatar() const override { return world.avatar; }
    void setAvatar(const Avatar& avatar) override
    {
        request("setAvatar", avatar.type, avatar.info);
        world.avatar = avatar;
    }
    void clearAvatarPortraits() override { request("clearAvatarPortraits"); }
    std::span<const int> avatarPortraits() const override { return world.avatarPortraits; }

    void setEmailToBind(std::string_view address) override { request("setEmailToBind", address); }
    void logOut() override { request("logOut"); }

private:
    static constexpr const char* sheet = "xml_resources/currencies.xml";

    // Built once with the service and const after that, so the references which currencyLook()
    // hands out stay good for as long as the service lives.
    const std::map<Currency, CurrencyLook> looks_{
        {Currency::Coins, {"coins", "coin", sheet, {1, 0.85, 0.2}}},
        {Currency::Diamonds, {"diamond", "diamond", sheet, {0.4, 0.95, 0.4}}},
        {Currency::Food, {"food", "food", sheet, {1, 0.6, 0.4}}},
        {Currency::Ethereal, {"ethereal", "shard", sheet, {0.8, 0.5, 1}}},
        {Currency::Relics, {"relics", "relic", sheet, {1, 0.55, 0.1}}},
        {Currency::Keys, {"key", "key", sheet, {0.95, 0.5, 0.75}}},
        {Currency::Starpower, {"starpower", "star", sheet, {0.5, 0.85, 1}}},
        {Currency::Medals, {"medals", "medal", sheet, {0.9, 0.75, 0.45}}},
        {Currency::EggWildcards, {"egg_wildcard", "wildcard", sheet, {0.7, 1, 0.9}}},
        {Currency::Xp, {"xp", "xp", sheet, {0.6, 0.8, 1}}},
        {Currency::BattleXp, {"battle_xp", "battle_xp", sheet, {1, 0.45, 0.45}}},
    };
};

class CollectAllService final : public Serves<CollectAll> {
public:
    using Serves::Serves;

    const CollectAllStatus& status() const override { return world.collectAll; }

    void requestConfirmation() override
    {
        request("requestCollectAllConfirmation");
        // The disabled flag is read at the time of the call, while the popup opens a frame later.
        // The request is made in both cases.
        if (!world.collectAll.disabled)
            backend.nextFrame([this] { openCollectAll(engine, "setCoinOnly"); });
    }

    void markBounceSeen() override
    {
        request("markBounceSeen");
        // Cleared in the world itself, so the next status() already reports no bounce.
        world.collectAll.showBounce = false;
    }
};

} // namespace

Player& servePlayer(Backend& backend)
{
    return backend.add<PlayerService>();
}

CollectAll& serveCollectAll(Backend& backend)
{
    return backend.add<CollectAllService>();
}

} // namespace standin
