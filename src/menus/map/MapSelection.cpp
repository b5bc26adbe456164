/*
 * Runs the choice of an island on the map, from the tap to the purchase or the way in.
 * SelectIsland sets the shared selectedIsland and starts the camera, the list and the music; the
 * info panel and the seasonal card follow when OnDoneFocus reports the camera's arrival.
 * islandInfoHidden and seasonalShowing keep these two from being opened twice. showCounts and
 * showCostAndLock gather the panel's parts in listed_, from top to bottom, and layOut then stacks
 * them. ActivateIsland acts on the button, and DoExitTransition hands over to the island world.
 */
#include "menus/map/MapSelection.h"

#include "menus/gamedata/IslandMapData.h"
#include "menus/host/Audio.h"
#include "menus/host/Book.h"
#include "menus/host/Contexts.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Log.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Social.h"
#include "menus/host/Text.h"
#include "menus/host/Themes.h"
#include "menus/host/Visits.h"
#include "menus/host/WorldMap.h"
#include "menus/map/MapBase.h"
#include "menus/map/MapIslandList.h"
#include "menus/map/MapTexts.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/BGHole.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/OffsetTransition.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/Tooltip.h"
#include "menus/toolkit/Tweener.h"
#include "menus/toolkit/TweenerPingPong.h"

#include <algorithm>

