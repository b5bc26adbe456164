/*
 * Lays the species of the book island out as one collage, turns zoom and scroll into cell
 * positions, and plays the spotlight for a newly handed-over species. onInit only installs
 * handlers: the list's handler builds the cells and sets the start scale, which the zoomer's
 * handler needs for its range. After that the swiper's tick copies the zoom and moves the cells
 * when something changed. The spotlight is a state machine driven by onTick, from Waiting through
 * Flying, Resting and Flashing to Over, where the book removes itself and passes control to the
 * host.
 */
#include "menus/collection/book/BookOfMonsters.h"

#include "menus/collection/book/BOMEntry.h"
#include "menus/host/Contexts.h"
#include "menus/host/Hud.h"
#include "menus/host/Particles.h"
#include "menus/host/Popups.h"
#include "menus/host/WorldMap.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Swiper.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace menus {

namespace {

namespace flight = MenuElementPositionOffsetTransition;

// The box of the collage counts positions at this fraction of their value.
constexpr double boxPositionDivisor = 1.35;
constexpr double startScaleShare = 0.75;
// At twice the start scale the collage is a whole screen larger than the view.
constexpr double maxZoomFactor = 2;
// A change of the scroll size this small keeps the offset.
constexpr double scrollSizeTolerance = 0.01;
constexpr double swipeSteps = 25;

// Counted from the spotlight's start, the glow is gone after 2 seconds, the cell lands after 3,
// the flash begins after 6 and the hand-over follows at about 6.33, give or take the length of the
// ticks.
constexpr double glowSeconds = 2;
constexpr double flightSeconds = 3;
constexpr double restSeconds = 3;
constexpr double flashSeconds = 0.33;
// The flying cell grows by this much at full glow.
constexpr double glowGrowth = 0.5;

constexpr std::string_view carouselPopup = "island_select";

// Cells are created and looked up under this name and a number. BOMUnownedAvail spells the same
// name out for its own search, so a change has to be made in both places.
constexpr Name entryName = "monsterEntry";

// Both sprites of a cell.
template<class Action>
void forBothSprites(Element cell, Action&& action)
{
    action(cell["CharacterImage"]["Sprite"]);
    action(cell["Silhouette"]["Sprite"]);
}

} // namespace

BookOfMonsters::BookOfMonsters(Element self) : ElementScript(self)
{
    const Metrics& screen = metrics();
    Collage& c = collage_;
    c.MARGIN_X = 20 * screen.menuScaleX;
    // The horizontal factor, as for the text space.
    c.MARGIN_Y = 10 * screen.menuScaleX;
    c.DEVICE_MARGIN_X = 2 * screen.deviceMarginX;
    c.SPACE_X = screen.screenWidth - c.MARGIN_X - c.DEVICE_MARGIN_X;
    c.TEXT_SPACE = 10 * screen.menuScaleX;
    c.BOTTOM_SPACE = c.MARGIN_Y - c.TEXT_SPACE - screen.deviceMarginY;
    c.SPACE_Y = screen.screenHeight - c.BOTTOM_SPACE;
    c.COLLAGE_Y_OFFSET = c.BOTTOM_SPACE / 2;

    spotlightFader = {.duration = glowSeconds, .maxFade = 1};
    flashFader_ = {.duration = flashSeconds, .maxFade = 1};
}

void BookOfMonsters::describe(HandlerTable& handlers)
{
    handlers.add("updateZoom", &BookOfMonsters::updateZoom);
    handlers.add("updateScrollSize", &BookOfMonsters::updateScrollSize);
    handlers.add("UpdateCounters", &BookOfMonsters::UpdateCounters);
}

const Island* BookOfMonsters::bookIsland() const
{
    return host().islands.find(host().book.island());
}

IslandKind BookOfMonsters::bookIslandKind() const
{
    const Island* island = bookIsland();
    return island ? island->kind : IslandKind::Ordinary;
}

