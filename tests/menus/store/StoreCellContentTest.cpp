/*
 * Checks what a store item cell draws by opening the store on a shelf of made-up items and reading
 * the cell back by path. Most tests are tables: a row gives a category, its items, a change to the
 * world and the expected look, and openShelf builds a new world for the row and starts the host on
 * it. Many expected texts and looks are asked of the running host, so they can be worked out only
 * after openShelf. The last test opens an empty shelf and makes its cells itself through
 * makeItemCell.
 */
#include "StoreTest.h"

#include "menus/host/Battles.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "menus/toolkit/Placeholders.h"

#include <functional>
#include <optional>

namespace {

// What an item cell draws of its item: title, requirement text, price, tags, stickers and the action icon.
class StoreCellContentTest : public StoreTest {
protected:
    // Opens the category on a shelf of these items, on the island given, after the change to the world.
    void openShelf(StoreCategory category, std::vector<ShelfItem> items, const std::function<void(World&)>& change = {},
                   IslandId island = 1)
    {
        // The world is replaced first, so nothing is carried over from an earlier row, and a
        // setting made on world before this call is lost. What a row needs goes in through change.
        world = homeWorld();
        world.islands[island].owned = true;
        world.currentIsland = island;
        shelf(category) = std::move(items);
        world.store.locked[category] = 0;
        // The change comes last, so it can override the settings above, and still ahead of start.
        // An empty function is skipped, since calling one would throw.
        if (change)
            change(world);
        start();
        openStore(category);
    }
    std::string translated(std::string_view key) { return host().text.translate(key); }
    std::string withLevel(std::string_view key, int level)
    {
        return replacePlaceholders(translated(key), {{"XXX", level}});
    }
};

TEST_F(StoreCellContentTest, TheTitleFollowsTheFirstRuleThatHolds)
{
    // The trophy's text takes its ${CAMPAIGN} from the translation of the decoration's trophy key,
    // so CAMPAIGN_SPRING makes it "Trophy of the Spring Cup". The awakener's keys get no text
    // here, and the title expected for them is the bare key.
    addLayouts(R"(<Translation key="DECORATION_TROPHY" text="Trophy of ${CAMPAIGN}"/>
                  <Translation key="CAMPAIGN_SPRING" text="the Spring Cup"/>
                  <Translation key="MONSTER_ONEWORD" text="Noggin"/>)");
    const EntityId awakener{601};
    const EntityId trophy{602};
    const auto awakenerOf = [&](int playersCalendar) {
        // Copies are captured, because playersCalendar is gone by the time the row's change runs.
        // The entity's calendar stays at 2: a player on calendar 2 gets the deactivated title, and
        // one on 3 gets the item's own.
        return [=](World& w) {
            w.entities[awakener] = {.id = awakener, .kind = EntityKind::Awakener, .calendar = 2};
            w.dailyLogin.calendarId = playersCalendar;
        };
    };
    // In these rows the titles with spaces are multiline and those of one word are not.
    // noTranslate is 1 for the plain name, 0 for the titles given as keys, and not written for the
    // trophy.
    const struct {
        const char* what;
        StoreCategory category;
        StoreItemRecord item;
        std::function<void(World&)> change;
        std::string title;
        int noTranslate; // -1: not written
        int multiline;
    } cases[] = {
        {"awakener of the current calendar",
         StoreCategory::Structures,
         {.itemId = 601, .entity = awakener, .title = "STRUCTURE_AWAKENER"},
         awakenerOf(2),
         "STRUCTURE_AWAKENER_DEACTIVATED",
         0,
         0},
        {"awakener of an earlier calendar",
         StoreCategory::Structures,
         {.itemId = 601, .entity = awakener, .title = "STRUCTURE_AWAKENER"},
         awakenerOf(3),
         "STRUCTURE_AWAKENER",
         0,
         0},
        {"trophy",
         StoreCategory::Decorations,
         {.itemId = 602, .entity = trophy, .title = "DECORATION_TROPHY", .translatesTitle = false},
         [&](World& w) {
             w.entities[trophy] = {.id = trophy, .kind = EntityKind::Decoration, .trophy = "CAMPAIGN_SPRING"};
         },
         "Trophy of the Spring Cup",
         -1,
         1},
        {"translated", StoreCategory::Monsters, {.title = "MONSTER_ONEWORD"}, {}, "Noggin", 0, 0},
        {"a plain name",
         StoreCategory::Monsters,
         {.title = "Bob the Bold", .translatesTitle = false},
         {},
         "Bob the Bold",
         1,
         1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        openShelf(row.category, {ShelfItem{.item = row.item}}, row.change);
        const Element title = at("storeItem0/TitleFrame/Text");
        EXPECT_EQ(title.getString("text"), row.title);
        // Absence is asked with has, so that a property never written is told from one written as
        // 0.
        if (row.noTranslate < 0)
            EXPECT_FALSE(title.has("noTranslate"));
        else
            EXPECT_EQ(title.getInt("noTranslate"), row.noTranslate);
        EXPECT_EQ(title.getInt("multiline"), row.multiline);
        EXPECT_DOUBLE_EQ(title.getFloat("size"), 0.3 * world.metrics.menuScaleY);
    }
}

// A locked item explains itself by its category's first rule that holds.
TEST_F(StoreCellContentTest, TheRequirementTextFollowsTheCategorysRules)
{
    const CostumeId costume{31};
    // The player's battle level is fixed at 2, below both the costume's 5 and the item's 7. fields
    // is a copy that the returned function keeps for itself, since the parameter is gone when it
    // runs.
    const auto costumeOf = [&](Costume fields) {
        fields.id = costume;
        return [=](World& w) {
            w.costumes[costume] = fields;
            w.player.battleLevel = 2;
        };
    };
    // The item's 7 differs from the costume's unlockLevel of 5 to show which one is printed: the
    // 7. The costumes given no unlockLevel show the teleport or quest text instead, though the
    // item still asks for 7.
    const ShelfItem costumeItem{.item = {.itemId = raw(costume), .title = "COSTUME_31", .requiredBattleLevel = 7}};
    // This island asks for level 99, and yet its own row expects an empty text. It also stands in
    // front of the other islands, so the cell looked at there is the second one.
    const ShelfItem firstIsland{.item = {.itemId = 1, .title = "ISLAND_1", .requiredLevel = 99}};
    const auto island = [](StoreItemRecord record) { return ShelfItem{.item = record}; };
    // Where two rules could hold, the first wins: island 2 with level 99 and a required island
    // shows the level, and a decoration with battle level 3 and level 4 shows the battle level.
    // With a battle level of 1 it shows level 4 instead, and a structure shows level 6 in spite of
    // its battle level of 9. The battle island's 12 comes from the world's island record, not from
    // the item.
    const struct {
        const char* what;
        StoreCategory category;
        std::vector<ShelfItem> items; // the last one is looked at
        std::function<void(World&)> change;
        // A function, because the table is built before openShelf has started a host; called in
        // the loop after openShelf, it asks the host of that row.
        std::function<std::string()> text;
    } cases[] = {
        {"costume above the battle level",
         StoreCategory::Costumes,
         {costumeItem},
         costumeOf({.unlockLevel = 5}),
         [&] { return withLevel("NOTIFICATION_REQUIRES_BATTLE_LEVEL", 7); }},
        {"costume of a teleport",
         StoreCategory::Costumes,
         {costumeItem},
         costumeOf({.unlockByTeleport = 1}),
         [&] { return translated("REQUIRES_TELEPORT_TO_BATTLE"); }},
        {"costume of a quest",
         StoreCategory::Costumes,
         {costumeItem},
         costumeOf({}),
         [&] { return translated("REQUIRES_COMPLETING_QUEST"); }},
        {"island above the level",
         StoreCategory::Islands,
         {firstIsland, island({.itemId = 2, .title = "ISLAND_2", .requiredLevel = 99, .requiredIsland = 3})},
         {},
         [&] { return withLevel("NOTIFICATION_REQUIRES_LEVEL", 99); }},
        {"island after another",
         StoreCategory::Islands,
         {firstIsland, island({.itemId = 2, .title = "ISLAND_2", .requiredIsland = 3})},
         {},
         [&] {
             // The text names the required island by its translated name. The result of find is
             // used at once, so homeWorld has to bring island 3 with it.
             return replacePlaceholders(translated("NOTIFICATION_REQUIRES_ITEM"),
                                        {{"XXX", translated(host().islands.find(3)->nameKey)}});
         }},
        {"the battle island",
         StoreCategory::Islands,
         {firstIsland, island({.itemId = 20, .title = "ISLAND_20", .canUnlockIsland = false})},
         [](World& w) { w.islands[20].unlockLevel = 12; },
         [&] { return withLevel("BATTLE_ISLAND_LOCKED", 12); }},
        {"the first island", StoreCategory::Islands, {firstIsland}, {}, [] { return std::string(); }},
        {"decoration above the battle level",
         StoreCategory::Decorations,
         {ShelfItem{.item = {.title = "TREE", .requiredLevel = 4, .requiredBattleLevel = 3}}},
         {},
         [&] { return withLevel("NOTIFICATION_REQUIRES_BATTLE_LEVEL", 3); }},
        {"decoration",
         StoreCategory::Decorations,
         {ShelfItem{.item = {.title = "TREE", .requiredLevel = 4, .requiredBattleLevel = 1}}},
         {},
         [&] { return withLevel("NOTIFICATION_REQUIRES_LEVEL", 4); }},
        {"structure",
         StoreCategory::Structures,
         {ShelfItem{.item = {.title = "HUT", .requiredLevel = 6, .requiredBattleLevel = 9}}},
         {},
         [&] { return withLevel("NOTIFICATION_REQUIRES_LEVEL", 6); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        openShelf(row.category, row.items, row.change);
        // Cells are numbered from 0, so two items put the last one in storeItem1.
        const int last = static_cast<int>(row.items.size()) - 1;
        EXPECT_EQ(at("storeItem" + std::to_string(last) + "/LevelReq").getString("text"), row.text());
    }
}

// Coins and the ethereal currency follow the island outside the island category; the other kinds keep their own, a
// price of 0 or of a kind that the cell does not sell in shows nothing, and what the player already holds is free.
TEST_F(StoreCellContentTest, ThePriceShowsInTheKindThatTheCategoryAndIslandChoose)
{
    const CostumeId credited{32};
    // The item id and the entity id are the same 105, and the row of the held decoration puts its
    // 3 pieces in the inventory under that entity.
    const auto priced = [](std::int64_t cost, Currency kind) {
        return ShelfItem{
            .item = {.itemId = 105, .entity = EntityId{105}, .title = "ITEM", .cost = cost, .purchaseType = kind}};
    };
    // The amount is not converted when the kind changes: 300 coins on island 7 show as 300 in the
    // ethereal look, and 300 ethereal on island 1 as 300 in the coin look. The island for sale
    // keeps its ethereal price of 50 though the player stands on island 1.
    const struct {
        const char* what;
        StoreCategory category;
        ShelfItem item;
        IslandId island;
        std::function<void(World&)> change;
        std::optional<Currency> shown; // none: neither text nor icon
        std::string text;              // of a free item; else the cost
    } cases[] = {
        {"coins on an ethereal island",
         StoreCategory::Decorations,
         priced(300, Currency::Coins),
         7,
         {},
         Currency::Ethereal,
         "300"},
        {"the ethereal currency elsewhere",
         StoreCategory::Decorations,
         priced(300, Currency::Ethereal),
         1,
         {},
         Currency::Coins,
         "300"},
        {"an island keeps its kind",
         StoreCategory::Islands,
         ShelfItem{.item = {.itemId = 7, .title = "ISLAND_7", .cost = 50, .purchaseType = Currency::Ethereal}},
         1,
         {},
         Currency::Ethereal,
         "50"},
        {"diamonds", StoreCategory::Monsters, priced(40, Currency::Diamonds), 1, {}, Currency::Diamonds, "40"},
        {"relics", StoreCategory::Structures, priced(6, Currency::Relics), 1, {}, Currency::Relics, "6"},
        {"food is not sold for", StoreCategory::Monsters, priced(40, Currency::Food), 1, {}, std::nullopt, ""},
        {"a price of 0", StoreCategory::Monsters, priced(0, Currency::Coins), 1, {}, std::nullopt, ""},
        {"a costume that credits pay for", StoreCategory::Costumes,
         ShelfItem{.item = {.itemId = raw(credited), .title = "COSTUME_32"}}, 1,
         [&](World& w) {
             w.costumes[credited] = {.id = credited, .diamondCost = 30};
             w.store.costumeCredits[credited] = 2;
         },
         std::nullopt, "2"},
        {"a decoration held", StoreCategory::Decorations, priced(300, Currency::Coins), 1,
         [](World& w) { w.store.inventory[EntityId{105}] = 3; }, std::nullopt, "3"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        openShelf(row.category, {row.item}, row.change, row.island);
        const Element text = at("storeItem0/AnyCost/Text");
        const Element icon = at("storeItem0/AnyCost/Sprite");
        // Three outcomes are told apart: a kind means a price; no kind but a text, such as "2" for
        // the credits, means free; no kind and no text, as for food, means that nothing is drawn.
        const bool free = !row.shown && !row.text.empty();
        EXPECT_EQ(text.isVisible(), row.shown || free);
        EXPECT_EQ(icon.isVisible(), row.shown.has_value());
        if (free) {
            // The held decoration uses the same credits text as the costume, with 3 in place of
            // ${CREDITS}.
            EXPECT_EQ(text.getString("text"),
                      replacePlaceholders(translated("COSTUME_FREE_CREDITS"), {{"${CREDITS}", std::stoi(row.text)}}));
            // With no icon beside it, the free text sits at the offset that the element itself
            // keeps in ownedTextXOffset.
            EXPECT_DOUBLE_EQ(at("storeItem0/AnyCost").getFloat("xOffset"),
                             at("storeItem0/AnyCost").getInt("ownedTextXOffset"));
        }
        // Rows without a kind stop here, for reading the empty optional below would be undefined.
        if (!row.shown)
            continue;
        const CurrencyLook& look = host().player.currencyLook(*row.shown);
        EXPECT_EQ(text.getString("text"), row.text);
        EXPECT_EQ(icon.getString("spriteName"), look.icon);
        EXPECT_DOUBLE_EQ(text.color().blue, look.textColor.blue);
    }
}

// A sale gets the sale tag, except where credits or the inventory pay; a costume that can be bought outright gets the
// costume tag instead. Either hides the price.
TEST_F(StoreCellContentTest, TheTagsFollowTheirExceptions)
{
    const CostumeId costume{33};
    // The item comes in by value, so the sale lands on a copy and costumeItem stays plain for the
    // rows without a sale.
    const auto onSale = [](ShelfItem item) {
        item.saleAmount = 10;
        item.saleDescription = "OFF";
        return item;
    };
    const ShelfItem costumeItem{.item = {.itemId = raw(costume), .title = "COSTUME_33"}};
    const ShelfItem monster{.item = {.itemId = 106, .entity = EntityId{106}, .title = "M", .cost = 90}};
    // A cost of 30 diamonds is given to the costume in each case, while credits are written only
    // when above 0, so the other rows add no entry for them. The returned function holds its own
    // copy of fields and credits.
    const auto costumeWith = [&](Costume fields, int credits = 0) {
        fields.id = costume;
        fields.diamondCost = 30;
        return [=](World& w) {
            w.costumes[costume] = fields;
            if (credits > 0)
                w.store.costumeCredits[costume] = credits;
        };
    };
    enum class Tag { None, Sale, Costume };
    // In these rows a sale tag does not need an unlocked costume. The costume tag goes only to one
    // that is unlocked, neither ignores locks nor has its purchase locked, and is looked at away
    // from the battle island, 20. There even the sale tag goes without CostumeId.
    const struct {
        const char* what;
        StoreCategory category;
        ShelfItem item;
        IslandId island;
        std::function<void(World&)> change;
        Tag tag;
        bool costumeId; // written on the tag
    } cases[] = {
        {"a costume on sale", StoreCategory::Costumes, onSale(costumeItem), 1, costumeWith({}), Tag::Sale, true},
        {"a costume on sale on the battle island", StoreCategory::Costumes, onSale(costumeItem), 20, costumeWith({}),
         Tag::Sale, false},
        {"a costume on sale that credits pay for", StoreCategory::Costumes, onSale(costumeItem), 1,
         costumeWith({.unlocked = true}, 1), Tag::None, false},
        {"a monster on sale", StoreCategory::Monsters, onSale(monster), 1, {}, Tag::Sale, false},
        {"a monster on sale held", StoreCategory::Monsters, onSale(monster), 1,
         [](World& w) { w.store.inventory[EntityId{106}] = 1; }, Tag::None, false},
        {"a costume bought outright", StoreCategory::Costumes, costumeItem, 1, costumeWith({.unlocked = true}),
         Tag::Costume, true},
        {"a locked costume", StoreCategory::Costumes, costumeItem, 1, costumeWith({}), Tag::None, false},
        {"a costume that ignores locks", StoreCategory::Costumes, costumeItem, 1,
         costumeWith({.ignoreLocks = 1, .unlocked = true}), Tag::None, false},
        {"a costume whose purchase is locked", StoreCategory::Costumes, costumeItem, 1,
         costumeWith({.purchaseLocked = true, .unlocked = true}), Tag::None, false},
        {"an unlocked costume on the battle island", StoreCategory::Costumes, costumeItem, 20,
         costumeWith({.unlocked = true}), Tag::None, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        openShelf(row.category, {row.item}, row.change, row.island);
        const Element tag = find("storeItem0/saleTag");
        ASSERT_EQ(static_cast<bool>(tag), row.tag != Tag::None);
        if (!tag)
            continue;
        // Both kinds of tag are found under the name saleTag, so the text and the priority tell
        // them apart.
        EXPECT_EQ(tag["Text"].getString("text"), row.tag == Tag::Costume ? "COSTUME_BUY_NOW" : "OFF");
        EXPECT_DOUBLE_EQ(tag.priority(), row.tag == Tag::Costume ? -2 : -3);
        EXPECT_EQ(tag.has("CostumeId"), row.costumeId);
        // Reached only with a tag: the rows without one end at the continue above and say nothing
        // about the price.
        EXPECT_FALSE(at("storeItem0/AnyCost/Text").isVisible());
        EXPECT_FALSE(at("storeItem0/AnyCost/Sprite").isVisible());
    }
}

// An island with a remix offers it, except on the shops and devices that do not play it; stickers mark a costume by its
// locks and a paironormal monster; a costume's battle move shows as its one gene icon.
TEST_F(StoreCellContentTest, RemixButtonsStickersAndTheActionIcon)
{
    const ShelfItem remixed{.item = {.itemId = 2, .title = "ISLAND_2", .cost = 10, .remix = "REMIX_2"}};
    // The rows sell the same island with the same remix and only the device changes, so a missing
    // button is owed to the shop or the box.
    const struct {
        const char* what;
        std::function<void(World&)> change;
        bool remix;
    } remixes[] = {
        {"remixed", {}, true},
        {"on the amazon shop", [](World& w) { w.device.subPlatform = "amazon"; }, false},
        {"on a streaming box", [](World& w) { w.device.streamingBox = true; }, false},
    };
    for (const auto& row : remixes) {
        SCOPED_TRACE(row.what);
        openShelf(StoreCategory::Islands, {remixed}, row.change);
        EXPECT_EQ(static_cast<bool>(find("storeItem0/RemixButton")), row.remix);
    }
    ShelfItem plain = remixed;
    plain.item.remix.clear();
    openShelf(StoreCategory::Islands, {plain});
    EXPECT_FALSE(find("storeItem0/RemixButton"));

    const CostumeId costume{34};
    const ShelfItem costumeItem{.item = {.itemId = raw(costume), .title = "COSTUME_34"}};
    // ignoreLocks goes first: a costume with it gets its alternative icon, and with no alternative
    // sheet it gets no sticker at all, even when unlocked. Without ignoreLocks, being unlocked
    // brings button_battle_complete. The costume's alt.xml is expected with xml_resources/ in
    // front. The monster's item id 3 is also the id of its monster type.
    const struct {
        const char* what;
        StoreCategory category;
        ShelfItem item;
        std::function<void(World&)> change;
        std::string sprite, sheet; // empty for no sticker
    } stickers[] = {
        {"a costume that ignores locks", StoreCategory::Costumes, costumeItem,
         [&](World& w) {
             w.costumes[costume] = {
                 .id = costume, .alternativeSheet = "alt.xml", .alternativeIcon = "alt_icon", .ignoreLocks = 1};
         },
         "alt_icon", "xml_resources/alt.xml"},
        {"one without its own sheet", StoreCategory::Costumes, costumeItem,
         [&](World& w) { w.costumes[costume] = {.id = costume, .ignoreLocks = 1, .unlocked = true}; }, "", ""},
        {"an unlocked costume", StoreCategory::Costumes, costumeItem,
         [&](World& w) { w.costumes[costume] = {.id = costume, .unlocked = true}; }, "button_battle_complete",
         "xml_resources/hud03.xml"},
        {"a locked costume", StoreCategory::Costumes, costumeItem,
         [&](World& w) { w.costumes[costume] = {.id = costume}; }, "", ""},
        {"a paironormal monster", StoreCategory::Monsters, ShelfItem{.item = {.itemId = 3, .title = "M", .cost = 5}},
         [](World& w) { w.monsterTypes[MonsterTypeId{3}].paironormal = true; }, "button_paironormal",
         "xml_resources/hud03.xml"},
    };
    for (const auto& row : stickers) {
        SCOPED_TRACE(row.what);
        openShelf(row.category, {row.item}, row.change);
        const Element sticker = find("storeItem0/questSticker");
        ASSERT_EQ(static_cast<bool>(sticker), !row.sprite.empty());
        if (!sticker)
            continue;
        EXPECT_EQ(sticker["Sprite"].getString("spriteName"), row.sprite);
        EXPECT_EQ(sticker["Sprite"].getString("sheetName"), row.sheet);
    }

    openShelf(StoreCategory::Costumes, {costumeItem},
              [&](World& w) { w.costumes[costume] = {.id = costume, .action = 3}; });
    // The look of action 3 is asked of the host, so the test follows the host's data instead of
    // naming an icon itself.
    const ActionLook look = host().battles.actionLook(3);
    // The gene icon is found under a name of its own, made from the cell's name, and not by a path
    // below the cell.
    const Element icon = at("storeItem0-gene0");
    EXPECT_EQ(icon.getString("SpriteName"), look.icon);
    EXPECT_EQ(icon.getString("SheetName"), look.sheet);
    EXPECT_EQ(cell(0).getInt("numGenes"), 1);
}

// The host may make item cells of its own in the currency category. The free-diamonds cell keeps the larger title, a
// larger animation and no amount of currency, and its tap explains the offer; any other takes the smaller, raised
// title, and the shards-to-diamonds exchange prices itself in shards. Neither title wraps.
TEST_F(StoreCellContentTest, ItemCellsThatTheHostMakesInTheCurrencyCategory)
{
    openShelf(StoreCategory::Currency, {});
    const Metrics& metrics = world.metrics;
    // The two cells share this property list apart from Type, and differ otherwise only in name
    // and place, so the differences checked below have to come from those.
    const auto make = [&](Name name, double x, std::string_view type) {
        makeItemCell(name, x,
                     {{"ID", -1},
                      {"ItemTitle", "A FEW GEMS"},
                      {"AnimationFile", "currency.bin"},
                      {"AnimationName", "diamonds"},
                      {"Cost", "5"},
                      {"Type", type},
                      {"CurrencyType", "diamond"},
                      {"CurrencyGained", "20"},
                      {"ItemPriceAsStr", "$0.99"},
                      {"RequiresIsland", -1}});
    };
    act([&] {
        clearRow();
        make("freeDiamonds", 0, "diamond");
        make("ethToDiamondsCurrencyExchange", 200, "ethereal");
    });
    frame();

    const Element freeTitle = at("freeDiamonds/TitleFrame/Text");
    EXPECT_DOUBLE_EQ(freeTitle.getFloat("size"), 0.3 * metrics.menuScaleY);
    EXPECT_FALSE(freeTitle.has("yOffset"));
    EXPECT_EQ(freeTitle.getInt("multiline"), 0);
    const Element freeAnimation = at("freeDiamonds/MonsterAnim/Sprite");
    // The scale follows the menu's metrics, but the two offsets are plain numbers, 30 and -6,
    // unlike the yOffset of the exchange's title, which is multiplied by menuScaleY.
    EXPECT_DOUBLE_EQ(freeAnimation.scale().x, 1.4 * metrics.menuScaleX);
    EXPECT_DOUBLE_EQ(freeAnimation.getFloat("yOffset"), 30);
    EXPECT_DOUBLE_EQ(freeAnimation.getFloat("xOffset"), -6);
    EXPECT_FALSE(shown("freeDiamonds/CurrencyAmount/Sprite"));
    EXPECT_FALSE(shown("freeDiamonds/CurrencyAmount/Text"));
    // The pack's price is drawn by IAPCost and the exchange's by AnyCost; each cell hides the
    // other one.
    EXPECT_TRUE(shown("freeDiamonds/IAPCost/Text"));
    EXPECT_FALSE(shown("freeDiamonds/AnyCost/Text")); // a pack's diamonds are no exchange's price

    const Element exchangeTitle = at("ethToDiamondsCurrencyExchange/TitleFrame/Text");
    EXPECT_DOUBLE_EQ(exchangeTitle.getFloat("size"), 0.25 * metrics.menuScaleY);
    // originalSize carries the smaller 0.25 as well, not the 0.3 of the other cell's title.
    EXPECT_DOUBLE_EQ(exchangeTitle.getFloat("originalSize"), 0.25 * metrics.menuScaleY);
    EXPECT_DOUBLE_EQ(exchangeTitle.getFloat("yOffset"), -6 * metrics.menuScaleY);
    EXPECT_EQ(exchangeTitle.getInt("multiline"), 0);
    EXPECT_TRUE(shown("ethToDiamondsCurrencyExchange/CurrencyAmount/Text"));
    EXPECT_FALSE(shown("ethToDiamondsCurrencyExchange/IAPCost/Text"));
    const CurrencyLook& shards = host().player.currencyLook(Currency::Ethereal);
    EXPECT_TRUE(shown("ethToDiamondsCurrencyExchange/AnyCost/Text"));
    // The 5 is the Cost property; the ItemPriceAsStr of $0.99 is not used here, and the
    // CurrencyType of diamond does not choose the colour or the icon.
    EXPECT_EQ(at("ethToDiamondsCurrencyExchange/AnyCost/Text").getString("text"), "5");
    EXPECT_DOUBLE_EQ(at("ethToDiamondsCurrencyExchange/AnyCost/Text").color().red, shards.textColor.red);
    EXPECT_EQ(at("ethToDiamondsCurrencyExchange/AnyCost/Sprite").getString("spriteName"), shards.icon);

    // With the trace cleared, what follows belongs to the tap alone: it has to bring the notice
    // and must not send the request that selects an item.
    clearTrace();
    tap("freeDiamonds");
    EXPECT_TRUE(traced({"notify NO_ADS_STOREITEM_DESC"}));
    EXPECT_THAT(trace("request selectStoreItem"), testing::IsEmpty());
}

} // namespace
