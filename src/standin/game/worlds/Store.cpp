// The store's shelf: a few items in every category, and the worlds that shop.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// Derives a monster's whole cell from its type number: type 4 gives item 4, entity 104 and
// "monster_4.bin". The title is copied from the entity's record, so the species has to be in the
// world before this runs; a species without a record is titled "?". The world is const here, so
// the lookup adds no record.
ShelfItem monster(const World& world, int type, std::int64_t cost, Currency currency = Currency::Coins)
{
    const std::string genes = std::to_string(type);
    const Entity* entity = findIn(world.entities, EntityId{100 + type});
    // The designators have to follow the order in which the item's members are declared, as C++20
    // demands. Members left out keep their defaults.
    return {.item = {.itemId = type,
                     .entity = EntityId{100 + type},
                     .title = entity ? entity->nameKey : "?",
                     .translatesTitle = false,
                     .cost = cost,
                     .purchaseType = currency,
                     .animationFile = "monster_" + genes + ".bin",
                     .animationName = "Store",
                     .isNew = type == 2}};
}

// Item id and entity id are the same number here, while in monster() they differ by 100. Callers
// that leave out the level get 1.
ShelfItem structure(int entity, std::string title, std::int64_t cost, int level = 1)
{
    return {.item = {.itemId = entity,
                     .entity = EntityId{entity},
                     .title = std::move(title),
                     .cost = cost,
                     .animationFile = "structures.bin",
                     .animationName = "Store",
                     .requiredLevel = level}};
}

// A pack has no cost: its price is ready-made text, and purchaseType holds the currency gained,
// not one to pay with. The name serves three members, so "coins_small" also gives the title
// "PACK_coins_small" and the animation "coins_small". Item id and entity keep their defaults.
ShelfItem pack(std::string name, Currency gained, std::int64_t amount, std::string price)
{
    return {.item = {.title = "PACK_" + name,
                     .purchaseType = gained,
                     .priceText = std::move(price),
                     .currencyGained = amount,
                     .name = name,
                     .group = "packs",
                     .animationFile = "currency.bin",
                     .animationName = name}};
}

} // namespace