void BookOfMonsters::onInit()
{
    loadShader(self(), Shader::Desaturate).setFloat("blackIntensity", 0);

    const Element cells = list();
    handle(cells, "onInit", [this] { build(); });

    const Element zoomer = cells["Zoomer"];
    handle(zoomer, "onInit", [this] { initZoomer(); });
    handle(zoomer, "onPostInit", [this, zoomer] { Zoomer(zoomer).listenToTouches(list()); });
    handle(zoomer, "finalizeZoom", [this] { updateZoom(); });

    const Element swiper = cells["Swiper"];
    handle(swiper, "onPostInit", [this] { initSwiper(); });
    // The order matters: "finalizeZoom" runs updateZoom(), which stores the zoom that
    // updateScrollSize() then reads. The other way round, the cells would be placed with the zoom
    // of the tick before.
    handle(swiper, "onTick", [this] {
        list()["Zoomer"].run("finalizeZoom");
        updateScrollSize();
    });
    handle(swiper, "updateScrollSize", [this] { updateScrollSize(); });

    // These defaults keep the spotlight waiting, since onTick starts it only for a
    // "SpotlightMonster" above 0. An opener has to write its values after this point, or they are
    // overwritten.
    self().set({{"FromWorld", 0},
                {"SpotlightMonster", 0},
                {"SpotlightCostume", 0},
                {"SpotlightStartX", 0.0},
                {"SpotlightStartY", 0.0}});

    const Element flash = self()["flash"];
    flashFader_.onUpdate = [flash](double alpha, FadeTransition&) { flash.setAlpha(alpha); };
    flashFader_.onDoneShow = [this](FadeTransition&) { handOver(); };
}

// --- The collage ---

void BookOfMonsters::build()
{
    Book& book = host().book;
    book.refreshCount();
    const std::span<const MonsterTypeId> listed = host().monsters.bookPage(book.island());
    // The span only views the host's list. The copy keeps the loop's ids valid whatever the
    // creation and init of the cells cause in the host.
    const std::vector<MonsterTypeId> species(listed.begin(), listed.end());

    Box box;
    int number = 0;
    for (const MonsterTypeId id : species)
        addCell(number++, id, box, std::nullopt);
    startScale_ = capStartScale(scaleFor(box));
    finishBuild(number);
}

void BookOfMonsters::addCell(int number, MonsterTypeId id, Box& box, std::optional<Rarity> rarity)
{
    const BookPosition position = host().book.position(id);
    const Element cells = list();
    const Element cell = cells.create(BOMEntry::templateName, {entryName, number});
    // A cell without its script keeps its place and its share of the collage, and shows no species.
    BOMEntry* entry = cell.needScript<BOMEntry>();
    cell.setString("List", "MonsterList");
    if (entry) {
        // Set before cell.init(), so that the cell already knows its species when it initialises.
        entry->MonsterID = id;
        entry->MonsterRarity = rarity;
        entry->FilteredOut = false;
    }
    cell.setInt("MonsterFlip", position.flip);
    cell.place({.relativeTo = cells,
                .offset = {position.x, position.y},
                .priority = 2 * position.z,
                .anchors = {HAnchor::Center, VAnchor::Center}});
    cell.setPositionBroadcast(false);
    cell.init();

    const Rect image = cell["CharacterImage"]["Sprite"].rect();
    const double halfWidth = image.width / 2;
    const double halfHeight = image.height / 2;
    // Half the image is added on either side of the reduced position: at x = 135 with an image 40
    // wide, the middle counts as 135 / 1.35 = 100 and the cell reaches from 80 to 120.
    box.minX = std::min(box.minX, position.x / boxPositionDivisor - halfWidth);
    box.maxX = std::max(box.maxX, position.x / boxPositionDivisor + halfWidth);
    box.minY = std::min(box.minY, position.y / boxPositionDivisor - halfHeight);
    box.maxY = std::max(box.maxY, position.y / boxPositionDivisor + halfHeight);

    // The index is the cell's number, which updateScrollSize() relies on. The vector grows but
    // isn't shrunk here, so its size alone doesn't tell how many cells there are.
    if (positions_.size() <= static_cast<std::size_t>(number))
        positions_.resize(static_cast<std::size_t>(number) + 1);
    positions_[static_cast<std::size_t>(number)] = position;
}

