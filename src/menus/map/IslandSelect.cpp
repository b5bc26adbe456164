/*
 * Builds a ring of island entries drawn in perspective and turns it by touch or by timed steps.
 * populate creates the entries and records their count and the front position on the list element;
 * CalculateIslandPositionScale derives each placement from that count. Each frame onTick lets
 * HandleDrag follow a drag or its snap and tickSpin play the step spins. Both move the entries
 * through UpdateIslands and then hand over the front through UpdateActiveIslandEntry. Apart from
 * the torch flag pulses, the changing state lives in named fields of the list element and its
 * parent.
 */
#include "menus/map/IslandSelect.h"

#include "menus/host/Islands.h"
#include "menus/host/Social.h"
#include "menus/host/Visits.h"
#include "menus/script/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace menus::map {

namespace {

constexpr double ringRadius = 175; // times the menu scale X
constexpr double ringShift = 60;   // upwards, times the menu scale X
constexpr double tiltDegrees = 72.5;
constexpr double perspectiveBase = 3;
// Negative, so the nearer an entry stands, the smaller its depth value: with the offset of -20,
// about -39.1 at the front and -0.9 at the back.
constexpr double depthScale = -8.75;
constexpr double depthOffset = -20;
// The factor 4 in tickSpin is one divided by this, so the two have to change together.
constexpr double spinStepSeconds = 0.25;
constexpr double snapSecondsPerStep = 0.25;
constexpr double frontAngle = 270; // of a touch straight below the ring's centre
constexpr double longestSpinFrame = 0.5;

constexpr double overlaySize = 0.2; // times the menu scale X and the entry's scale
constexpr double lockSize = 0.35;
constexpr Color dimmed{0.5, 0.5, 0.5};
constexpr Color lit{1, 1, 1};

// The spin states in the root's "TransitionState".
constexpr int towardNext = 1;
constexpr int towardPrevious = -1;
// Going backwards needs a finishing state of its own, because state 0 with time left finishes a
// step in the forward direction.
constexpr int finishingTowardPrevious = -2;

// The islands that have no book of monsters.
constexpr IslandId islandsWithoutBook[] = {9, 11, 20};

constexpr Name ownButtons[] = {"LeftButton", "RightButton", "MirrorButton", "GoButton", "HelpButton"};

bool hasNoBook(IslandId island)
{
    return std::ranges::find(islandsWithoutBook, island) != std::end(islandsWithoutBook);
}

} // namespace

IslandSelect::IslandSelect(Element self)
    : ElementScript(self), radius_(ringRadius * self.host().metrics.menuScaleX),
      ringShift_(ringShift * self.host().metrics.menuScaleX)
{}

void IslandSelect::describe(HandlerTable& handlers)
{
    handlers.add("onInit", &IslandSelect::initWith);
    handlers.add("init", &IslandSelect::initWith);
    handlers.add("populate", &IslandSelect::populateWith);
    handlers.add("islandTouched", &IslandSelect::islandTouched);
    handlers.add("islandDragged", &IslandSelect::islandDragged);
    handlers.add("islandReleased", &IslandSelect::islandReleased);
    handlers.add("EnableButtons", &IslandSelect::EnableButtons);
    handlers.add("UpdateActiveIslandEntry", &IslandSelect::UpdateActiveIslandEntry);
    handlers.add("CalculateAngle", &IslandSelect::CalculateAngle);
    handlers.add("CalculateIslandPositionScale", &IslandSelect::giveIslandPositionScale);
    handlers.add("UpdateIslands", &IslandSelect::UpdateIslands);
    handlers.add("HandleDrag", &IslandSelect::HandleDrag);
}

void IslandSelect::initWith(std::optional<IslandId> curIsland)
{
    if (curIsland) {
        init(*curIsland);
        return;
    }
    // Stands when neither source below gives an island; a visit whose friend island is 0 gives
    // none.
    IslandId first = host().islands.current().id;
    if (self().has("curIsland"))
        first = self().getInt("curIsland");
    else if (const VisitedIsland* visit = host().visits.current(); isFriendCarousel() && visit && visit->friendIsland)
        first = visit->friendIsland;
    init(first);
}