namespace menus {

namespace {

constexpr double titleMinWidth = 252; // times the map scale
constexpr double titlePadding = 48;
constexpr double countsSpacer = 12;
constexpr double saleGap = 40;
constexpr double activateStartAlpha = 0.1;
constexpr double holeLift = 195; // times the map scale, from the title down to the island
// On these islands the collection icons do not pulse for limited monsters.
constexpr IslandId noLimitedIslands[] = {22, 12, 10};
constexpr IslandId celestialIsland = 12;

constexpr const char* countIcons[] = {"CollectedCommons", "CollectedRares", "CollectedEpics", "CollectedSeasonals",
                                      "CollectedCostumes"};

std::string countText(const BookCount& count)
{
    return std::to_string(count.collected) + "/" + std::to_string(count.total);
}

} // namespace

Element MapSelection::main() const
{
    return map_.self()["Main"];
}

Element MapSelection::info() const
{
    return main()["IslandInfo"];
}

void MapSelection::rememberBaseSizes()
{
    // showCounts puts these sizes back, so they must be read before the first panel is filled.
    // Commons and costumes are missing because they are shown without a resize.
    for (const char* name : {"CollectedRares", "CollectedEpics", "CollectedSeasonals"})
        baseSizes_[name] = info()[name]["Sprite"].getFloat("size");
}

void MapSelection::SelectIslandByNodeName(std::string_view name)
{
    const IslandId id = IslandMapData::GetIslandIdByNodeName(name, map_.isMirrorMode);
    // An id of 0 or less stands for a node without an island in the present mode.
    if (id > 0)
        SelectIsland(id);
}

void MapSelection::focus(IslandId id, bool animate, bool buyable) const
{
    // The island must have a map row, as it is used unchecked. SelectIsland makes sure of that
    // before it calls this or stores the call for later.
    const IslandMapData::MapRow* row = IslandMapData::GetIslandData(id);
    map_.host().worldMap.focusOnNode(id, row->node, animate, buyable);
}

void MapSelection::SelectIsland(IslandId id, bool animate)
{
    const Host& host = map_.host();
    // Choosing the selected island again changes nothing, so its panel and music stay as they are.
    if (id == map_.selectedIsland || !IslandMapData::GetIslandData(id))
        return;
    // Outside sorting this also closes the old panel, and ShowIslandInfo needs that: it returns
    // early while islandInfoHidden is false, which would leave the old island's texts standing.
    if (map_.selectedIsland != 0)
        DeselectIsland();

    host.log.write("Select Island " + std::to_string(id));
    if (animate)
        host.audio.playSound("audio/sfx/menu_click.wav");

    map_.selectedIsland = id;
    const Island* island = host.islands.find(id);
    const bool owned = island && island->owned;
    const bool unlocked = island && MapTexts::isUnlocked(host, *island);
    // Unlocked but not yet owned; the scene is told so along with the focus.
    const bool buyable = unlocked && !owned;

    const bool motionSick = host.worldMap.isMotionSickMode();
    // While the player sorts the islands the camera stays where it is, so a choice marks the list
    // entry without a flight to the node.
    if (!map_.sortingMode) {
        if (motionSick) {
            const Element cover = map_.self()["MotionModeOverlay"];
            // The jump waits until the cover hides the scene, so the movement is not seen. The
            // handler is set before Show starts the cover, and it copies its values because it
            // runs after this method has returned.
            cover.setHandler("onDoneShow", [this, cover, id, animate, buyable] {
                focus(id, animate, buyable);
                cover.run("Hide");
            });
            cover.run("Show");
        } else {
            focus(id, animate, buyable);
        }
    }

    if (MapIslandList* list = map_.currentList())
        list->SelectIsland(id, animate, motionSick);

    // Back on the island the map was opened from, the sound returns to that island's own music.
    // Elsewhere, and throughout sorting, the map songs play.
    if (id == map_.openingIsland() && !map_.sortingMode)
        map_.music.hideCrossfade();
    else
        map_.music.showCrossfade();

    // With the options open the context is left alone, here and in DeselectIsland.
    if (!map_.showingOptions)
        host.contexts.switchTo("MAP_FOCUSED");
}

void MapSelection::DeselectIsland()
{
    if (map_.selectedIsland == 0)
        return;
    // Cleared before the rest is told, so that a call back into this method returns at once.
    map_.selectedIsland = 0;
    if (MapIslandList* list = map_.currentList())
        list->DeselectIsland();
    if (!map_.sortingMode)
        HideIslandInfo();
    if (BGHole* hole = map_.self()["SelectHole"].script<BGHole>())
        hole->Hide();
    map_.music.showCrossfade();
    if (!map_.showingOptions)
        map_.host().contexts.switchTo(map_.isFriendMode() ? "MAP_FRIEND_DEFAULT" : "MAP_DEFAULT");
}

// A selected island that the list lacks, or a list without its script, has no place to step from.
void MapSelection::step(int by)
{
    const MapIslandList* list = map_.currentList();
    if (!list)
        return;
    const auto& positions = list->GetIdToIndexMap();
    const auto found = positions.find(map_.selectedIsland);
    if (found == positions.end() || list->numEntries == 0)
        return;
    const int count = list->numEntries;
    // Positions count from 1, so one is taken off before the modulus and added after it. With 5
    // entries, stepping -1 from position 1 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, and so
    // position 5. Stepping +1 from position 5 gives 0 and so position 1. Adding count is needed
    // because % keeps the sign of a negative number.
    const int next = ((found->second - 1 + by) % count + count) % count + 1;
    const auto& ids = list->GetIndexToIdMap();
    if (const auto island = ids.find(next); island != ids.end())
        SelectIsland(island->second);
}

void MapSelection::OnDoneFocus()
{
    // Reads the present selection when the camera arrives. If the island was let go on the way,
    // the id is 0 and both calls return.
    ShowIslandInfo(map_.selectedIsland);
    ShowSeasonalInfo(map_.selectedIsland);
}

void MapSelection::OnFirstMovement() const
{
    // Moving off the opening island brings the map songs back although the island stays selected.
    map_.music.showCrossfade();
}

void MapSelection::ShowIslandInfo(IslandId id)
{
    // A repeated report of the same focus stops here and does not restart the fades.
    if (id == 0 || !map_.islandInfoHidden)
        return;
    const Host& host = map_.host();
    const double scale = host.metrics.mapScale;

    const Element title = main()["IslandName"];
    const Island* island = host.islands.find(id);
    title["Text"].setText(island ? island->nameKey : "");
    // The text is set first because the width is measured from it. At scale 2 the minimum is 504:
    // a text 300 wide needs 300 + 96 = 396 and gets 504, while one 450 wide gets 546.
    title.setSize({std::max(titleMinWidth * scale, title["Text"].width() + titlePadding * scale), title.height()});
    if (auto* timer = map_.tickables.find<OffsetTransition>("IslandNameOffsetTransition"))
        timer->Show();
    if (auto* timer = map_.tickables.find<FadeTransition>("IslandInfoFadeTransition"))
        timer->Show();
    for (const char* arrow : {"LeftButton", "RightButton"}) {
        if (auto* timer = map_.tickables.find<FadeTransition>(std::string(arrow) + "FadeTransition"))
            timer->Show();
        main()[arrow]["Touch"].setEnabled(true);
    }

    // The two fillers below append to this list, and their order is the order on the panel: counts
    // first, then cost or lock.
    listed_.clear();
    showCounts(id);
    const bool showsButton = showCostAndLock(id);
    layOut(listed_, countsSpacer * scale);

    const Element button = main()["ActivateButton"];
    FadeTransition* fade = map_.tickables.find<FadeTransition>("ActivateButtonFadeTransition");
    if (showsButton) {
        button.setVisible(true);
        // Set before Show so that the fade-in starts from a faint button, whatever alpha the last
        // fade left.
        if (fade)
            fade->SetAlpha(activateStartAlpha);
        button["Touch"].setEnabled(true);
        if (fade)
            fade->Show();
    } else {
        button.setVisible(false);
        button["Touch"].setEnabled(false);
    }
    map_.islandInfoHidden = false;
}

void MapSelection::showCounts(IslandId id)
{
    const Host& host = map_.host();
    const Island* island = host.islands.find(id);
    const Element beds = info()["BedsOccupied"];
    const Element collected = info()["Collected"];
    // Counts are for the player's own islands, and the tribal and composer islands go without them
    // even when owned.
    const bool noCounts =
        map_.isFriendMode() || id == tribalIslandId || id == composerIslandId || !island || !island->owned;
    if (noCounts) {
        beds["Text"].setVisible(false);
        for (const char* icon : countIcons)
            collected[icon].run("Hide");
        return;
    }

    beds["Text"].setVisible(true);
    beds["Text"].setText(island->bedsText);
    if (!island->bedsText.empty())
        listed_.push_back(beds);

    const bool seasonalIsland = island->is(IslandKind::Seasonal);
    Book& book = host.book;
    // Must come before the counts below, which are those of the island the book is set to.
    book.setIsland(id);
    const BookCount commonsCount = book.count(Rarity::Common, seasonalIsland);
    const BookCount raresCount = book.count(Rarity::Rare, seasonalIsland);
    const BookCount epicsCount = book.count(Rarity::Epic, seasonalIsland);
    const BookCount seasonalsCount = book.seasonalCount(std::nullopt);
    BookCount costumesCount;
    // The costumes of three rarities are added into one count: 1/2, 0/1 and 2/3 show as 3/6.
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic}) {
        const BookCount costumes = book.costumeCount(rarity);
        costumesCount.collected += costumes.collected;
        costumesCount.total += costumes.total;
    }
    const bool celestial = id == celestialIsland;

    const auto show = [&](const char* name, const BookCount& count, bool shown, bool resize) {
        const Element icon = collected[name];
        icon["Text"].setText(countText(count));
        if (!shown) {
            icon.run("Hide");
            return;
        }
        icon.run("Show");
        // Restores the remembered size for the icons that can become targets of the alert. The
        // others pass false, having no remembered size.
        if (resize)
            icon["Sprite"].setFloat("size", baseSizes_[name]);
    };

    const Element commons = collected["CollectedCommons"];
    // The celestial island relabels the same three counts: commons as youth, rares as adult and
    // epics as elder.
    commons["Sprite"].setString("spriteName", celestial ? "map_celestial_icon" : "map_common_icon");
    commons["Tooltip"].run("setText", celestial ? "YOUTH_LABEL" : "COMMONS_LABEL");
    show("CollectedCommons", commonsCount, true, false);

    const Element rares = collected["CollectedRares"];
    rares["Sprite"].setString("spriteName", celestial ? "map_ascension_icon" : "map_rare_icon");
    rares["Tooltip"].run("setText", celestial ? "ADULT_LABEL" : "RARES_LABEL");
    show("CollectedRares", raresCount, raresCount.total > 0, true);

    collected["CollectedEpics"]["Tooltip"].run("setText", celestial ? "ELDER_LABEL" : "EPICS_LABEL");
    show("CollectedEpics", epicsCount, epicsCount.total > 0, true);

    const bool seasonalsShown = book.showsSeasonalCount() && seasonalsCount.total > 0;
    show("CollectedSeasonals", seasonalsCount, seasonalsShown, true);
    show("CollectedCostumes", costumesCount, costumesCount.total > 0, false);

    std::vector<Element> pulsing;
    const bool mayPulse =
        std::find(std::begin(noLimitedIslands), std::end(noLimitedIslands), id) == std::end(noLimitedIslands);
    if (mayPulse) {
        // Testing the total first keeps hidden icons out of the pulse and spares the walk through
        // the book page.
        if (raresCount.total > 0 && hasLimited("rare", id))
            pulsing.push_back(collected["CollectedRares"]);
        if (epicsCount.total > 0 && hasLimited("epic", id))
            pulsing.push_back(collected["CollectedEpics"]);
        if (seasonalsShown && hasLimited("seasonal", id))
            pulsing.push_back(collected["CollectedSeasonals"]);
    }

    // Runs after the icons are shown or hidden, and before layOut reads the height of the block.
    info()["CollectedLayoutHelper"].run("Refresh");
    // An empty element stands for the gap between the beds and the collection.
    listed_.push_back({});
    listed_.push_back(collected);
    // The pulse is missing where the map's setup stopped short of it.
    if (auto* alert = map_.tickables.find<TweenerPingPong>("CollectedAlert"))
        alert->targets = std::move(pulsing);
}