// Fills the shelf and the records that its cells refer to. The world needs its species, islands
// and costumes first, since titles and ownership are copied here and later changes to them do not
// reach the cells. Some lists are appended to and others assigned, so a second call on the same
// world would double the monsters but not the structures.
void addStoreShelf(World& world)
{
    StoreShelf& store = world.store;
    auto& monsters = store.items[StoreCategory::Monsters];
    // Prices grow with the square of the type: 250, 1,000, 2,250 and so on up to 16,000 coins.
    // Type t lands at index t - 1, which the indices below rely on.
    for (int type = 1; type <= 8; ++type)
        monsters.push_back(monster(world, type, 250 * type * type));
    // Index 3 is type 4. Its cost stays at 4,000 coins, as the sale is recorded beside the cost
    // and not taken off it.
    monsters[3].saleAmount = 20;
    monsters[3].saleDescription = "SALE_20";
    monsters.push_back(monster(world, 9, 60, Currency::Diamonds));
    monsters.push_back(monster(world, 10, 120, Currency::Diamonds));
    // Indices 8 and 9 are types 9 and 10, the two diamond monsters pushed just above.
    monsters[8].item.requiredLevel = 20;
    monsters[9].item.requiredLevel = 25;
    // Set by hand to match the two monsters with a required level at the end of the list; nothing
    // here derives it from the levels.
    store.locked[StoreCategory::Monsters] = 2;
    // What the info pane's prices read: each monster's entity costs what its cell asks.
    for (const ShelfItem& shelved : monsters) {
        // The subscript adds a record for a species that has none, but its cell was titled before
        // that and keeps its "?". One of the two cost fields is written and the other left alone:
        // type 4 gets a secondary cost of 4,000, type 9 a diamond cost of 60.
        Entity& entity = world.entities[shelved.item.entity];
        (shelved.item.purchaseType == Currency::Diamonds ? entity.diamondCost : entity.secondaryCost) =
            shelved.item.cost;
    }

    // Assigning replaces the whole record, whatever the world held under that id. The ids match
    // the cells of the structures below.
    world.entities[EntityId{501}] = {.id = EntityId{501}, .kind = EntityKind::Bakery, .nameKey = "BAKERY"};
    world.entities[EntityId{502}] = {.id = EntityId{502}, .kind = EntityKind::Breeding, .nameKey = "BREEDING"};
    world.entities[EntityId{503}] = {.id = EntityId{503}, .kind = EntityKind::Nursery, .nameKey = "NURSERY"};
    store.items[StoreCategory::Structures] = {structure(501, "STRUCTURE_BAKERY", 2'500),
                                              structure(502, "STRUCTURE_BREEDING", 5'000),
                                              structure(503, "STRUCTURE_NURSERY", 8'000, 30)};
    store.locked[StoreCategory::Structures] = 1;

    // Entity 601 becomes "DECORATION_1" for 100 coins, and so on to 606, "DECORATION_6" for 600.
    for (int entity = 601; entity <= 606; ++entity) {
        world.entities[EntityId{entity}] = {.id = EntityId{entity}, .kind = EntityKind::Decoration};
        store.items[StoreCategory::Decorations].push_back(
            structure(entity, "DECORATION_" + std::to_string(entity - 600), 100 * (entity - 600)));
    }
    // Taken after the loop, because a push can move the list's elements and leave an earlier
    // reference dangling. Index 1 is entity 602.
    ShelfItem& timed = store.items[StoreCategory::Decorations][1];
    timed.item.timedAvailability = true;
    // An end is a point on the world's clock in milliseconds, not a duration: this one comes 90
    // seconds after the start.
    timed.endsAt[StoreTimer::Availability] = world.startMilliseconds + 90'000;

    // This reference has to be finished with before the loop below, whose emplace_back may move
    // the first island elsewhere.
    ShelfItem& island = store.items[StoreCategory::Islands].emplace_back(
        ShelfItem{.item = {.itemId = 1, .title = "ISLAND_1", .ownedIsland = true}});
    island.item.animationFile = "islands.bin";
    for (int id = 2; id <= 4; ++id) {
        ShelfItem& next = store.items[StoreCategory::Islands].emplace_back(
            ShelfItem{.item = {.itemId = id, .title = "ISLAND_" + std::to_string(id), .cost = 50'000 * id}});
        // Copied from the world, so islands that the player is to own must be marked before the
        // shelf is built. Island 2 costs 100,000 and needs level 10; island 4 costs 200,000, needs
        // level 20 and is the one that cannot be unlocked.
        next.item.ownedIsland = world.islands[id].owned;
        next.item.requiredLevel = 5 * id;
        next.item.canUnlockIsland = id < 4;
    }

    // The bundle and the combo are inserted in front of these five further down, so the small
    // diamond pack ends at index 2, the big one at 3 and the small coin pack at 4.
    store.items[StoreCategory::Currency] = {
        pack("diamonds_small", Currency::Diamonds, 20, "$1.99"), pack("diamonds_big", Currency::Diamonds, 120, "$9.99"),
        pack("coins_small", Currency::Coins, 20'000, "$1.99"),   pack("food_small", Currency::Food, 5'000, "$0.99"),
        pack("keys_small", Currency::Keys, 10, "$2.99"),
    };

    for (int id = 1; id <= 3; ++id) {
        const CostumeId costume{id};
        // A costume that the world already has keeps its own record, but its cell is added all the
        // same. New ones cost 10, 20 and 30 diamonds, and the third stays locked.
        if (!world.costumes.contains(costume))
            world.costumes[costume] = {.id = costume,
                                       .monsterType = MonsterTypeId{id},
                                       .nameKey = "COSTUME_" + std::to_string(id),
                                       .diamondCost = 10 * id,
                                       .unlocked = id != 3};
        store.items[StoreCategory::Costumes].push_back(
            {.item = {.itemId = id, .title = "COSTUME_" + std::to_string(id), .animationFile = "monster_A.bin"}});
    }

    // A costume that comes with a monster that the player lacks, paid for with the player's credits.
    const CostumeId creditsCostume{4};
    // Unlike the three above, this replaces a record already under id 4. Its monster type 9 is
    // also on the monsters' shelf, for 60 diamonds.
    world.costumes[creditsCostume] = {.id = creditsCostume,
                                      .monsterType = MonsterTypeId{9},
                                      .nameKey = "COSTUME_4",
                                      .diamondCost = 40,
                                      .action = 3,
                                      .unlocked = true};
    store.costumeCredits[creditsCostume] = 1;
    store.items[StoreCategory::Costumes].push_back(
        {.item = {.itemId = raw(creditsCostume), .title = "COSTUME_4", .animationFile = "monster_A.bin"}});

    for (int type = 1; type <= 3; ++type) {
        // A copy of the monster's cell with another price and currency: 100, 200 and 300
        // starpower. The loop that writes costs to the entities has already run, so these prices
        // do not reach them.
        ShelfItem item = monster(world, type, 100 * type, Currency::Starpower);
        item.item.itemId = 100 + type; // an entity id in the starpower category
        item.item.showsPossessedCount = true;
        store.items[StoreCategory::Starpower].push_back(item);
    }

    // The full price item names offer 901 by its id, so the two records belong together. The
    // availability is a duration in seconds, 10,800 for three hours.
    store.offers[900] = {.id = 900,
                         .title = "BUNDLE_STARTER",
                         .description = "BUNDLE_STARTER_DESC",
                         .name = "starter_bundle",
                         .priceText = "$4.99",
                         .contents = {{.type = LootType::Diamonds, .amount = 50},
                                      {.type = LootType::Coins, .amount = 25'000},
                                      {.type = LootType::Monster, .id = 105, .amount = 1}},
                         .fullPriceItem = 901,
                         .availabilitySeconds = 3 * 3600};
    store.offers[901] = {.id = 901, .name = "starter_bundle_full", .priceText = "$9.99"};
    ShelfItem bundle = pack("starter_bundle", Currency::Diamonds, 50, "$4.99");
    // The id ties the cell to offer 900. The title replaces the "PACK_starter_bundle" that pack()
    // made.
    bundle.item.itemId = 900;
    bundle.item.title = "BUNDLE_STARTER";
    bundle.opens = "store_bundle_offer";
    store.items[StoreCategory::Currency].insert(store.items[StoreCategory::Currency].begin(), bundle);

    // The store item name is the key that joins a promotion to its components and, for the second,
    // to its bundle. Only "combo_spring" also gets a cell; its $9.99 against the full $19.99
    // agrees with the discount of 50.
    store.comboPromotions = {{.storeItemName = "combo_spring", .fullPriceText = "$19.99", .discountText = "50"},
                             {.storeItemName = "combo_anniv_bundle", .fullPriceText = "$29.99", .discountText = "60"}};
    store.components["combo_spring"] = {{"coins", 500}, {"key", 20}, {"combo", 9}};
    store.components["combo_anniv_bundle"] = {{"coins", 900}, {"bundle", 1}, {"combo", 14}};
    // A copy, so offer 900 has to be filled in before this line, and later changes to the offer do
    // not show here.
    store.comboBundles["combo_anniv_bundle"] = store.offers[900].contents;
    ShelfItem combo = pack("combo_spring", Currency::Coins, 500, "$9.99");
    combo.opens = "combo_pack_store";
    // One past the beginning puts the combo behind the bundle inserted before it, which stays
    // first.
    store.items[StoreCategory::Currency].insert(store.items[StoreCategory::Currency].begin() + 1, combo);

    // The same three entries as in offer 900 but written out again, so a change to one has to be
    // repeated in the other.
    store.bundleContents = {{.type = LootType::Diamonds, .amount = 50},
                            {.type = LootType::Coins, .amount = 25'000},
                            {.type = LootType::Monster, .id = 105, .amount = 1}};
}

// A monster cannot be bought on the gold island, but the store still shows them. A box monster waits for its eggs.
World goldShopperWorld()
{
    World world = homeWorld();
    world.islands[goldIslandId].owned = true;
    world.currentIsland = goldIslandId;
    world.defaultContext = "GOLD_DEFAULT";

    MonsterType& box = world.monsterTypes[MonsterTypeId{7}];
    box.boxMonster = true;
    // One egg of the three needed, so the box is still inactive.
    world.addMonster("goldbox", box.id, "GOLD_BOX_MONSTER").box = {
        .state = BoxState::Inactive, .eggs = 1, .minimumEggs = 3, .fullEggs = 3};
    return world;
}

// The activities' player in a store with what the other worlds' shelves lack: a currency pack on sale for a limited
// time, a pack for premium players only, a monster to buy back, islands with a remix, and the awakener of the next
// calendar, which the player cannot have yet.
World storeExtrasWorld()
{
    World world = activitiesWorld();
    StoreShelf& store = world.store;
    store.buyback = true;

    // The indices below count the currency list as addStoreShelf() leaves it: bundle, combo, small
    // diamonds, big diamonds, small coins. Another item put in front there would shift them.
    auto& currency = store.items[StoreCategory::Currency];
    ShelfItem& diamonds = currency[3]; // the big diamond pack
    diamonds.item.premium = true;
    ShelfItem& coins = currency[4]; // the small coin pack
    coins.saleAmount = 30;
    coins.saleDescription = "SALE_30";
    coins.item.timedAvailability = true;
    coins.endsAt[StoreTimer::Availability] = world.startMilliseconds + 2 * 3'600'000;

    // The second island can be unlocked, the fourth cannot: only the first shows its remix.
    auto& islands = store.items[StoreCategory::Islands];
    islands[1].item.remix = "ISLAND_2_REMIX";
    islands[3].item.remix = "ISLAND_4_REMIX";

    // One number serves two places: the calendar record at 1 is named after island 1, and the
    // awakener is given calendar 2.
    constexpr int nextCalendar = 2;
    world.calendars[nextCalendar - 1].nameKey = world.islands[1].nameKey;
    const EntityId awakener{504};
    world.entities[awakener] = {
        .id = awakener, .kind = EntityKind::Awakener, .nameKey = "AWAKENER", .calendar = nextCalendar};
    store.items[StoreCategory::Structures].push_back(structure(raw(awakener), "STRUCTURE_AWAKENER", 10'000));
    // Raised from 1 together with the push. The awakener's cell keeps the default level 1, so this
    // count cannot be worked out from required levels.
    store.locked[StoreCategory::Structures] = 2;
    return world;
}

// The mossback's wardrobe, a costume waiting for its teleport celebration, and the island's path tiles to paint with.
World wardrobeWorld()
{
    World world = homeWorld();
    const UserMonsterId mossback = world.object("mossback").monster;
    // The type is read from the monster itself, so the three costumes fit the mossback whatever
    // type the home world gives it.
    const MonsterTypeId type = world.monsters[mossback].type;
    world.costumes[CostumeId{21}] = {
        .id = CostumeId{21}, .monsterType = type, .nameKey = "COSTUME_MOSSBACK_CROWN", .diamondCost = 40};
    world.costumes[CostumeId{22}] = {.id = CostumeId{22},
                                     .monsterType = type,
                                     .nameKey = "COSTUME_MOSSBACK_SCARF",
                                     .medalCost = 100,
                                     .purchaseLocked = true,
                                     .unlocked = true};
    world.costumes[CostumeId{23}] = {
        .id = CostumeId{23}, .monsterType = type, .nameKey = "COSTUME_MOSSBACK_CAPE", .medalCost = 100, .action = 3};
    // The key pairs the costume with one monster, so the two hours count for this mossback and not
    // for others of its type.
    world.costumeAvailabilitySeconds[{CostumeId{21}, mossback}] = 2 * 3600;
    world.teleportUnlocks = {{CostumeId{21}, CostumeId{2}}};

    // Thirteen tiles: two pages of the native tab, one of them above the player's level, and three in storage.
    for (int index = 0; index < 13; ++index) {
        // Index 0 is entity 701 with "path_tile_0.bin", index 12 entity 713. Indices 0, 5 and 10
        // have two in storage, with equal stored and starting amounts. Index 11 needs level 20,
        // and index 12 is neither native nor free of a diamond price.
        const EntityId id{701 + index};
        world.entities[id] = {.id = id, .kind = EntityKind::Decoration, .nameKey = "PATH_TILE_MOSS"};
        world.paintTiles.push_back({.structureId = id,
                                    .storedAmount = index % 5 == 0 ? 2 : 0,
                                    .startingStoredAmount = index % 5 == 0 ? 2 : 0,
                                    .salePrice = 5 * (index + 1),
                                    .diamondPrice = index == 12 ? 4 : 0,
                                    .coinPrice = 50 * (index + 1),
                                    .animationFile = "path_tile_" + std::to_string(index) + ".bin",
                                    .requiredLevel = index == 11 ? 20 : 1,
                                    .native = index < 12});
    }
    // The tile at index 1: none in storage, 100 coins to buy and 10 on sale back.
    world.paintSelection = EntityId{702};
    world.paintCoins = -250;
    return world;
}

} // namespace standin
