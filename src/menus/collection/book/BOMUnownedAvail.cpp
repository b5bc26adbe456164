/*
 * Fills the info popup of an unowned species and the price element that info popups share. onInit
 * stores the species selected in the open book; the locked test, the gene row, the cell search in
 * onPostInit and the countdown tick read that stored id, so onInit has to run first. The countdown
 * ends by refreshing the cell that onPostInit found and closing the popup. BuyPriceOnInit shares
 * none of this state: it looks the selection up again, tests the hide rules and, if none holds,
 * picks a currency and writes the price.
 */
#include "menus/collection/book/BOMUnownedAvail.h"

#include "menus/collection/book/BOMEntry.h"
#include "menus/gamedata/Genes.h"
#include "menus/host/Book.h"
#include "menus/host/Entities.h"
#include "menus/host/Player.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"

namespace menus {

namespace {

// A species whose countdown has stopped for good.
constexpr MonsterTypeId noSpecies{-1};

// The level is stored on the entity, which is reached through the species record. When either is
// missing the answer is 0, so a species without data counts as unlocked at level 0 and above.
int unlockLevel(const Host& host, MonsterTypeId id)
{
    const MonsterType* type = host.monsters.type(id);
    const Entity* entity = type ? host.entities.find(type->entity) : nullptr;
    return entity ? entity->unlockLevel : 0;
}

} // namespace

// --- The unowned species that can be got ---

bool BOMUnownedAvail::isLocked() const
{
    // Reaching the level is enough: with an unlock level of 10, a player at 9 is locked out and
    // one at 10 is not.
    return host().player.level() < unlockLevel(host(), species_);
}

void BOMUnownedAvail::onInit()
{
    const Element remaining = self()["TimeRemaining"];
    // The handler reads species_ when it runs, not when it is installed, so it may be set up
    // before the species is known.
    handle(remaining["Text"], "onTick",
           [this, remaining](double seconds) { onTickRemainingText(remaining["Text"], seconds); });

    species_ = BOMHelpers::selectedSpecies(self());
    self().setInt("selectedMonster", raw(species_));

    const MonsterType* type = host().monsters.type(species_);
    // isLocked() is false for an unknown species, so the null test is needed as well before
    // type->genes is read.
    if (isLocked() || !type) {
        self().setInt("numGenes", 0);
        return;
    }
    self().setInt("numGenes", type->genes.size());
    const Metrics& screen = metrics();
    Genes::InitForMonsterId(species_, self()["ImageFrame"],
                            {.spacing = -2 * screen.hudScale,
                             .layer = "FrontPopUps",
                             .prefix = "geneItem",
                             .priority = -4,
                             .vAnchor = VAnchor::Bottom,
                             .offsetY = -4 * screen.menuScaleY});
}

void BOMUnownedAvail::onPostInit()
{
    if (isLocked()) {
        self().run("setBuyInvis");
        self()["Animation"]["Sprite"].run("setLocked");
        self()["InfoTitle"]["Title"].setText("MISSING_MONSTER_TITLE");
        const Island* island = host().islands.find(host().book.island());
        if (!island || !island->is(IslandKind::Gold))
            self()["InfoContent"]["Text"].setText("MYSTERY_MONSTER_LOCKED_DESC");
        self()["ImageFrame"].run("showChains");
        self()["InfoFrame"].run("setLocked");
    }

    // The search stops at the first cell with this species. With no match cell_ stays empty, and
    // the countdown's end skips the refresh.
    const Element cells = BOMHelpers::bookList(self());
    const int count = cells.getInt("NumMonsters");
    for (int number = 0; number < count; ++number) {
        const Element cell = cells.child({"monsterEntry", number});
        const BOMEntry* entry = cell.script<BOMEntry>();
        if (entry && entry->MonsterID == species_) {
            cell_ = cell;
            break;
        }
    }
}

// The tick's own duration is ignored: the time left is asked of the host each time, so no rounding
// builds up here. "PrevTimedAvail" works as a latch, and the tick does nothing unless it is 1.
void BOMUnownedAvail::onTickRemainingText(Element text, double)
{
    const Element remaining = text.parent();
    if (remaining.getInt("PrevTimedAvail") != 1 || species_ == noSpecies)
        return;
    const double seconds = host().book.secondsAvailable(species_);
    if (seconds > 0) {
        text.setText(host().text.timeLeft(seconds));
        return;
    }
    // Cleared before the refresh and the close, so that a further tick returns early and doesn't
    // run them twice.
    remaining.setInt("PrevTimedAvail", 0);
    if (cell_)
        cell_.run("Refresh");
    self().run("queuePop");
}

// --- The price ---

namespace {

struct BuyFacts {
    const Host& host;
    const MonsterType& species;
    IslandKind bookKind;
    bool boxMonster;
    bool zap;
};

struct HideRule {
    bool (*holds)(const BuyFacts&);
};

// True as soon as one of these holds: the species already stands on the current island, a
// titansoul is in the nursery, its island has no record, or that island can't be awakened. The
// null test must stay before needed->kind.
bool isTitansoulTaken(const BuyFacts& facts)
{
    const Host& host = facts.host;
    const Island* needed = host.islands.find(facts.species.titansoulIsland);
    return host.monsters.countOnIsland(host.islands.current().id, facts.species.id) >= 1 ||
           BOMHelpers::hasTitansoulInNursery(host) || !needed || !host.islands.canAwaken(needed->kind);
}

// Buying is hidden by the first rule that holds.
constexpr HideRule hideRules[] = {
    {[](const BuyFacts& facts) { return facts.host.islands.current().kind != facts.bookKind; }},
    {[](const BuyFacts& facts) { return facts.boxMonster && facts.bookKind == IslandKind::Amber; }},
    {[](const BuyFacts& facts) { return facts.boxMonster && !facts.zap && facts.host.book.showsBoxMonsterButton(); }},
    {[](const BuyFacts& facts) {
        return facts.boxMonster && !facts.zap && !facts.host.monsters.hasRoomForBoxEgg(facts.species.entity);
    }},
    {[](const BuyFacts& facts) { return facts.species.evolvedForm; }},
    {[](const BuyFacts& facts) {
        return facts.bookKind == IslandKind::Amber && facts.species.rarity != Rarity::Common;
    }},
    {[](const BuyFacts& facts) { return facts.bookKind == IslandKind::Gold; }},
    {[](const BuyFacts& facts) { return facts.bookKind == IslandKind::MagicalNexus; }},
    {[](const BuyFacts& facts) { return facts.species.titansoul && isTitansoulTaken(facts); }},
};

// A pointer to member lets one choice read the same currency from both sets of prices, the present
// one and the one before a sale.
struct PriceChoice {
    std::int64_t BookPrices::*amount;
    std::string_view kind; // the currency kind, whose icon the host gives
};

// For a species that can be got in the ordinary form: the first that it is sold for.
constexpr PriceChoice ordinaryPrices[] = {
    {&BookPrices::relics, "relics"},
    {&BookPrices::keys, "key"},
    {&BookPrices::medals, "medals"},
    {&BookPrices::diamonds, "diamond"},
};

} // namespace

void BOMHelpers::describe(HandlerTable& handlers)
{
    handlers.add(
        "BuyPriceOnInit", +[](BOMHelpers& price) { BuyPriceOnInit(price.self()); });
}

namespace {

// The nearest popup beneath the element's own that shows the book's selection.
Element bookBeneath(Element within)
{
    const Element own = within.root();
    Runtime& runtime = within.runtime();
    for (std::size_t depth = 0; Element root = topPopup(runtime, depth); ++depth) {
        if (!(root == own) && root.find("SelectedMonsterView"))
            return root;
    }
    return {};
}

} // namespace

MonsterTypeId BOMHelpers::selectedSpecies(Element within)
{
    Element view = within.root().find("SelectedMonsterView");
    if (!view)
        view = bookBeneath(within).find("SelectedMonsterView");
    return view.get<MonsterTypeId>("selectedMonst");
}

Element BOMHelpers::bookList(Element popup)
{
    const Element list = popup.parent().find("MonsterList");
    return list ? list : bookBeneath(popup).find("MonsterList");
}

bool BOMHelpers::hasTitansoulInNursery(const Host& host)
{
    for (int index = 0;; ++index) {
        // An empty optional marks the end of the nursery, so the loop needs no count. An id of 0
        // or less is passed over without a lookup, and the walk goes on.
        const std::optional<MonsterTypeId> egg = host.structures.nurseryEgg(index);
        if (!egg)
            return false;
        const MonsterType* type = raw(*egg) > 0 ? host.monsters.type(*egg) : nullptr;
        if (type && type->titansoul)
            return true;
    }
}

void BOMHelpers::BuyPriceOnInit(Element price)
{
    const Host& host = price.host();
    const MonsterTypeId id = selectedSpecies(price);
    const MonsterType* species = host.monsters.type(id);
    const Island* book = host.islands.find(host.book.island());
    if (!species || !book) {
        price.parent().run("setBuyInvis");
        return;
    }
    // The box flag is read from the record that the host gives for the entity, while zap is the
    // selected species' own. No record counts as no box monster.
    const MonsterType* ofEntity = host.monsters.typeOfEntity(species->entity);
    const BuyFacts facts{.host = host,
                         .species = *species,
                         .bookKind = book->kind,
                         .boxMonster = ofEntity && ofEntity->boxMonster,
                         .zap = species->zap};
    for (const HideRule& rule : hideRules) {
        if (rule.holds(facts)) {
            price.parent().run("setBuyInvis");
            return;
        }
    }

    const BookPrices now = host.book.prices(species->entity, true);
    const BookPrices before = host.book.prices(species->entity, false);
    std::int64_t BookPrices::*amount = &BookPrices::starpower;
    std::string icon;
    const auto iconOf = [&](std::string_view kind) {
        const std::optional<Currency> currency = host.player.currencyOfKind(kind);
        return currency ? host.player.currencyLook(*currency).icon : std::string();
    };
    // Outside the ordinary form the price is in starpower. Otherwise the first non-zero present
    // price in table order wins: relics 0, keys 5 and diamonds 100 give 5 with the "key" icon. If
    // the whole table is at 0, the island currency stays.
    if (host.book.isAvailable(id, BookForm::Ordinary)) {
        amount = &BookPrices::islandCurrency;
        icon = host.islands.current().currencyIcon;
        for (const PriceChoice& choice : ordinaryPrices) {
            if (now.*(choice.amount) != 0) {
                amount = choice.amount;
                icon = iconOf(choice.kind);
                break;
            }
        }
    } else {
        icon = iconOf("starpower");
    }

    const Element currency = price["CurrencySprite"];
    currency.setString("spriteName", icon);
    // One sheet holds every currency's icon.
    currency.setString("sheetName", host.player.currencyLook(Currency::Coins).sheet);

    const Element saleTag = price.parent()["SaleTag"];
    const Element strikeout = price.parent()["Strikeout"]["Sprite"];
    const std::int64_t present = now.*amount;
    const std::int64_t old = before.*amount;
    // Any difference counts as a sale. With 100 before and 75 now, the main text shows a
    // struck-out 100 and the tag shows 75; with 100 in both, the text shows 100 and the tag and
    // strikeout are hidden.
    const bool onSale = present != old;
    price["Text"].setText(std::to_string(onSale ? old : present));
    saleTag["Text"].setVisible(onSale);
    saleTag["Sprite"].setVisible(onSale);
    strikeout.setVisible(onSale);
    if (onSale) {
        saleTag["Text"].setText(std::to_string(present));
        strikeout.run("refresh");
    }
}

} // namespace menus
