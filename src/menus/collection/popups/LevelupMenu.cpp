/*
 * Shows what a new level unlocks as a grid of cells, uncovered one after another. Running the
 * grid's "populate" builds the cells, each hung on the first, so that moving the first one scrolls
 * them all. After the panel has slid in, onTick feeds reveal, which uncovers a cell, pauses,
 * scrolls up a row when the next one starts, and finally eases back to the top. Only then do the
 * cells' touches and the scroll bar come on. The automatic scroll (scrollYPos_) and the player's
 * swipe offset stay separate and are added up in gridTick.
 */
#include "menus/collection/popups/LevelupMenu.h"

#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Entities.h"
#include "menus/host/Islands.h"
#include "menus/host/Metrics.h"
#include "menus/host/Monsters.h"
#include "menus/host/Particles.h"
#include "menus/host/Player.h"
#include "menus/script/Easing.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/Swiper.h"

#include <cmath>

namespace menus {

namespace {

constexpr std::string_view cellTemplate = "template_levelupUnlock";
constexpr std::string_view monikerTemplate = "template_levelupUnlockMoniker";
constexpr double firstCellPriority = 18;
constexpr double startYFactor = -10; // times the menu's vertical scale
constexpr double marginStepsY = 25;  // the swipe component's smoothing
constexpr double markerSize = 0.3;   // times the menu's vertical scale
constexpr int burstCount = 3;

const Color pressedLabel{0.5, 0.5, 0.5};

double roundUp(double value)
{
    return std::ceil(value);
}

} // namespace

// What a cell shows, as the popup writes it before initialising the cell.
struct LevelupMenu::Values {
    std::string itemTitle;
    std::string animationFile;
    std::string animationName;
    bool isMonster = false;
    bool isStructure = false;
    bool isMoniker = false;
    // An island id, a species or an entity id, depending on the cell. Islands and decorations both
    // leave the flags false, so the flags alone do not tell these two apart.
    int id = 0;
};

void LevelupMenu::describe(HandlerTable& handlers)
{
    handlers.add("buildEntries", &LevelupMenu::buildEntries);
    handlers.add("TickTransition", &LevelupMenu::TickTransition);
    handlers.add("playParticles", &LevelupMenu::playParticles);
}

void LevelupMenu::onInit()
{
    // Replaced for as long as the popup is open; closed() switches back to the default context.
    host().contexts.switchTo("BLANK");

    handle(grid(), "onInit", [this] { numItems_ = 0; });
    handle(grid(), "populate", &LevelupMenu::populate);
    handle(grid(), "deleteEntries", &LevelupMenu::deleteEntries);
    handle(swiper(), "onPostInit", &LevelupMenu::swiperOnPostInit);
    handle(swiper(), "refresh", &LevelupMenu::refresh);
    handle(swiper(), "onTick", &LevelupMenu::gridTick);
    handle(swiper(), "setScrollOffsetToMarker",
           [this] { Swiper(swiper()).setScrollOffset(marker().getFloat("scrollOffset")); });

    handle(marker(), "onInit", &LevelupMenu::markerOnInit);
    handle(marker(), "setVisible", [this] { showScrolling(true); });
    handle(marker(), "setInvisible", [this] { showScrolling(false); });
    // Showing is conditional and hiding is not: the bar appears only while the swiper is in free
    // mode, so callers may ask for it without checking.
    handle(bar(), "setVisible", [this] {
        if (scrolls())
            bar()["Sprite"].setVisible(true);
    });
    handle(bar(), "setInvisible", [this] { bar()["Sprite"].setVisible(false); });
    handle(marker()["Touch"], "onTouchDrag", [this](const Touch& touch) {
        // The track is built for each drag and reads scrollSize_ at that moment, so a later
        // refresh needs no new handler.
        const ScrollTrack track{.bar = bar(), .marker = marker()};
        track.dragMarker(touch.position, scrollSize_, swiper());
    });

    const Element okay = self()["OkayButton"]["Touch"];
    const Element label = self()["ContinueLabel"]["Text"];
    okay.after("onTouchDown", [label] { label.setColor(pressedLabel); });
    okay.after("onTouchRelease", [label] { label.setColor(color::white); });
    okay.after("onTouchUp", [this, label] {
        label.setColor(color::white);
        slide_.Close();
    });

    // Both start equal, which tells reveal that no scroll is under way and that it has to pick a
    // target when the first one begins.
    scrollYPos_ = nextYPos_ = startYPos();
}

void LevelupMenu::onPostInit()
{
    // Both stay hidden until endReveal, so that the player cannot scroll against the automatic
    // scroll.
    marker().run("setInvisible");
    bar().run("setInvisible");
    slide_.Open();
}

void LevelupMenu::onTick(double seconds)
{
    // The reveal starts with the frame after the arrival.
    if (slide_.isSettled())
        reveal(seconds);
    else
        slide_.Tick(seconds);
}

void LevelupMenu::playParticles() const
{
    const ParticleEffect burst{.file = "particles/particle_growup.psi",
                               .imagePrefix = "gfx/particles/particle_growup",
                               .position = {metrics().screenWidth / 2, metrics().screenHeight / 2},
                               .layer = "Tutorial",
                               .scale = 2 * metrics().windowScaleX,
                               .emissionScale = 0.5};
    // The same burst is played three times on the same spot, which makes it denser, not wider.
    for (int count = 0; count < burstCount; ++count)
        host().particles.play(burst);
}

double LevelupMenu::columnStep() const
{
    return (X_SPACER + ENTITY_WIDTH) * metrics().menuScaleX;
}

// The rows step by the horizontal scale too, so that the cells keep their overlap.
double LevelupMenu::rowStep() const
{
    return (Y_SPACER + ENTITY_HEIGHT) * metrics().menuScaleX;
}

double LevelupMenu::startYPos() const
{
    return startYFactor * metrics().menuScaleY;
}

// Whatever stands on the layer "Clipping" shows only between the top and bottom fades.
void LevelupMenu::placeClip() const
{
    const Rect top = self()["FadeSprite"].rect();
    const Rect bottom = self()["BotFadeSprite"].rect();
    // The height runs from the top fade's upper edge to the bottom fade's lower edge, both fades
    // included. With the top at 100 and the bottom fade at 600, 50 high, it is 550.
    MenuHelpers::setLayerClip(host(), "Clipping", {top.x, top.y, top.width, bottom.y + bottom.height - top.y});
}

void LevelupMenu::closed()
{
    host().contexts.switchTo(host().contexts.defaultContext());
}

// --- The grid ---

void LevelupMenu::populate()
{
    numItems_ = 0;
    firstItem_ = lastItem_ = {};
    const std::string moniker = self().getString("moniker");
    hasMoniker_ = !moniker.empty();
    // The moniker's row and one full row come before the first scroll.
    START_SCROLL_IND = hasMoniker_ ? 4 : 6;
    if (hasMoniker_)
        createEntry({.itemTitle = moniker, .isMoniker = true});

    const LevelUnlocks& unlocks = host().player.levelUnlocks();
    // Islands, monsters, structures and decorations are added in this order, which is also the
    // order of the reveal. An id without a record still gets a cell with an empty title, so the
    // cell count matches the unlocks.
    for (const IslandId id : unlocks.islands) {
        const Island* island = host().islands.find(id);
        createEntry({.itemTitle = island ? island->nameKey : "",
                     .animationFile = "islands.bin",
                     .animationName = "island" + std::to_string(id),
                     .id = id});
    }
    for (const MonsterTypeId id : unlocks.monsters) {
        const MonsterType* type = host().monsters.type(id);
        const Entity* entity = type ? host().entities.find(type->entity) : nullptr;
        createEntry({.itemTitle = entity ? entity->nameKey : "",
                     .animationFile = entity ? entity->animationFile : "",
                     .animationName = entity ? entity->animationName : "",
                     .isMonster = true,
                     .id = static_cast<int>(raw(id))});
    }
    const auto addBuilding = [this](EntityId id, bool isStructure) {
        const Entity* entity = host().entities.find(id);
        createEntry({.itemTitle = entity ? entity->nameKey : "",
                     .animationFile = entity ? entity->animationFile : "",
                     .animationName = entity ? entity->animationName : "",
                     .isStructure = isStructure,
                     .id = static_cast<int>(raw(id))});
    };
    for (const EntityId id : unlocks.structures)
        addBuilding(id, true);
    for (const EntityId id : unlocks.decorations)
        addBuilding(id, false);

    // Centring comes first, because refresh measures the cells where they stand.
    centreShortGrid();
    swiper().run("refresh");
    // A level that unlocks nothing leaves nothing to scroll, and so no scroll bar to show.
    if (!firstItem_)
        swiper().setInt("mode", SwipeMode::Disabled);
}

// The moniker, when there is one, stands alone in the top row; the other cells fill the rows from the left.
Point LevelupMenu::setNewEntryPos() const
{
    const double c = columnStep();
    const double r = rowStep();
    // The first cell's offset is its own place, while the later ones are measured from it. With
    // three cells to a row and no moniker, the first stands at -c, so cell 4 gets {c, r}: middle
    // column, second row. With a moniker, the first stands at 0, so cell 1 gets {-c, r}, and cell
    // 5 has m = 4 and gets {0, 2r}.
    const int n = numItems_;
    const bool moniker = hasMoniker_;
    if (n == 0)
        return {moniker ? 0 : -c, originalFirstItemYOffset_};
    const int m = moniker ? n - 1 : n;
    const int row = m / numEntriesPerRow + (moniker ? 1 : 0);
    return {(m % numEntriesPerRow) * c - (moniker ? c : 0), row * r};
}

void LevelupMenu::createEntry(const Values& values)
{
    const Point position = setNewEntryPos();
    // The cell's index is part of its name. reveal, endReveal and deleteEntries find cells by it,
    // so the indices must run from 0 without gaps.
    const Element cell = grid().create(values.isMoniker ? monikerTemplate : cellTemplate, {"unlock", numItems_});
    ++numItems_;
    cell.set({{"ItemTitle", values.itemTitle},
              {"AnimationFile", values.animationFile},
              {"AnimationName", values.animationName},
              {"CostumeId", 0},
              {"IsMonster", values.isMonster},
              {"IsStructure", values.isStructure},
              {"IsMoniker", values.isMoniker},
              {"ID", values.id}});
    // Only the first cell is placed on its own. The others are relative to it, which lets gridTick
    // scroll the grid by writing a single offset.
    if (!firstItem_)
        cell.place({.offset = position, .priority = firstCellPriority, .anchors = anchor::top});
    else
        cell.place({.relativeTo = firstItem_, .offset = position, .anchors = anchor::top});
    if (!firstItem_)
        firstItem_ = cell;
    lastItem_ = cell;
    cell.launch();
    TickTransition();
}

void LevelupMenu::centreShortGrid()
{
    if (!firstItem_)
        return;

    const double c = columnStep();
    const bool moniker = hasMoniker_;
    const int cells = moniker ? numItems_ - 1 : numItems_;
    // Only a grid with a single row of cells is adjusted. A moniker alone, or cells that need a
    // second row, stay as setNewEntryPos placed them.
    if (cells < 1 || cells > numEntriesPerRow)
        return;

    const Element row = moniker ? grid().child({"unlock", 1}) : firstItem_;
    if (cells == 1)
        row.setInt("xOffset", 0.0);
    else if (cells == 2)
        row.setInt("xOffset", -c / 2);
    // Below a moniker both cells hang on the moniker and not on each other, so the second has to
    // be moved separately.
    if (moniker && cells == 2)
        grid().child({"unlock", 2}).setInt("xOffset", c / 2);
    if (!moniker) {
        // Lowers a lone row by half a step. The value is kept in the field because gridTick adds
        // it each time; an offset written only on the cell would be lost at the next scroll.
        originalFirstItemYOffset_ = rowStep() / 2;
        firstItem_.setInt("yOffset", originalFirstItemYOffset_);
    }
}

void LevelupMenu::deleteEntries()
{
    for (int index = 0; index < numItems_; ++index) {
        if (const Element cell = grid().child({"unlock", index}))
            cell.remove();
    }
    // The handles would otherwise refer to removed cells; gridTick and refresh take an empty first
    // item as an empty grid.
    firstItem_ = lastItem_ = {};
    numItems_ = 0;
}

// --- The swipe component ---

void LevelupMenu::swiperOnPostInit()
{
    Swiper(swiper()).configure(SwipeDirection::Vertical, SwipeMode::Free, marginStepsY);
    refresh();
}

void LevelupMenu::refresh()
{
    const Swiper swipe(swiper());
    swipe.listenToTouches(grid());
    if (!firstItem_) {
        scrollSize_ = swipe.scrollSize();
        return;
    }

    const Rect first = firstItem_.rect();
    const Rect last = lastItem_.rect();
    const double height = grid().height();
    // Measures down to the last cell's name plus one row step, and decides whether the grid
    // scrolls at all. With the first cell at 0 and 100 high, the name at 250 and a step of 90,
    // reach is 290. In a grid 280 high that scrolls, and with the last cell at 200 the scroll size
    // is 200 + 100 - 280 = 20.
    const double reach = lastItem_["NameFrame"].y() - first.y - first.height / 2 + rowStep();
    if (reach > height) {
        scrollSize_ = std::max(0.0, last.y - first.y + first.height - height);
    } else {
        scrollSize_ = 0;
        // Leaving free mode also makes scrolls() false, which keeps the bar and the marker hidden
        // after the reveal.
        swiper().setInt("mode", SwipeMode::Disabled);
    }
    swipe.setScrollSize(scrollSize_);
}

// Follows the player's drags and the automatic scroll.
void LevelupMenu::gridTick()
{
    if (!firstItem_)
        return;

    const double offset = Swiper(swiper()).scrollOffset();
    // The swipe offset, the automatic scroll and the resting offset add up: -30, -10 and 0 put the
    // first cell at -40. If nothing has changed, neither the cell nor the marker is touched.
    const double y = offset + scrollYPos_ + originalFirstItemYOffset_;
    if (y == firstItem_.getFloat("yOffset"))
        return;

    firstItem_.setFloat("yOffset", y);
    const ScrollTrack track{.bar = bar(), .marker = marker()};
    track.placeMarker(offset, scrollSize_);
}

bool LevelupMenu::scrolls() const
{
    return swiper().get<SwipeMode>("mode") == SwipeMode::Free;
}

// --- The scroll bar and its marker ---

void LevelupMenu::markerOnInit() const
{
    marker()["Marker"].set({{"useOffsets", 1},
                            {"spriteName", "scroll_bar_dot"},
                            {"sheetName", "xml_resources/buttons01.xml"},
                            {"size", markerSize * metrics().menuScaleY},
                            {"layer", "ContextBar"}});
    ScrollTrack::initMarker(marker());
}

void LevelupMenu::showScrolling(bool shown) const
{
    // A request to show is ignored when there is nothing to scroll, but hiding always goes
    // through. The marker, its touch and the mouse wheel are switched together.
    if (shown && !scrolls())
        return;
    marker()["Marker"].setVisible(shown);
    marker()["Touch"].setEnabled(shown);
    swiper().setInt("enableMouseScroll", shown);
}

// --- The reveal ---

void LevelupMenu::reveal(double seconds)
{
    // Holds everything back until the pause since the last uncovered cell is over; revealEntry
    // restarts this clock.
    secondsElapsedSinceParticle_ += seconds;
    if (secondsElapsedSinceParticle_ < particlePauseTime)
        return;

    const int k = unlockElement_;
    // Cells that need no new row just wait easeForwardTime. With three to a row and a moniker,
    // cells 4, 7 and 10 scroll first; without one, cells 6, 9 and 12 do.
    if (k < numItems_ && (k < START_SCROLL_IND || (k - START_SCROLL_IND) % numEntriesPerRow != 0)) {
        secondsElapsedDuringEaseForward_ += seconds;
        if (secondsElapsedDuringEaseForward_ >= easeForwardTime)
            revealEntry();
    } else if (k < numItems_) {
        // The start is taken afresh from where the grid stands, so the move starts gently and settles on the row.
        if (secondsElapsedDuringEaseForward_ < easeForwardTime) {
            const double begin = roundUp(scrollYPos_);
            double target = roundUp(nextYPos_);
            // Equality means that the last scroll has arrived, so a new target is set one row
            // further up: from -10 with a step of 100, -110.
            if (target == begin) {
                target = roundUp(scrollYPos_ - rowStep());
                nextYPos_ = target;
            }
            // Rounding up matters, since the scroll runs towards lower values. At -109.5 on the
            // way to -110 it yields -109, so the target is not met before the time is up, and the
            // test above does not pick a further row mid-scroll.
            scrollYPos_ =
                roundUp(ease::sineInOut(secondsElapsedDuringEaseForward_, begin, target - begin, easeForwardTime));
            gridTick();
            secondsElapsedDuringEaseForward_ += seconds;
        } else {
            // Snaps to the exact target, which also makes the two positions equal again for the
            // next row.
            scrollYPos_ = nextYPos_;
            revealEntry();
            gridTick();
        }
    } else if (k == numItems_) {
        if (secondsElapsedDuringEaseback_ < easebackTime) {
            const double begin = roundUp(scrollYPos_);
            // Only the position changes here; gridTick, which also runs as the swiper's "onTick",
            // carries it over to the cells. With no cells at all, the reveal comes straight to
            // this branch.
            scrollYPos_ =
                roundUp(ease::sineInOut(secondsElapsedDuringEaseback_, begin, startYPos() - begin, easebackTime));
            secondsElapsedDuringEaseback_ += seconds;
        } else {
            endReveal();
        }
    }
}

void LevelupMenu::revealEntry()
{
    grid().child({"unlock", unlockElement_}).run("setVisible");
    ++unlockElement_;
    // This clock serves both the plain wait and the row scroll, so it has to start at zero for the
    // next cell, whichever it needs.
    secondsElapsedDuringEaseForward_ = 0;
    secondsElapsedSinceParticle_ = 0;
}

void LevelupMenu::endReveal()
{
    scrollYPos_ = startYPos();
    // Moves the index past numItems_, so that no branch of reveal matches any more and this runs
    // only once.
    ++unlockElement_;
    for (int index = 0; index < numItems_; ++index)
        grid().child({"unlock", index}).run("reenableTouch");
    self()["bg"]["Touch"].setEnabled(false);
    marker().run("setVisible");
    bar().run("setVisible");
}

// --- A cell ---

void LevelupUnlock::describe(HandlerTable& handlers)
{
    handlers.add("setInvisible", &LevelupUnlock::setInvisible);
    handlers.add("setVisible", &LevelupUnlock::setVisible);
    handlers.add("reenableTouch", &LevelupUnlock::reenableTouch);
}

void LevelupUnlock::setInvisible() const
{
    self()["Anim"]["Sprite"].setVisible(false);
    self()["BattleQuestIcon"]["Sprite"].setVisible(false);
    self()["NameFrame"]["Text"].setVisible(false);
    // setVisible does not turn the touch back on, so an uncovered cell stays untouchable until
    // endReveal runs "reenableTouch" on all of them.
    self()["Touch"].setEnabled(false);
}

void LevelupUnlock::setVisible() const
{
    const Element anim = self()["Anim"];
    anim["Sprite"].setVisible(true);
    self()["NameFrame"]["Text"].setVisible(true);
    // The icon goes with a costume. createEntry writes a "CostumeId" of 0, so it stays hidden on
    // the cells that this popup builds.
    self()["BattleQuestIcon"]["Sprite"].setVisible(self().getInt("CostumeId") != 0);
    host().particles.play({.file = "particles/particle_diamond_get.psi",
                           .imagePrefix = "gfx/particles/particle_diamond",
                           .position = {anim.x(), anim.y()},
                           .layer = "Tutorial"});
    host().audio.playSound("audio/sfx/menu_click_small.wav");
}

} // namespace menus