bool MapSelection::hasLimited(std::string_view kind, IslandId id)
{
    // The first answer for a kind and island is kept under a key such as "rare5", so opening the
    // panel again skips the search.
    const std::string key = std::string(kind) + std::to_string(id);
    if (const auto cached = limitedCache_.find(key); cached != limitedCache_.end())
        return cached->second;

    const Monsters& monsters = map_.host().monsters;
    bool found = false;
    for (const MonsterTypeId monster : monsters.bookPage(id)) {
        const MonsterType* type = monsters.type(monster);
        if (!type)
            continue;
        // A kind other than "rare" or "epic" is taken as seasonal.
        const bool ofKind = kind == "rare"   ? type->rarity == Rarity::Rare
                            : kind == "epic" ? type->rarity == Rarity::Epic
                                             : type->seasonal;
        if (ofKind && map_.host().book.isLimited(monster, BookForm::Ordinary)) {
            found = true;
            break;
        }
    }
    limitedCache_.emplace(key, found);
    return found;
}

// Fills in the price or the reason for the lock, adds what it shows to listed_, and returns
// whether the button belongs on the panel. An owned island, or one the host does not know, keeps
// the defaults: a "GO" button with neither price nor lock.
bool MapSelection::showCostAndLock(IslandId id)
{
    const Host& host = map_.host();
    const Text& text = host.text;
    const Island* island = host.islands.find(id);
    const Element requirements = info()["Requirements"];
    const Element costInfo = info()["CostInfo"];
    const Element cost = costInfo["Cost"];
    const Element sale = costInfo["SaleInfo"];
    const Element button = main()["ActivateButton"];

    std::string requirement;
    bool hasCost = false;
    bool buttonShown = true;
    std::string_view label = "GO";
    bool onSale = false;

    if (map_.isFriendMode()) {
        if (!host.social.friendIsland(id)) {
            requirement = text.translate("LOCKED");
            buttonShown = false;
        }
    } else if (island && !island->owned) {
        // ActivateIsland makes the same test, and the two must stay alike so that the button
        // matches what a press does.
        if (!host.islands.hasPreviousIslands(id) || !host.islands.canUnlock(id)) {
            requirement = MapTexts::lockText(host, *island);
            buttonShown = false;
        } else if (island->cost == 0) {
            hasCost = true;
            cost["Text"].setText("FREE");
            cost["Text"].setColor(color::white);
            cost["Sprite"].setString("spriteName", "");
            cost.run("Refresh");
        } else {
            hasCost = true;
            onSale = island->onSale;
            label = "BUY_BUTTON";
            // During a sale the main price is the reduced one, and the regular price goes to the
            // sale part above it.
            MapTexts::writePrice(host, cost, onSale ? island->saleCost : island->cost, island->currency);
            if (onSale) {
                MapTexts::writePrice(host, sale, island->cost, island->currency);
                sale.run("Show");
            }
        }
    }

    requirements["Text"].setText(requirement);
    requirements["Text"].setVisible(!requirement.empty());
    button["Text"].setText(label);

    double blockHeight = 0;
    if (onSale) {
        // The price moves below the sale part. At scale 1, with a sale part 30 high and a price 50
        // high, the offset is 30 + 40 = 70 and the block is 70 + 50 = 120 high.
        cost.setFloat("yOffset", sale.height() + saleGap * host.metrics.mapScale);
        blockHeight = cost.getFloat("yOffset");
    } else {
        // Resets the offset that an earlier island on sale may have left.
        cost.setFloat("yOffset", 0);
        sale.run("Hide");
    }
    if (hasCost) {
        cost.run("Show");
        blockHeight += cost.height();
    } else {
        cost.run("Hide");
    }
    // Without a price the block stays out of the list and takes up no room.
    if (blockHeight > 0) {
        costInfo.setSize({costInfo.width(), blockHeight});
        listed_.push_back(costInfo);
    }
    if (!requirement.empty())
        listed_.push_back(requirements);
    return buttonShown;
}