void IslandSelect::init(IslandId curIsland)
{
    const Element list = self();
    // Set up again, the ring that stands goes first: its count is about to be cleared.
    removeEntries();
    for (const Name name :
         {Name("DragIsland"), Name("entryCurrentX"), Name("entryCurrentY"), Name("DragStartIndex"),
          Name("SnapIslandToPosition"), Name("SnapTransitionTime"), Name("NumIslands"), Name("activeIndex")})
        list.setInt(name, 0);
    for (const Name name : {Name("StartAngle"), Name("CurrentAngle"), Name("DragOffset")})
        list.setFloat(name, 0);
    list.setInt("activeIsland", curIsland);
    pulses_.clear();
    list.run("populate", list.getString("entryTemplate"));
    popup()["GoButton"].run("updateText");
}

// Between neighbours: 10 islands give 36. An empty ring gives 0, which the callers test for before
// they divide.
double IslandSelect::stepDegrees() const
{
    const int count = islandCount();
    return count > 0 ? 360.0 / count : 0;
}

// --- Building the ring ---

void IslandSelect::populateWith(std::optional<std::string_view> entryTemplate)
{
    populate(entryTemplate ? *entryTemplate : self().getString("entryTemplate"));
}

void IslandSelect::removeEntries() const
{
    // Relies on the count still being that of the old ring, so this has to run before "NumIslands"
    // is written.
    for (int index = 0; index < islandCount(); ++index)
        if (const Element old = entry(index))
            old.remove();
}

void IslandSelect::populate(std::string_view entryTemplate)
{
    const Element list = self();
    removeEntries();
    // Each position's pulse is the new entry's, so a ring built again keeps its flags pulsing.
    pulses_.clear();

    const IslandId cur = list.getInt("activeIsland");
    const Island* current = host().islands.find(cur);
    const bool mirror = current && current->mirror;
    const std::vector<IslandId> order = host().islands.order(mirror);
    const Element mirrorButton = popup()["MirrorButton"];
    mirrorButton["Overlay"].setString("spriteName", mirror ? "button_mirror_out" : "button_mirror_in");
    mirrorButton["Text"].setText(mirror ? "CONTEXTBAR_UNMIRROR_LABEL" : "CONTEXTBAR_MIRROR_LABEL");

    // An island that is not in the order leaves position 0 at the front, while "activeIsland"
    // keeps the id asked for.
    int active = 0;
    for (std::size_t index = 0; index < order.size(); ++index)
        if (order[index] == cur)
            active = static_cast<int>(index);
    list.setInt("activeIndex", active);
    // The placement in the loop below reads its count from this field, so the field has to be
    // written before the first entry is placed.
    list.setInt("NumIslands", order.size());

    const bool friendCarousel = isFriendCarousel();
    for (int index = 0; index < static_cast<int>(order.size()); ++index) {
        const Element island = list.create(entryTemplate, {"islandEntry", index});
        island.setInt("IslandId", order[index]);
        island.setInt("IslandActive", order[index] == cur);
        const RingPlace place = CalculateIslandPositionScale(index, active, 0);
        island.setFloat("IslandScale", place.scale);
        island.place({.relativeTo = list,
                      .offset = {place.x, place.y - ringShift_},
                      .priority = place.depth / 3,
                      .anchors = {HAnchor::Center, VAnchor::Center}});
        island.init();
        island.postInit();
        if (!friendCarousel)
            continue;

        island.run(order[index] == cur ? "enable" : "disable");
        Pulser& pulse = pulses_.emplace_back(Pulser{.initialScale = 1, .scale = 1.2, .duration = 1.5});
        pulse.ease = ease::quadInOut;
        const Element flag = island["LightTorchFlag"];
        pulse.onUpdate = [flag](double scale) { flag.setScale(scale, scale); };
        pulse.activate();
    }
    if (!friendCarousel)
        popup()["BookButton"].run(hasNoBook(cur) ? "disable" : "enable");
}

