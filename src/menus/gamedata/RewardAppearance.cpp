/*
 * Turns a reward into what a tile needs to show it and to fly its icon away: title, animation,
 * tint, icon, flight target and burst. appearanceOf picks a builder by the reward's type.
 * Currencies and buffs are described by constant tables here, while monsters, structures and
 * costumes are looked up through the host. A builder whose lookup fails returns nothing, so a
 * caller gets either a filled appearance or none.
 */
#include "menus/gamedata/RewardAppearance.h"

#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

namespace menus {

namespace {

using Place = FlightTarget::Place;

// The finished appearance keeps its burst as views, so these texts must live as long as the
// program; a string built at run time would leave the views dangling.
constexpr std::string_view goldEffect = "particles/particle_gold_get.psi";
constexpr std::string_view diamondEffect = "particles/particle_diamond_get.psi";
// Serves relics, keys and monsters as well as diamonds, so a change here shows in all four.
constexpr RewardBurst diamondBurst{diamondEffect, "gfx/particles/particle_diamond"};
// Plays the same effect file as the diamond burst with another image, for structures, costumes and
// buffs.
constexpr RewardBurst starBurst{diamondEffect, "gfx/particles/particle_star"};

// Shared by monsters, structures and costumes; currencies and buffs fly to the HUD instead.
constexpr FlightTarget marketButton{Place::ContextBar, "btn_market"};

struct CurrencyRow {
    LootType type;
    Currency currency;
    std::string_view titleKey;
    // Where false, an amount of 1 keeps the plain key: one shard asks for SHARDS, but one coin
    // asks for COINS_SINGULAR.
    bool hasSingular = true;
    std::string_view pile;
    // Becomes the name of the flight target, which is a view, so it has to point at constant text.
    std::string_view counter;
    std::optional<Currency> icon; // the currency's own when absent
    RewardBurst burst;
};

// A loot type without a row here, and without a builder of its own, has no appearance at all.
constexpr CurrencyRow currencyRows[] = {
    {.type = LootType::Coins,
     .currency = Currency::Coins,
     .titleKey = "COINS",
     .pile = "coin pile",
     .counter = "CoinCounter",
     .burst = {goldEffect, "gfx/particles/particle_gold"}},
    {.type = LootType::Shards,
     .currency = Currency::Ethereal,
     .titleKey = "SHARDS",
     .hasSingular = false,
     .pile = "coin pile",
     .counter = "ShardCounter",
     .burst = {goldEffect, "gfx/particles/particle_shard"}},
    {.type = LootType::Diamonds,
     .currency = Currency::Diamonds,
     .titleKey = "DIAMONDS",
     .pile = "diamond pile",
     .counter = "DiamondCounter",
     .burst = diamondBurst},
    {.type = LootType::Food,
     .currency = Currency::Food,
     .titleKey = "CODE_REWARD_FOOD",
     .pile = "food pile",
     .counter = "FoodCounter",
     .burst = {"particles/particle_food_get.psi", "gfx/particles/particle_food"}},
    {.type = LootType::Relics,
     .currency = Currency::Relics,
     .titleKey = "RELICS",
     .pile = "relic pile",
     .counter = "RelicCounter",
     .burst = diamondBurst},
    {.type = LootType::Keys,
     .currency = Currency::Keys,
     .titleKey = "KEYS",
     .pile = "key pile",
     .counter = "KeyCounter",
     .burst = diamondBurst},
    {.type = LootType::Starpower,
     .currency = Currency::Starpower,
     .titleKey = "STARPOWER",
     .hasSingular = false,
     .pile = "starpower pile",
     .counter = "StarCounter",
     .icon = Currency::Diamonds,
     .burst = {goldEffect, "gfx/particles/particle_starpower"}},
};

struct BuffRow {
    int id;
    std::string_view titleKey;
    std::string_view animation;
    double yOffset = 0; // times the menu's horizontal scale
};

// The ids skip 28, so a row is found by its id and not by its position, and buff 28 yields
// nothing.
constexpr BuffRow buffRows[] = {
    {.id = 23, .titleKey = "BUFF_NURSERY_TIME_REDUCTION", .animation = "buff_incubreduc", .yOffset = 8},
    {.id = 24, .titleKey = "BUFF_BREEDING_TIME_REDUCTION", .animation = "buff_breedreduc"},
    {.id = 25, .titleKey = "BUFF_BREEDING_CHANCE_INCREASE", .animation = "buff_breedincr"},
    {.id = 26, .titleKey = "BUFF_COSTUME_CHANCE_INCREASE", .animation = "buff_costumeincr"},
    {.id = 27, .titleKey = "BUFF_CURRENCY_COLLECTION_BONUS", .animation = "buff_currencyincr"},
    {.id = 29, .titleKey = "BUFF_BAKING_TIME_REDUCTION", .animation = "buff_bakingreduc"},
};

// Everything but a currency has a glow behind it.
RewardAppearance glowing(RewardAppearance appearance)
{
    // The background fields are views, so they may only be given constants such as these literals.
    appearance.bgAnimationFile = "glow.bin";
    appearance.bgAnimationName = "glow";
    return appearance;
}

// The reward's id is not looked at; type and amount decide everything.
std::optional<RewardAppearance> ofCurrency(const Host& host, const Reward& reward)
{
    for (const CurrencyRow& row : currencyRows) {
        if (row.type != reward.type)
            continue;

        // 500 coins read "500", a line break and the translation of COINS. Only an amount of
        // exactly 1 takes the singular key, so 0 is worded as a plural.
        const std::string key = std::string(row.titleKey) + (row.hasSingular && reward.amount == 1 ? "_SINGULAR" : "");
        // Icon and tint may come from different currencies: starpower borrows the icon of diamonds
        // but keeps its own text colour below.
        const CurrencyLook& icon = host.player.currencyLook(row.icon.value_or(row.currency));
        return RewardAppearance{.title = std::to_string(reward.amount) + '\n' + host.text.translate(key),
                                .animationFile = "battle_buttons_anim.bin",
                                .animationName = std::string(row.pile),
                                .tint = host.player.currencyLook(row.currency).textColor,
                                .target = {Place::Hud, row.counter},
                                .iconSprite = icon.icon,
                                .iconSheet = icon.sheet,
                                .burst = row.burst};
    }
    return std::nullopt;
}

// The id is that of the monster's entity, not of its type. Name and animation file come from the
// entity, while the spore image and the menu animation's name come from the type, so both must be
// found.
std::optional<RewardAppearance> ofMonster(const Host& host, EntityId id, RewardVariation variation)
{
    const Entity* entity = host.entities.find(id);
    const MonsterType* type = host.monsters.typeOfEntity(id);
    // The null tests come first because the last one reads the type; a type id of 0 or less counts
    // as no monster.
    if (!entity || !type || raw(type->id) <= 0)
        return std::nullopt;

    // Holds what both variations share. The switch below adds the animation and, for an egg, a
    // second title line and the spore image.
    RewardAppearance appearance = glowing({.title = host.text.translate(entity->nameKey),
                                           .target = marketButton,
                                           .iconSprite = "button_buy_spore",
                                           .iconSheet = "xml_resources/context_buttons.xml",
                                           .burst = diamondBurst});
    switch (variation) {
    case RewardVariation::Egg:
        appearance.title += '\n' + host.text.translate("EGG");
        appearance.animationFile = "egg_caddy.bin";
        appearance.animationName = "egg_caddy";
        appearance.sporeImage = "gfx/" + type->sporeImage;
        return appearance;
    case RewardVariation::Monster:
        appearance.animationFile = entity->animationFile;
        appearance.animationName = type->menuAnimationName;
        return appearance;
    }
    // Reached only when the variation holds a number that is neither enumerator, for instance
    // after a cast from an integer.
    return std::nullopt;
}

// Only an awakener's name is translated.
std::string structureName(const Text& text, const Entity& entity)
{
    // For every other kind, the key itself is returned as the title.
    if (entity.kind != EntityKind::Awakener)
        return entity.nameKey;

    const std::string name = text.translate("STRUCTURE_AWAKENER_ISLAND");
    // Without an island name there is nothing to put in, so the translated text is used unchanged.
    return entity.islandNameKey.empty()
               ? name
               : replacePlaceholders(name, {{"${ISLAND}", text.translate(entity.islandNameKey)}});
}

std::optional<RewardAppearance> ofStructure(const Host& host, EntityId id)
{
    const Entity* entity = host.entities.find(id);
    if (!entity)
        return std::nullopt;

    // Must follow the null test, since it reads the entity's name.
    host.log("got struct:", id, entity->nameKey);
    return glowing({.title = structureName(host.text, *entity),
                    .animationFile = entity->animationFile,
                    .animationName = entity->animationName,
                    .target = marketButton,
                    .iconSprite = "button_castle",
                    .iconSheet = "xml_resources/hud03.xml",
                    .burst = starBurst});
}

std::optional<RewardAppearance> ofCostume(const Host& host, CostumeId id, std::int64_t amount)
{
    // Goes from costume to monster type to the entity that wears it. Each step gives null when the
    // one before did, so the single test of wearer covers all three.
    const Costume* costume = host.costumes.find(id);
    const MonsterType* type = costume ? host.monsters.type(costume->monsterType) : nullptr;
    const Entity* wearer = type ? host.entities.find(type->entity) : nullptr;
    if (!wearer)
        return std::nullopt;

    // An amount of 3 adds " x3" after the costume's name, on the first title line; 1 or less adds
    // nothing.
    const std::string count = amount > 1 ? " x" + std::to_string(amount) : "";
    // The animation is the plain one of the wearing monster, and only the costume id tells the
    // tile what it has on.
    return glowing({.title = host.text.translate(costume->nameKey) + count + '\n' + host.text.translate("COSTUME"),
                    .animationFile = wearer->animationFile,
                    .animationName = wearer->animationName,
                    .costume = id,
                    .target = marketButton,
                    .iconSprite = "button_costume",
                    .iconSheet = "xml_resources/buttons01.xml",
                    .burst = starBurst});
}

std::optional<RewardAppearance> ofBuff(const Host& host, int id)
{
    host.log("looking for buff with id = ", id);
    for (const BuffRow& row : buffRows) {
        if (row.id == id) {
            // The offset is worked out once, at the scale of this moment: at 1.5, buff 23 gets 8 *
            // 1.5 = 12 and the others get 0. An appearance kept across a change of scale still
            // holds the old offset.
            return glowing({.title = host.text.translate(row.titleKey),
                            .animationFile = "buff_icons.bin",
                            .animationName = std::string(row.animation),
                            .animationYOffset = row.yOffset * host.metrics.menuScaleX,
                            .target = {Place::Hud, "Buffs"},
                            .iconSprite = "button_purchase_promo",
                            .iconSheet = "xml_resources/buttons01.xml",
                            .burst = starBurst});
        }
    }
    return std::nullopt;
}

} // namespace

// The options matter to monsters alone, and the amount only to costumes and currencies; a
// structure, monster or buff reward looks the same for any amount.
std::optional<RewardAppearance> appearanceOf(const Host& host, const Reward& reward, const RewardOptions& options)
{
    switch (reward.type) {
    case LootType::Monster: return ofMonster(host, EntityId{reward.id}, options.variation);
    case LootType::Structure: return ofStructure(host, EntityId{reward.id});
    case LootType::Costume: return ofCostume(host, CostumeId{reward.id}, reward.amount);
    case LootType::Buff: return ofBuff(host, reward.id);
    // Currencies and unknown types both land here, and the missing table row is what turns an
    // unknown type into no appearance.
    default: return ofCurrency(host, reward);
    }
}

} // namespace menus