// An empty handle stands for the spacer.
void MapSelection::layOut(const std::vector<Element>& parts, double spacer) const
{
    Log& log = map_.host().log;
    double offset = 0;
    for (const Element part : parts) {
        // With beds 20 high, a spacer of 12 and a collection 60 high, the beds stand at 0, the
        // collection at 32, and the panel becomes 92 high.
        const double height = part ? part.height() : spacer;
        log.write("adding element: " + (part ? part.name() : std::string("spacer")) + " " + std::to_string(height));
        if (part)
            part.setFloat("yOffset", offset);
        offset += height;
    }
    info().setSize({info().width(), offset});
}

void MapSelection::SetAlpha(double alpha) const
{
    // Covers the parts one by one, whether or not the present island uses them, so that parts
    // shown for the next island do not start from a stale alpha.
    info()["BedsOccupied"]["Text"].setAlpha(alpha);
    for (const char* icon : countIcons)
        MapTexts::applyAlpha(info()["Collected"][icon], alpha);
    MapTexts::applyAlpha(info()["CostInfo"]["Cost"], alpha);
    MapTexts::applyAlpha(info()["CostInfo"]["SaleInfo"], alpha);
    info()["Requirements"]["Text"].setAlpha(alpha);
}

void MapSelection::HideIslandInfo()
{
    if (map_.islandInfoHidden)
        return;
    if (auto* timer = map_.tickables.find<OffsetTransition>("IslandNameOffsetTransition"))
        timer->Hide();
    for (const char* arrow : {"LeftButton", "RightButton"}) {
        if (auto* timer = map_.tickables.find<FadeTransition>(std::string(arrow) + "FadeTransition"))
            timer->Hide();
        // Touches stop at once, while the arrow is still fading out.
        main()[arrow]["Touch"].setEnabled(false);
    }
    if (auto* timer = map_.tickables.find<FadeTransition>("ActivateButtonFadeTransition"))
        timer->Hide();
    main()["ActivateButton"]["Touch"].setEnabled(false);

    if (auto* panel = map_.tickables.find<FadeTransition>("IslandInfoFadeTransition")) {
        // The panel vanishes at once and does not fade, since the next island rewrites the same
        // texts. Cancel comes first so that a running fade cannot raise the alpha again.
        panel->Cancel();
        panel->SetAlpha(0);
    }
    for (const char* name : countIcons) {
        const Element icon = info()["Collected"][name];
        if (Tooltip* tooltip = icon["Tooltip"].script<Tooltip>()) {
            // Tooltips have fades of their own, so one left open would outlast the panel.
            tooltip->FadeTransition.Cancel();
            tooltip->FadeTransition.SetAlpha(0);
        }
        icon["Touch"].setEnabled(false);
    }
    if (seasonalShowing)
        hideSeasonalCard();
    map_.islandInfoHidden = true;
}