// Lays the ring out flat, turns it, tilts it and then applies perspective. An entry ends at the
// angle 90 + step * (relativeIndex - index) + amount, and 90 is the front. With 10 islands,
// relativeIndex 2 and amount 36, position 3 gets 90 - 36 + 36 = 90 and stands at the front.
IslandSelect::RingPlace IslandSelect::CalculateIslandPositionScale(int index, int relativeIndex, double amount) const
{
    const int count = islandCount();
    if (count <= 0)
        return {};
    const double step = 360.0 / count;

    const double flat = radians(-360.0 * index / count);
    const double x = radius_ * std::cos(flat);
    const double y = radius_ * std::sin(flat);

    const double turn = radians(90 + step * relativeIndex + amount);
    const double turnedX = x * std::cos(turn) - y * std::sin(turn);
    const double turnedY = x * std::sin(turn) + y * std::cos(turn);

    const double tilt = radians(tiltDegrees);
    const double screenY = turnedY * std::cos(tilt);
    const double depth = turnedY * std::sin(tilt);
    const double perspective = (perspectiveBase + depth / radius_) / perspectiveBase;

    // The radius carries the menu scale; dividing it out keeps depth and scale independent of the
    // screen.
    const double depthValue = depth / metrics().menuScaleX / depthScale + depthOffset;
    // The front's depth value of -39.1 leaves 3.9 as the divisor and gives a scale of about 2.5;
    // the back's -0.9 leaves 42.1 and gives about 1.14.
    const double scale = perspectiveBase / (perspectiveBase + 40 + depthValue) * 2 + 1;
    return {.x = turnedX * perspective, .y = screenY * perspective, .depth = depthValue, .scale = scale};
}

void IslandSelect::giveIslandPositionScale(int index, int relativeIndex, double amount, const Handler& receiver) const
{
    const RingPlace place = CalculateIslandPositionScale(index, relativeIndex, amount);
    const Argument results[]{place.x, place.y, place.depth, place.scale};
    receiver(results);
}

void IslandSelect::UpdateIslands(int relativeIndex, double amount, double /*seconds*/) const
{
    const double unit = metrics().menuScaleX;
    const bool friendCarousel = isFriendCarousel();
    for (int index = 0; index < islandCount(); ++index) {
        const Element island = entry(index);
        const RingPlace place = CalculateIslandPositionScale(index, relativeIndex, amount);
        // The upward shift is the one that populate and CalculateAngle use; the three have to
        // agree, or touch angles no longer match the picture.
        island.setOffset({place.x, place.y - ringShift_});
        island.setPriority(place.depth / 2);
        island["Overlay"].setFloat("size", overlaySize * unit * place.scale);
        island["Lock"].setFloat("size", lockSize * unit * place.scale);
        if (friendCarousel) {
            island["TorchesUnlit"].setFloat("size", overlaySize * unit * place.scale);
            island["LightTorchFlag"].setFloat("size", overlaySize * unit * place.scale);
        }
    }
}

// --- Drag and snap ---

double IslandSelect::CalculateAngle(double x, double y) const
{
    const Metrics& screen = metrics();
    const double dx = x - screen.screenWidth / 2;
    const double dy = y - (screen.screenHeight / 2 - ringShift_);
    // The arctangent runs from -180 to 180, so adding 180 gives 0 to 360. Straight below, dx is 0
    // and dy positive, which gives 90 + 180 = 270. The jump between 360 and 0 lies straight to the
    // left of the centre.
    return std::atan2(dy, dx) * 180 / std::numbers::pi + 180;
}

