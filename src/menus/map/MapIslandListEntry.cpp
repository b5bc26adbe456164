/*
 * Fills and runs one row of the island list: its name, images, price, lock, requirement text and
 * status stickers. Setup picks one of four layouts, for a friend's island, an owned one, an
 * unlocked one that is not owned, or a locked one, and keeps flags such as showCost and
 * isUnlocked, from which showInfo later restores what hideInfo took away. The list calls init,
 * Setup and postInit on a new row in that order. Touches are measured here and passed on through
 * the callbacks; the list decides what is selected and answers with SetSelected.
 */
#include "menus/map/MapIslandListEntry.h"

#include "menus/gamedata/IslandMapData.h"
#include "menus/host/Calendar.h"
#include "menus/host/Clock.h"
#include "menus/host/Islands.h"
#include "menus/host/Player.h"
#include "menus/host/Quests.h"
#include "menus/host/Social.h"
#include "menus/host/Text.h"
#include "menus/host/WorldMap.h"
#include "menus/map/MapAlerts.h"
#include "menus/map/MapTexts.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"

#include <cmath>
#include <string>

namespace menus {

namespace {

constexpr double hiddenX = -32;         // a row that is not selected stands this far to the left
constexpr double tapTravel = 10;        // screen units up and down, beyond which a touch is no tap
constexpr double friendNameOffset = 36; // times the map scale
constexpr Color lockedTint{0.5, 0.5, 0.5};

// The island's sticker image: most rows have one, some have one for a few islands.
struct StickerImage {
    std::string_view image;
    std::initializer_list<IslandId> islands; // empty: every island
};

using ReadinessTest = bool (*)(const Host&, IslandId, const IslandReadiness&);

// Turns one flag of IslandReadiness into a function of the type ReadinessTest, so that the table
// can hold plain flags and calendarReady side by side.
template<bool IslandReadiness::*flag>
bool ready(const Host&, IslandId, const IslandReadiness& readiness)
{
    return readiness.*flag;
}

// The island has an awakener, whose daily login calendar is the one that the player is on, and its next day is due.
bool calendarReady(const Host& host, IslandId island, const IslandReadiness&)
{
    const LoginCalendar* calendar = host.calendar.ofIsland(island);
    const DailyLoginState& login = host.calendar.dailyLogin();
    return host.islands.hasStructureOfType(island, raw(StructureType::Awakener)) && calendar && calendar->id > 0 &&
           login.calendarId == calendar->id && host.clock.serverMilliseconds() > login.nextCollectMilliseconds;
}

// One status that can earn a sticker: when test answers true for the island, addStickers makes an
// element that shows the image chosen by imageFor.
struct StickerRow {
    int number; // names the element, "sticker_" and the number
    // Searched from the front, so the image for every island has to stand last; anything after it
    // would not be reached.
    std::initializer_list<StickerImage> images;
    std::string_view statusKey; // names the status; the row shows the image only
    ReadinessTest test;
};

// In the order in which they are tried, and shown.
const StickerRow stickerRows[] = {
    {1,
     {{"map_tag_collect_multi", {10, 12, 25}},
      {"map_tag_collect_relic", {22}},
      {"map_tag_collect_shard", {7, 19, 24}},
      {"map_tag_collect_coin", {}}},
     "COLLECT_READY",
     ready<&IslandReadiness::collect>},
    {2, {{"map_tag_icons_conundra", {}}}, "CONUNDRA_READY", calendarReady},
    {3, {{"map_tag_castle", {}}}, "CASTLE_READY", ready<&IslandReadiness::castle>},
    {4, {{"map_tag_upgrade", {}}}, "UPGRADE_READY", ready<&IslandReadiness::upgrade>},
    {5, {{"map_tag_baking", {}}}, "BAKING_READY", ready<&IslandReadiness::baking>},
    {6, {{"map_tag_breed", {}}}, "BREEDING_READY", ready<&IslandReadiness::breeding>},
    {7, {{"map_tag_synth", {}}}, "SYNTHESIS_READY", ready<&IslandReadiness::synthesis>},
    {8, {{"map_tag_attunement", {}}}, "ATTUNEMENT_READY", ready<&IslandReadiness::attunement>},
    {9, {{"map_tag_icons_orb", {25}}, {"map_tag_incubation", {}}}, "NURSERY_READY", ready<&IslandReadiness::nursery>},
    {10, {{"map_tag_mine", {}}}, "MINE_READY", ready<&IslandReadiness::mine>},
    {11, {{"map_tag_training", {}}}, "TRAINING_READY", ready<&IslandReadiness::training>},
    {12, {{"map_tag_evolve_both", {}}}, "EVOLVING_READY", ready<&IslandReadiness::evolving>},
    {13, {{"map_tag_expiration", {}}}, "ROTTEN_EGGS", ready<&IslandReadiness::rottenEggs>},
    {14, {{"map_tag_icons_fuzer", {}}}, "FUZING_READY", ready<&IslandReadiness::fuzing>},
};

// By the raw island id, so a mirror island gets the images of the rule's last line.
std::string_view imageFor(const StickerRow& row, IslandId island)
{
    // The first match wins: for the sticker numbered 1, island 22 passes over the first list and
    // gets "map_tag_collect_relic", while island 3 is in none of the lists and falls through to
    // "map_tag_collect_coin".
    for (const StickerImage& image : row.images) {
        if (image.islands.size() == 0 ||
            std::find(image.islands.begin(), image.islands.end(), island) != image.islands.end())
            return image.image;
    }
    return {};
}

} // namespace

void MapIslandListEntry::onInit()
{
    // A second call does nothing, so the transition and the touch handlers are set up once for a
    // row.
    if (made_)
        return;
    made_ = true;

    offsetTransition = {.startX = hiddenX, .endX = 0};
    offsetTransition.onUpdate = [row = self()](double x, double, OffsetTransition&) { row.setFloat("xOffset", x); };

    const Element area = self()["Touch"];
    handle(area, "onTouchDown", &MapIslandListEntry::touchDown);
    handle(area, "onTouchDrag", &MapIslandListEntry::touchDrag);
    handle(area, "onTouchUp", &MapIslandListEntry::touchUp);
    handle(area, "onTouchRelease", &MapIslandListEntry::touchRelease);
    // The buttons' action, which their taps run (layout data).
    handle(self()["UpButton"], "onTouch", [this] {
        if (callbacks_.onMoveUp)
            callbacks_.onMoveUp(islandId);
    });
    handle(self()["DownButton"], "onTouch", [this] {
        if (callbacks_.onMoveDown)
            callbacks_.onMoveDown(islandId);
    });
}

void MapIslandListEntry::onPostInit()
{
    // A row starts at the unselected offset without a slide; SetSelected then moves it between -32
    // and 0.
    offsetTransition.SetOffset(hiddenX, 0);
}

void MapIslandListEntry::SetSelected(bool selected)
{
    if (selected)
        offsetTransition.Show();
    else
        offsetTransition.Hide();
}

// Meant for a new row, as the stickers are appended to those already there. The callbacks are
// stored before the friend mode returns early, so a friend's rows answer touches too. An island
// without map data keeps its background sprite and gets no seasonal icon.
void MapIslandListEntry::Setup(IslandId island, MapRowCallbacks callbacks)
{
    islandId = island;
    self().setInt("IslandId", island);
    callbacks_ = std::move(callbacks);

    const IslandMapData::MapRow* row = IslandMapData::GetIslandData(island);
    if (row)
        self()["BG"]["Sprite"].setString("spriteName", row->getTagSprite(host()));
    if (const Island* record = host().islands.find(island))
        self()["IslandName"]["Text"].setText(record->nameKey);

    if (host().worldMap.isFriendMode()) {
        setupFriendIsland();
        return;
    }

    // An island without a record counts as neither owned nor unlocked, so it gets the requirements
    // layout, the lock and the grey tint. A price needs both a record and an unlocked island,
    // which is why setupPrice can use the record unchecked.
    const Island* record = host().islands.find(island);
    isOwned = record && record->owned;
    isUnlocked = record && MapTexts::isUnlocked(host(), *record);
    showCost = isUnlocked && !isOwned;

    if (isOwned)
        setupOwnedIsland();
    else if (showCost)
        setupPrice();
    else
        setupRequirements();

    const IslandMapData::SeasonalTheme* theme = row ? row->getAvailableSeasonalThemeData(host()) : nullptr;
    const Element seasonal = self()["SeasonalIndicator"];
    seasonal.setVisible(theme != nullptr);
    if (theme)
        seasonal.setString("spriteName", theme->icon);

    self()["Lock"]["Sprite"].setVisible(!isUnlocked);
    if (!isUnlocked) {
        self()["Frame"]["Sprite"].setColor(lockedTint);
        self()["BG"]["Sprite"].setColor(lockedTint);
    }

    showAlert = hasAlert();
    if (showAlert)
        self()["Alert"]["Sprite"].setVisible(true);
}

void MapIslandListEntry::setupFriendIsland()
{
    self()["Cost"].run("Hide");
    self()["SaleCost"].run("Hide");
    self()["SaleIcon"]["Sprite"].setVisible(false);
    self()["MonstersCollected"]["Text"].setVisible(false);
    self()["Requirements"]["Text"].setVisible(false);

    // Here unlocked means that the friend has a record for this island; without one the lock shows
    // and the torch stays hidden.
    const FriendIsland* island = host().social.friendIsland(islandId);
    isUnlocked = island != nullptr;
    self()["Lock"]["Sprite"].setVisible(!isUnlocked);

    showTorch = island && island->unlitTorches;
    const Element torch = self()["TorchIndicator"];
    torch.setVisible(showTorch);
    torch.setString("spriteName",
                    island && island->lightTorchFlag ? "button_light_torch_highlight" : "button_light_torch");
    self()["IslandName"].setFloat("yOffset", friendNameOffset * metrics().mapScale);
}

void MapIslandListEntry::setupOwnedIsland()
{
    self()["Cost"].run("Hide");
    self()["SaleCost"].run("Hide");
    self()["SaleIcon"]["Sprite"].setVisible(false);
    self()["Requirements"]["Text"].setVisible(false);

    // Not tested for null, since Setup comes here only when the record was found and is owned.
    const Island* island = host().islands.find(islandId);
    const Element collected = self()["MonstersCollected"]["Text"];
    if (island->is(IslandKind::Tribal)) {
        // The tribe's name, like the count below, is finished text and not a text key, so
        // translation is turned off. With 12 of 20 types collected the count reads "12/20".
        collected.setInt("noTranslate", 1);
        collected.setText(host().social.tribe().name);
    } else if (island->is(IslandKind::Composer)) {
        collected.setVisible(false);
    } else {
        collected.setInt("noTranslate", 1);
        collected.setText(std::to_string(island->collectedTypes) + "/" + std::to_string(island->typesTotal));
    }

    // addStickers dereferences the readiness without a test of its own, so this check has to come
    // first.
    if (host().islands.readiness(islandId))
        addStickers();
}

void MapIslandListEntry::addStickers()
{
    const IslandReadiness& readiness = *host().islands.readiness(islandId);
    const Element parent = self()["StatusStickers"];
    MenuHelpers::Row row;
    for (const StickerRow& sticker : stickerRows) {
        // The table's order is also the priority: once MAX_STICKERS are made, statuses further
        // down get no sticker even when they are due.
        if (static_cast<int>(stickers.size()) == MAX_STICKERS)
            break;
        if (!sticker.test(host(), islandId, readiness))
            continue;

        const Element made = parent.create("template_map_list_sticker", {"sticker_", sticker.number});
        made.place({.relativeTo = parent, .priority = -1, .anchors = anchor::topRight});
        made.init();
        made["Sprite"].setString("spriteName", imageFor(sticker, islandId));
        made.postInit();
        stickers.push_back(made);
        row.emplace_back(made);
    }
    // The layout is given just the stickers that were made, so a status that is not due takes no
    // place in it.
    MenuHelpers::ApplyHorizontalLayout(row);
}

void MapIslandListEntry::setupPrice()
{
    self()["MonstersCollected"]["Text"].setVisible(false);
    self()["Requirements"]["Text"].setVisible(false);

    const Island& island = *host().islands.find(islandId);
    const Element cost = self()["Cost"];
    const Element saleCost = self()["SaleCost"];
    // A free island is handled before the sale is looked at, so showSale is not set for it even if
    // the record says that it is on sale.
    if (island.cost == 0) {
        cost["Text"].setText("FREE");
        cost["Text"].setColor(color::white);
        cost["Sprite"].setString("spriteName", "");
        cost["Touch"].setEnabled(false);
        cost.run("Refresh");
        saleCost.run("Hide");
        self()["SaleIcon"]["Sprite"].setVisible(false);
        return;
    }

    showSale = island.onSale;
    cost["Touch"].setEnabled(false);
    // During a sale "Cost" holds the reduced price and "SaleCost" the regular one: a cost of 100
    // with a sale cost of 60 puts 60 in "Cost" and 100 in "SaleCost".
    MapTexts::writePrice(host(), cost, showSale ? island.saleCost : island.cost, island.currency);
    if (showSale) {
        saleCost.run("Show");
        MapTexts::writePrice(host(), saleCost, island.cost, island.currency);
    } else {
        saleCost.run("Hide");
        self()["SaleIcon"]["Sprite"].setVisible(false);
    }
}

void MapIslandListEntry::setupRequirements()
{
    self()["MonstersCollected"]["Text"].setVisible(false);
    self()["Cost"].run("Hide");
    self()["SaleCost"].run("Hide");
    self()["SaleIcon"]["Sprite"].setVisible(false);

    const Island* island = host().islands.find(islandId);
    // Unlike the price, this layout can be reached without a record; the requirement text is then
    // empty.
    const std::string requirement = island ? MapTexts::lockText(host(), *island) : std::string();
    self()["Requirements"]["Text"].setText(requirement);
}

bool MapIslandListEntry::hasAlert() const
{
    // Only these two islands can raise an alert, each by its own test; on other rows the alert
    // stays as the layout has it.
    return (islandId == tribalIslandId && MapAlerts::tribal(host())) ||
           (islandId == coldIslandId && MapAlerts::cold(host()));
}

// Clears the row for the sorting mode. The flags are left alone, because showInfo needs them; the
// name and the seasonal icon stay in view.
void MapIslandListEntry::hideInfo()
{
    self()["MonstersCollected"]["Text"].setVisible(false);
    for (const Element sticker : stickers)
        sticker["Sprite"].setVisible(false);
    self()["SaleIcon"]["Sprite"].setVisible(false);
    self()["Requirements"]["Text"].setVisible(false);
    self()["Lock"]["Sprite"].setVisible(false);
    self()["Alert"]["Sprite"].setVisible(false);
    self()["Cost"].run("Hide");
    self()["SaleCost"].run("Hide");
}

// Restores from the flags that Setup stored and does not work out prices or alerts anew. The rules
// must match those of the set-up methods: a composer island, for one, has no count there and gets
// none back here.
void MapIslandListEntry::showInfo()
{
    const Island* island = host().islands.find(islandId);
    if (isOwned && island && !island->is(IslandKind::Composer))
        self()["MonstersCollected"]["Text"].setVisible(true);
    for (const Element sticker : stickers)
        sticker["Sprite"].setVisible(true);
    if (showCost)
        self()["Cost"].run("Show");
    if (showSale) {
        self()["SaleCost"].run("Show");
        self()["SaleIcon"]["Sprite"].setVisible(true);
    }
    self()["Lock"]["Sprite"].setVisible(!isUnlocked);
    self()["Requirements"]["Text"].setVisible(!isUnlocked);
    self()["Alert"]["Sprite"].setVisible(showAlert);
}

void MapIslandListEntry::touchDown(const Touch& finger)
{
    deltaY_ = 0;
    if (callbacks_.onTDown)
        callbacks_.onTDown(islandId, finger.position.x, finger.position.y);
}

void MapIslandListEntry::touchDrag(const Touch& finger)
{
    // Adds up the path and not the distance from the start: 6 up and 6 down make 12, which is no
    // longer a tap although the finger is back where it began. Sideways movement is not counted.
    deltaY_ += std::abs(finger.step.y);
    if (callbacks_.onTDrag)
        callbacks_.onTDrag(islandId, finger.position.x, finger.position.y, finger.step.x, finger.step.y);
}

void MapIslandListEntry::touchUp()
{
    // The selection comes before onTUp, so the list has changed its selected row by the time the
    // drag helper hears that the finger is up.
    if (deltaY_ < tapTravel && callbacks_.onSelected)
        callbacks_.onSelected(self());
    if (callbacks_.onTUp)
        callbacks_.onTUp();
}

// Ends a drag as touchUp does but selects nothing, however short the travel was.
void MapIslandListEntry::touchRelease()
{
    if (callbacks_.onTUp)
        callbacks_.onTUp();
}

} // namespace menus