void MapSelection::hideSeasonalCard()
{
    // Cleared as the slide begins: tickSeasonalCard stops updating the timer, and a card for
    // another island may be shown.
    seasonalShowing = false;
    if (auto* timer = map_.tickables.find<OffsetTransition>("SeasonalInfoOffsetTransition"))
        timer->Hide();
}

// A card that shows is the selected island's: a second report of the same focus leaves it where it stands.
void MapSelection::ShowSeasonalInfo(IslandId id)
{
    if (id == 0 || seasonalShowing)
        return;
    const Host& host = map_.host();
    const IslandMapData::MapRow* row = IslandMapData::GetIslandData(id);
    // The row offers a theme that is available now, or null, in which case the card stays away.
    const IslandMapData::SeasonalTheme* theme = row ? row->getAvailableSeasonalThemeData(host) : nullptr;
    if (!theme)
        return;

    const Element card = main()["SeasonalInfo"];
    // The id is kept and not the record, so each tick looks up the remaining time afresh.
    seasonalTheme = theme->id;
    if (!theme->titleCard.empty())
        card["Title"].setString("spriteName", theme->titleCard);
    // The title picture serves English alone. With "fr", or in English without a picture, the
    // theme's name is written as text.
    const bool localized = host.text.language() != "en" || theme->titleCard.empty();
    card["Title"].setVisible(!localized);
    card["LocalizedTitle"].setVisible(localized);
    if (localized) {
        const Theme* record = host.themes.find(theme->id);
        card["LocalizedTitle"].setText(record ? record->nameKey : "");
    }
    if (auto* timer = map_.tickables.find<OffsetTransition>("SeasonalInfoOffsetTransition"))
        timer->Show();
    seasonalShowing = true;
}