void IslandSelect::islandTouched()
{
    const Element list = self();
    if (list.getInt("SnapIslandToPosition") != 0)
        return;
    const double angle = CalculateAngle(list.getFloat("entryCurrentX"), list.getFloat("entryCurrentY"));
    list.setFloat("StartAngle", angle);
    // Equal to the start angle, so the ring does not jump in a frame that comes before the first
    // drag report.
    list.setFloat("CurrentAngle", angle);
    list.setInt("DragStartIndex", list.getInt("activeIndex"));
    list.setInt("DragIsland", 1);
    EnableButtons(false);
}

void IslandSelect::islandDragged()
{
    const Element list = self();
    list.setFloat("CurrentAngle", CalculateAngle(list.getFloat("entryCurrentX"), list.getFloat("entryCurrentY")));
}

void IslandSelect::islandReleased()
{
    const Element list = self();
    // Measures where the front entry stands on screen, not where the finger is, since the snap has
    // to bring that entry into place.
    const Rect front = entry(list.getInt("activeIndex")).rect();
    const double offset = CalculateAngle(front.x + front.width / 2, front.y + front.height / 2) - frontAngle;
    list.setFloat("DragOffset", offset);
    const double step = stepDegrees();
    // A time of 0, from an empty ring or an entry already in place, still goes through the snap:
    // its next frame ends it and turns the buttons back on.
    list.setFloat("SnapTransitionTime", step > 0 ? std::abs(offset / step) * snapSecondsPerStep : 0);
    list.setInt("SnapIslandToPosition", 1);
    list.setInt("DragIsland", 0);
}

void IslandSelect::HandleDrag(double seconds)
{
    const Element list = self();
    const int count = islandCount();
    const int oldIndex = list.getInt("activeIndex");
    int reference = oldIndex;
    int newIndex = oldIndex;
    double amount = 0;

    if (list.getInt("SnapIslandToPosition") == 1) {
        // The snap turns by the offset times the seconds left, not by a share of the snap.
        const double left = std::max(list.getFloat("SnapTransitionTime") - seconds, 0.0);
        amount = list.getFloat("DragOffset") * left;
        list.setFloat("SnapTransitionTime", left);
        if (left == 0) {
            list.setInt("SnapIslandToPosition", 0);
            // Has to come before UpdateActiveIslandEntry below, which on the friend carousel
            // disables the go button again for an island that the friend lacks.
            EnableButtons(true);
        }
    } else {
        // Measured from the start of the drag and paired with the position held then. The active
        // position moves during the drag, so adding the whole angle to it would count steps twice.
        amount = list.getFloat("CurrentAngle") - list.getFloat("StartAngle");
        reference = list.getInt("DragStartIndex");
        const double step = stepDegrees();
        newIndex = reference + static_cast<int>(step > 0 ? std::round(amount / step) : 0);
        // One correction is enough, because two angles differ by at most 360, one round of the
        // ring. From position 8 of 10, a turn of 108 degrees gives 8 + 3 = 11, which wraps to 1.
        if (newIndex < 0)
            newIndex += count;
        else if (newIndex >= count)
            newIndex -= count;
    }

    UpdateIslands(reference, amount, seconds);
    refreshDetails();
    UpdateActiveIslandEntry(oldIndex, newIndex);
    popup()["GoButton"].run("updateText");
}

// --- The tick and the step spins ---

void IslandSelect::onTick(double seconds)
{
    const Element list = self();
    if (list.getInt("DragIsland") == 1 || list.getInt("SnapIslandToPosition") == 1)
        HandleDrag(seconds);
    tickSpin(seconds);

    for (std::size_t index = 0; index < pulses_.size() && static_cast<int>(index) < islandCount(); ++index) {
        Pulser& pulse = pulses_[index];
        if (!pulse.isActive())
            pulse.activate();
        pulse.tick(seconds);
    }
}