double BookOfMonsters::scaleFor(Box box) const
{
    if (box.maxX < box.minX) {
        // No cell widened it: a book without species is as small as can be, never of a negative scale.
        box.maxX = box.maxY = 99999;
    }
    // The collage stays centred on the origin, so the farther side counts for both: -400 to 300
    // gives a half width of 400. With a space of 960 by 600 and a half height of 200, the ratios
    // are 960 / 800 = 1.2 and 600 / 400 = 1.5; the smaller one times 0.75 gives a scale of 0.9.
    box.maxX = std::max(box.maxX, -box.minX);
    box.maxY = std::max(box.maxY, -box.minY);
    const double scale =
        startScaleShare * std::min(collage_.SPACE_X / (2 * box.maxX), collage_.SPACE_Y / (2 * box.maxY));
    // Cells that all stand at the middle with images of no size leave nothing to fit: the natural size.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void BookOfMonsters::finishBuild(int cells)
{
    list().setPositionBroadcast(true);
    list().setInt("NumMonsters", cells);
}

void BookOfMonsters::initZoomer()
{
    const Zoomer zoomer(list()["Zoomer"]);
    // Needs startScale_ from build(). A start scale of 0.9 allows zooming from 0.9 to 1.8.
    zoomer.setRange(startScale_, maxZoomFactor * startScale_);
    zoomer.setZoom(startScale_);
    updateZoom();
}

void BookOfMonsters::updateZoom()
{
    const Zoomer zoomer(list()["Zoomer"]);
    zoom_ = zoomer.zoom();
    zoomPoint_ = zoomer.zoomPoint();
}

void BookOfMonsters::initSwiper()
{
    const Element cells = list();
    const Swiper swiper(cells["Swiper"]);
    swiper.configure(SwipeDirection::Both, SwipeMode::Free, swipeSteps);
    swiper.listenToTouches(cells);
    swiper.setScrollArea({0, 0});
    swiper.setScrollPosition({0, 0});
    // This call places the cells for the first time. appliedSize_ starts at -1 by -1, which
    // differs from the empty scroll area set above, so the early return isn't taken.
    updateScrollSize();
}

void BookOfMonsters::updateScrollSize()
{
    const Element cells = list();
    const Swiper swiper(cells["Swiper"]);
    Size size = swiper.scrollArea();
    Point offset = swiper.scrollPosition();

    // How many extra screens the zoomed collage takes up: 0 at the start scale, 0.5 at one and a
    // half times that and 1 at full zoom. A zoom below the start scale counts as 0.
    const double screen = std::max(zoom_ / startScale_ - 1, 0.0);
    if (screen != collageScreen) {
        collageScreen = screen;
        // Zooming keeps the pinched point of the screen where it was, as far as the collage reaches.
        const double screenToScrollX = -(zoomPoint_.x / metrics().screenWidth) * screen * collage_.SPACE_X;
        const double screenToScrollY = -(zoomPoint_.y / metrics().screenHeight) * screen * collage_.SPACE_Y;
        // Works on the local size and offset, one axis at a time. The offset is recomputed only
        // when the length really changes, and is held between -wanted and 0. At full zoom with a
        // space of 960, a pinch at mid-screen gives -480, halfway along the range.
        const auto resize = [&](double& length, double& along, double space, double scrolled) {
            const double wanted = screen * space;
            if (std::abs(wanted - length) > scrollSizeTolerance)
                along = std::clamp(scrolled, -wanted, 0.0);
            length = wanted;
        };
        resize(size.width, offset.x, collage_.SPACE_X, screenToScrollX);
        resize(size.height, offset.y, collage_.SPACE_Y, screenToScrollY);
    }
    // Most of the work lies below, and this runs on every swiper tick, so nothing is written while
    // both size and offset match what was last applied.
    if (size == appliedSize_ && offset == appliedOffset_)
        return;

    swiper.setScrollPosition(offset);
    swiper.setScrollArea(size);
    const int count = cells.getInt("NumMonsters");
    for (int number = 0; number < count && number < static_cast<int>(positions_.size()); ++number) {
        const Element cell = cells.child({entryName, number});
        if (!cell)
            continue;
        const BookPosition& position = positions_[static_cast<std::size_t>(number)];
        forBothSprites(cell, [&](Element sprite) { sprite.setFloat("size", zoom_); });
        // The scroll offset runs from -size to 0, so adding half the size centres it: with a width
        // of 960, an offset of -480 leaves the collage in the middle, and 0 moves it right by 480
        // to show its left edge.
        cell.setOffset({position.x * zoom_ + offset.x + size.width / 2,
                        position.y * zoom_ + collage_.COLLAGE_Y_OFFSET + offset.y + size.height / 2});
    }
    appliedSize_ = size;
    appliedOffset_ = offset;
}

// --- The counters ---

void BookOfMonsters::showCounter(Element counter, BookCount count, int offset) const
{
    // The offset changes the collected part alone: with 12 of 30 collected, -1 shows "11/30" and 0
    // shows "12/30".
    counter["Text"].setText(std::to_string(count.collected + offset) + "/" + std::to_string(count.total));
    const Rect place = counter.rect();
    host().particles.play({.file = "particles/particle_diamond_get.psi",
                           .imagePrefix = "gfx/particles/particle_star",
                           .position = place.center(),
                           .layer = "ContextBar",
                           .scale = 1,
                           .emissionScale = 1});
}

Rarity BookOfMonsters::counterRarity(const MonsterType& type, bool celestialBook)
{
    if (!celestialBook)
        return type.rarity;
    // Elder is tested first, so a species flagged both elder and adult counts in the Epic row.
    return type.elder ? Rarity::Epic : type.adult ? Rarity::Rare : Rarity::Common;
}

void BookOfMonsters::UpdateCounters(int offset)
{
    const MonsterType* type = host().monsters.type(spotlightMonster_);
    if (!type)
        return;
    const IslandKind kind = bookIslandKind();
    const bool seasonalBook = kind == IslandKind::Seasonal;
    // Outside a seasonal book, a seasonal species is counted in the seasonal counter whatever its
    // rarity. In a seasonal book it falls through to the rarity counters.
    if (type->seasonal && !seasonalBook) {
        showCounter(self()["SeasonalCount"], host().book.seasonalCount(std::nullopt), offset);
        return;
    }
    constexpr Name counters[] = {"CommonCount", "RareCount", "EpicCount"};
    const bool celestialBook = kind == IslandKind::Celestial;
    const Rarity rarity = counterRarity(*type, celestialBook);
    // The rarity's raw value is the index, so the names above must keep the order of the enum,
    // with Common, Rare and Epic at 0, 1 and 2.
    showCounter(self()[counters[raw(rarity)]], host().book.count(rarity, seasonalBook && !celestialBook), offset);
}

// --- The spotlight ---

void BookOfMonsters::hideButtonsForSpotlight()
{
    for (const Name button : {Name("BackButton"), Name("IslandSelectButton")}) {
        const Element element = self()[button];
        element["Overlay"].setVisible(false);
        element.run("setInvisible");
    }
}

bool BookOfMonsters::mayShowHatchPopup() const
{
    return true;
}

void BookOfMonsters::onTick(double seconds)
{
    const double step = limitStep(seconds);
    // A phase begins with the tick after the one that reached it.
    const Spotlight phase = spotlight_;
    if (spotlight_ == Spotlight::Waiting && self().getInt("SpotlightMonster") > 0)
        startSpotlight();
    tickSpotlight(step, phase);
}

void BookOfMonsters::startSpotlight()
{
    spotlight_ = Spotlight::Flying;
    hideButtonsForSpotlight();
    const Element cells = list();
    // A drag or pinch would make updateScrollSize() write cell offsets while the flight is moving
    // one of them.
    for (const Name component : {Name("Touch"), Name("Swiper"), Name("Zoomer")})
        cells[component].setEnabled(false);
    spotlightMonster_ = self().get<MonsterTypeId>("SpotlightMonster");
    spotlightCostume_ = self().get<CostumeId>("SpotlightCostume");
    // Has to follow the assignment of spotlightMonster_, from which UpdateCounters() finds the
    // counter.
    UpdateCounters(-1);

    MenuHelpers::ForEachElement(cells,
                                [&](Element cell) {
                                    forBothSprites(cell, [](Element sprite) { sprite.setEnabled(false); });
                                    const BOMEntry* entry = cell.script<BOMEntry>();
                                    if (!spotlightCell_ && entry && entry->MonsterID == spotlightMonster_)
                                        spotlightCell_ = cell;
                                },
                                {.entryName = entryName});

    if (!spotlightCell_) {
        // Nothing to fly: the spotlight goes on as from the flight's end.
        endFlight();
        return;
    }

    const Element cell = spotlightCell_;
    cell.as<BOMEntry>().pulsing = 0;
    const Program glow = loadShader(self(), Shader::Colorize);
    if (glow) {
        glow.setFloat("u_Factor", 1);
        // Other users leave the shared target colour as they need it.
        glow.setVector3("u_TargetColor", 1, 1, 1);
        forBothSprites(cell, [&](Element sprite) { sprite.attachProgram(glow); });
    }

    // The callbacks run long after this method has returned, so they capture the cell and the
    // program by value. Alpha drives both effects: at 1 the sprites are at 1.5 times their size
    // and fully coloured, at 0.5 they are at 1.25, and at 0 they are back to normal.
    spotlightFader.onUpdate = [cell, glow](double alpha, FadeTransition&) {
        forBothSprites(cell, [&](Element sprite) { sprite.setScale(1 + glowGrowth * alpha, 1 + glowGrowth * alpha); });
        glow.setFloat("u_Factor", alpha);
    };
    spotlightFader.onDoneHide = [cell](FadeTransition&) {
        forBothSprites(cell, [](Element sprite) { sprite.attachProgram(nullptr); });
        cell.run("Refresh");
    };
    // Starting at full alpha and then hiding makes the glow fade out during the flight. The
    // callbacks must be in place by now.
    spotlightFader.SetAlpha(1);
    spotlightFader.Hide();

    // The cells are placed from the list's middle, so the opener's screen point is measured from there too.
    const Point from = cells.rect().center();
    const Point start{self().getFloat("SpotlightStartX") - from.x, self().getFloat("SpotlightStartY") - from.y};
    // The cell's present offset is its place in the collage, so it has to be read before the cell
    // is moved to the start point.
    const Point end = cell.offset();
    flight::OnInit(cell,
                   {.duration = flightSeconds, .startX = start.x, .startY = start.y, .endX = end.x, .endY = end.y});
    flight_.onDoneShow = [this](Element) { endFlight(); };
    cell.setOffset(start);
    // Saved before it is overwritten; endFlight() puts it back.
    spotlightPriority_ = cell.priority();
    cell.setPriority(0);
    flight::Show(cell);
}

void BookOfMonsters::tickSpotlight(double step, Spotlight phase)
{
    if (spotlightCell_) {
        flight::OnTick(spotlightCell_, step, flight_);
        spotlightFader.Tick(step);
    }
    switch (phase) {
    case Spotlight::Resting:
        if (countDown(restLeft_, step)) {
            spotlight_ = Spotlight::Flashing;
            flashFader_.Show();
            self()["flash"].setVisible(true);
        }
        break;
    // The tick that completes the flash runs handOver(), which removes the book, so no work on the
    // popup should follow it here.
    case Spotlight::Flashing: flashFader_.Tick(step); break;
    case Spotlight::Waiting:
    case Spotlight::Flying:
    case Spotlight::Over: break;
    }
}

// Reached at the end of the flight, or straight from startSpotlight() when no cell shows the
// species; hence the test before the priority is restored. The counter now shows the true count.
void BookOfMonsters::endFlight()
{
    UpdateCounters(0);
    restLeft_ = restSeconds;
    spotlight_ = Spotlight::Resting;
    if (spotlightCell_)
        spotlightCell_.setPriority(spotlightPriority_);
    onFlightEnded();
}

void BookOfMonsters::handOver()
{
    if (spotlight_ == Spotlight::Over)
        return;
    spotlight_ = Spotlight::Over;
    const Host& game = host();
    loadShader(self(), Shader::Desaturate).setFloat("blackIntensity", 0);
    game.hud.show();
    // Read before remove(), since the variable lives on the element that is about to go.
    const bool evolve = self().getInt("isCrucibleEvolve") == 1;
    self().remove();

    if (evolve) {
        game.book.showEvolvePopup(spotlightMonster_, spotlightCostume_);
        game.contexts.switchTo(game.contexts.defaultContext());
        return;
    }
    const MonsterType* type = game.monsters.type(spotlightMonster_);
    const Island& island = game.islands.current();
    // The test looks at the island the player is on, not the one the book shows. An unknown
    // species, a dipster, a box monster or a titansoul gets no hatch popup, nor does any species
    // on an Underling or Celestial island; these cases go to the default context.
    const bool hatches = type && !type->dipster && !type->boxMonster && !type->titansoul &&
                         !island.is(IslandKind::Underling, IslandKind::Celestial) && mayShowHatchPopup();
    if (hatches) {
        game.book.showHatchPopup(spotlightMonster_, spotlightCostume_);
        game.contexts.switchTo(game.book.eggHoldingContext());
    } else {
        game.contexts.switchTo(game.contexts.defaultContext());
    }
}

// --- Closing ---

void BookOfMonsters::queuePop()
{
    const Host& game = host();
    const bool fromWorld = self().getInt("FromWorld") == 1;
    self().remove();
    if (game.worldMap.replacesCarousel() || fromWorld) {
        game.contexts.switchTo(game.contexts.defaultContext());
        return;
    }
    // Back to the island carousel, unless it is on top already.
    if (game.popups.topName() != carouselPopup) {
        game.contexts.switchTo("ISLAND_MAP");
        // The name is checked again because the context switch may itself have brought the
        // carousel up, and a push would then stack a second one.
        if (game.popups.topName() != carouselPopup)
            game.popups.push(carouselPopup);
    }
}

// queuePop() leaves this reset to the method here, while handOver() also does it itself before it
// removes the book.
void BookOfMonsters::onDestroy()
{
    // The program's default, on which its other users rely; the cells leave it greyer.
    findShader(host(), Shader::Desaturate).setFloat("blackIntensity", 0);
}

} // namespace menus