void MapSelection::tickSeasonalCard()
{
    if (!seasonalShowing)
        return;
    const Theme* theme = map_.host().themes.find(seasonalTheme);
    // The card closes itself when its theme disappears or its time runs out, even if the island
    // stays selected.
    if (!theme || theme->secondsLeft <= 0) {
        hideSeasonalCard();
        return;
    }
    main()["SeasonalInfo"]["Timer"].setText(map_.host().text.timeLeft(theme->secondsLeft));
}

void MapSelection::notifyLock(IslandId id) const
{
    const Host& host = map_.host();
    // The island must be known to the host, because the result of find is dereferenced.
    // ActivateIsland has checked it.
    host.dialogs.notify(MapTexts::lockText(host, *host.islands.find(id)));
}

void MapSelection::ActivateIsland()
{
    const IslandId id = map_.selectedIsland;
    if (id == 0)
        return;
    const Host& host = map_.host();
    Runtime& runtime = map_.self().runtime();

    if (map_.isFriendMode()) {
        if (id != composerIslandId) {
            host.visits.visitFriendIsland(id);
        } else {
            // The context is blanked before the popup opens, here and for the player's own
            // composer island.
            host.contexts.switchTo("BLANK");
            pushPopup(runtime, "friend_composer_island_select");
        }
        return;
    }

    const Island* island = host.islands.find(id);
    if (!island)
        return;
    if (island->owned) {
        if (id != composerIslandId) {
            DoExitTransition();
        } else {
            host.contexts.switchTo("BLANK");
            pushPopup(runtime, "composer_island_select");
        }
        return;
    }
    // The order of the cases matters: a locked island gives its reason before anything else, and
    // the tribal island opens its menu whatever its map cost.
    if (!host.islands.hasPreviousIslands(id) || !host.islands.canUnlock(id)) {
        notifyLock(id);
    } else if (id == tribalIslandId) {
        host.contexts.switchTo("TRIBAL_MENU");
    } else if (island->mapCost > 0) {
        host.islands.confirmPurchase(id, island->mapCost, island->mapCostType);
    } else {
        DoExitTransition();
    }
}