// A step first makes the neighbouring island the active one, then counts the time from 0.25 down
// to 0 while the ring catches up. While the state is 1 or -1 another step follows; 0 or -2 lets
// the current step run out and ends the spin.
void IslandSelect::tickSpin(double seconds)
{
    const Element root = popup();
    int state = root.getInt("TransitionState");
    const double time = root.getFloat("TransitionTime");
    // A frame longer than half a second is passed over with the time unchanged, so a stall does
    // not use up a step unseen.
    if (seconds > longestSpinFrame || (state == 0 && time <= 0))
        return;

    const Element list = self();
    const int count = islandCount();
    const double step = stepDegrees();
    double left = std::max(time - seconds, 0.0);
    const bool backwards = state == towardPrevious || state == finishingTowardPrevious;
    // With the reference one past the active position, an amount of -step puts the active island
    // at the front. At 0.25 seconds left the other term is a whole step, so a forward spin still
    // shows the previous position and a backward one the following position.
    const double amount = backwards ? -step + 4 * step * left : -step - 4 * step * left;
    UpdateIslands(list.getInt("activeIndex") + 1, amount, seconds);

    if (left == 0) {
        // Cleared before the tests below, so this same frame also ends the spin and keeps the
        // position.
        if (state == finishingTowardPrevious)
            state = 0;
        if (state == towardNext || state == towardPrevious)
            left = spinStepSeconds;
        if (state == 0) {
            EnableButtons(true);
            root.setInt("spinning", 0);
        }
        refreshDetails();

        const int oldIndex = list.getInt("activeIndex");
        int newIndex = oldIndex;
        if (state == towardPrevious)
            newIndex = oldIndex == 0 ? count - 1 : oldIndex - 1;
        else if (state == towardNext)
            newIndex = oldIndex == count - 1 ? 0 : oldIndex + 1;
        UpdateActiveIslandEntry(oldIndex, newIndex);
        root["GoButton"].run("updateText");
    }
    root.setFloat("TransitionTime", left);
    root.setInt("TransitionState", state);
}

// --- The front island and the buttons ---

void IslandSelect::UpdateActiveIslandEntry(int oldIndex, int newIndex) const
{
    // Dimmed first: when both positions are the same, as in a snap, the colour set further down
    // has to win.
    if (const Element old = entry(oldIndex))
        old["Overlay"].setColor(dimmed);
    // An empty ring has no front island.
    const Element island = entry(newIndex);
    if (!island)
        return;
    const IslandId id = island.getInt("IslandId");
    if (isFriendCarousel()) {
        const bool owned = host().social.friendIsland(id) != nullptr;
        island.run(owned ? "enable" : "disable");
        island["Lock"].setVisible(!owned);
        if (!owned)
            popup()["GoButton"].run("disable");
    } else {
        const Islands& islands = host().islands;
        const Island* record = islands.find(id);
        const bool open = (record && record->owned) || (islands.hasPreviousIslands(id) && islands.canUnlock(id));
        island["Overlay"].setColor(open ? lit : dimmed);
    }

    // Reached only with an entry at the new position, so a failed change leaves the earlier pair
    // standing.
    self().setInt("activeIndex", newIndex);
    self().setInt("activeIsland", id);
}

void IslandSelect::EnableButtons(bool enable) const
{
    const Name script = enable ? "enable" : "disable";
    const Element root = popup();
    for (const Name button : ownButtons)
        root[button].run(script);
    if (isFriendCarousel())
        return;
    root["BackButton"].run(script);
    // The book button depends on the front island, so it cannot simply be enabled with the others.
    if (enable)
        updateBookButton();
    else
        root["BookButton"].run("disable");
}

void IslandSelect::updateBookButton() const
{
    popup()["BookButton"].run(hasNoBook(self().getInt("activeIsland")) ? "disable" : "enable");
}

void IslandSelect::refreshDetails() const
{
    const Element root = popup();
    if (!isFriendCarousel())
        root["SaleDetails"].run("populate");
    root["IslandDetails"].run("populate");
    root["IslandTitle"].run("populate");
}

} // namespace menus::map