void MapSelection::DoExitTransition()
{
    const Host& host = map_.host();
    const Metrics& metrics = host.metrics;
    host.worldMap.hideTutorialArrow();

    const Element title = main()["IslandName"];
    // Measured before HideIslandInfo starts to slide the title away.
    const Rect at = title.rect();
    const double holeX = (at.x + at.width / 2) / metrics.screenWidth;
    const double holeY =
        (at.y + at.height / 2 - title.getFloat("yOffset") + holeLift * metrics.mapScale) / metrics.screenHeight;
    BGHole& hole = map_.self()["ExitHole"].as<BGHole>();
    hole.SetHolePosition(holeX, holeY);

    // Hides the panel without deselecting, so selectedIsland still names the island being entered.
    HideIslandInfo();

    // Shares the hole's duration and easing, so that the camera and the hole move in step.
    Tweener extra{.duration = hole.transitionDuration, .ease = hole.transitionEasing};
    const Point from{map_.focusOffsetX, map_.focusOffsetY};
    const Point centre{metrics.screenWidth / 2, metrics.screenHeight / 2};
    extra.onUpdate = [&scene = host.worldMap, &hole, from, centre, holeX, holeY](double v) {
        scene.setFocusOffset({from.x + (centre.x - from.x) * v, from.y + (centre.y - from.y) * v});
        // Moves from the island at v = 0 to the middle of the screen at v = 1. A holeY of 0.315 is
        // at 0.4075 when v is 0.5.
        hole.SetHolePosition(holeX + (0.5 - holeX) * v, holeY + (0.5 - holeY) * v);
    };
    map_.tickables.add("ExitTransitionExtra", std::move(extra)).activate();

    // A minimised list needs no slide.
    if (!map_.isMinimized) {
        if (OffsetTransition* slide = map_.listSlide(map_.isMirrorMode)) {
            // Drops a handler left from an earlier use of the slide, which would otherwise run
            // when this one ends.
            slide->onDoneHide = nullptr;
            slide->Hide();
        }
        // Nothing brings them back: the island world takes the map's place.
        map_.modes.enableLists(false);
    }

    const Element mirror = map_.self()["BottomHUD"]["MirrorButton"];
    mirror.run("setInvisible");
    mirror["Overlay"].setVisible(false);
    mirror["Text"].setVisible(false);
    mirror["SaleIndicator"].setVisible(false);
    map_.self()["MinimizeButton"].setVisible(false);
    map_.self()["MinimizeButton"]["Sprite"].setVisible(false);
    map_.self()["MinimizeButton"]["Touch"].setEnabled(false);
    // Catches touches while the hole closes, so that the map underneath cannot start something
    // else.
    map_.self()["ExitHole"]["TouchBlocker"]["Touch"].setEnabled(true);
    hole.Show(true);
    host.contexts.switchTo("BLANK");
}

void MapSelection::HoleTest()
{
    map_.host().log.write("Hole Test");
    showingHoleEffect = !showingHoleEffect;
    BGHole* hole = map_.self()["SelectHole"].script<BGHole>();
    if (!hole)
        return;
    if (showingHoleEffect)
        hole->Hide();
    else
        hole->Show(true);
}

} // namespace menus
