/*
 * Drives a popup that lists the values of one setting and applies the chosen one as it closes. A
 * derived picker supplies the rows, their labels and states, and the storing and applying of the
 * choice; the list, swiper and marker are run from here. Populating marks the current row and
 * scrolls to it, selecting another row only records it through choose, and Hide hands it to
 * applyChoice. The list's "scrollOffset" is the shared value: it is written first, and a swiper
 * handler then passes it on.
 */
#include "menus/toolkit/SettingsPicker.h"

#include "menus/host/Audio.h"
#include "menus/host/Text.h"
#include "menus/script/Easing.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollTrack.h"

#include <utility>

namespace menus {

namespace {

constexpr double rowSpacing = 5; // times the menu's vertical scale
constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";

} // namespace

void SettingsPicker::describe(HandlerTable& handlers)
{
    handlers.add("Show", &SettingsPicker::Show);
    handlers.add("Hide", &SettingsPicker::Hide);
    handlers.add("ContentInit", &SettingsPicker::ContentInit);
    handlers.add("ListOnInit", &SettingsPicker::ListOnInit);
    handlers.add("ListPopulate", &SettingsPicker::ListPopulate);
    handlers.add("ListSelectNewEntry", &SettingsPicker::ListSelectNewEntry);
    handlers.add("ListOnTick", &SettingsPicker::ListOnTick);
    handlers.add("SwiperOnInit", &SettingsPicker::SwiperOnInit);
    handlers.add("SwiperOnTick", &SettingsPicker::SwiperOnTick);
    handlers.add("SwiperRefresh", &SettingsPicker::SwiperRefresh);
    handlers.add("SwiperSetScrollOffset", &SettingsPicker::SwiperSetScrollOffset);
    handlers.add("SwiperSetScrollOffsetToMarker", &SettingsPicker::SwiperSetScrollOffsetToMarker);
    handlers.add("ScrollMarkerOnInit", &SettingsPicker::ScrollMarkerOnInit);
    handlers.add("ScrollMarkerOnTouchDrag", &SettingsPicker::ScrollMarkerOnTouchDrag);
}

void SettingsPicker::onInit()
{
    // The handlers have to be in place before the list is initialised below, as that runs
    // ListOnInit, and before ContentInit, which runs "populate".
    handle(list(), "onInit", &SettingsPicker::ListOnInit);
    handle(list(), "populate", &SettingsPicker::ListPopulate);
    handle(list(), "onTick", &SettingsPicker::ListOnTick);
    handle(swiper(), "onInit", &SettingsPicker::SwiperOnInit);
    handle(swiper(), "onTick", &SettingsPicker::SwiperOnTick);
    handle(swiper(), "refresh", &SettingsPicker::SwiperRefresh);
    handle(swiper(), "setScrollOffset", &SettingsPicker::SwiperSetScrollOffset);
    handle(swiper(), "setSwiperScrollOffset", &SettingsPicker::SwiperSetScrollOffset);
    handle(swiper(), "setScrollOffsetToMarker", &SettingsPicker::SwiperSetScrollOffsetToMarker);
    handle(marker(), "onInit", &SettingsPicker::ScrollMarkerOnInit);
    handle(marker()["Touch"], "onTouchDrag", &SettingsPicker::ScrollMarkerOnTouchDrag);

    // Ahead of its turn, which would empty it again.
    list().init();
    ContentInit();
}

void SettingsPicker::Show()
{
    // Arms the next Hide to apply the choice.
    applied_ = false;
    panel().run("Show");
    self()["Fade"].run("show");
    host().audio.playSound(slideSound);
    // Written before the handler runs, because SwiperSetScrollOffset reads it from the list. The
    // picker thus opens at the top.
    list().setFloat("scrollOffset", 0);
    swiper().run("setScrollOffset");
}

void SettingsPicker::Hide()
{
    // The exchange sets the flag as it tests it, so a second Hide without a Show between them
    // plays the closing again but applies nothing.
    if (!std::exchange(applied_, true))
        applyChoice();
    panel().run("Hide");
    self()["Fade"].run("hide");
    host().audio.playSound(slideSound);
}

void SettingsPicker::ContentInit()
{
    // Drops a choice that was made but not applied, so that the panel agrees with the freshly
    // built rows.
    resetChoice();
    list().run("populate");
}

void SettingsPicker::ListOnInit()
{
    list().set({{"NewSelectedEntry", ""}, {"CurrentSelectedEntry", ""}});
    // ListInit takes a given spacing unscaled, so the scale is applied here: at a vertical scale
    // of 2 the rows stand 10 apart. The padding keeps its default, which follows the HUD scale
    // instead.
    ScrollingListHelper::ListInit(
        list(), {.direction = SwipeDirection::Vertical, .spacing = rowSpacing * metrics().menuScaleY});
}

void SettingsPicker::ListPopulate()
{
    ScrollingListHelper::ListClear(list());
    ScrollingListHelper::ListPopulate(list(), rowCount(),
                                      [this](int index, const std::string& name) { return buildRow(index, name); });
    // Comes last, since it needs each row's "listOffset" and the final "totalSize".
    bringChosenRowIntoView();
}

Element SettingsPicker::buildRow(int index, const std::string& name)
{
    const Element row = createRow(index, name);
    row.setString("List", "SMP_LIST");
    // The variables from createRow and "List" are written before this, so the row's initialisation
    // can read them. The label and the state handler come after it.
    row.init();
    row["Text"].setString("font", host().text.textFont());
    row["Text"].setText(labelOf(row));

    switch (stateOf(row)) {
    case RowState::Current:
        row.run("Select");
        // Both names are set to the same row, so ListSelectNewEntry sees no change until another
        // row is asked for.
        list().set({{"NewSelectedEntry", name}, {"CurrentSelectedEntry", name}});
        break;
    case RowState::Available: row.run("Unselect"); break;
    case RowState::Disabled: row.run("Disable"); break;
    }
    return row;
}

// A row in the first half leaves the list at its top; a later one goes to the top of the view, as far as the end
// allows.
void SettingsPicker::bringChosenRowIntoView()
{
    const Element rows = list();
    const Element chosen = rows.child(rows.getString("CurrentSelectedEntry"));
    if (!chosen)
        return;

    const double scrollSize = ScrollingListHelper::overflow(rows);
    const double place = chosen.getFloat("listOffset");
    // With rows over 600 and a scroll size of 400, a row at 250 lies before the middle at 300 and
    // gives 0, while one at 350 gives -350. A row at 450 is held at -400, where the list ends.
    const bool scrolls = scrollSize > 0 && place >= rows.getFloat("totalSize") / 2;
    rows.setFloat("scrollOffset", scrolls ? clampTo(-place, -scrollSize, 0) : 0);
    swiper().run("setSwiperScrollOffset");
}

void SettingsPicker::ListSelectNewEntry()
{
    // "NewSelectedEntry" must name the wanted row before this runs. A missing, unchanged or
    // disabled row leaves the selection and the choice as they were.
    const Element rows = list();
    const std::string newName = rows.getString("NewSelectedEntry");
    const std::string currentName = rows.getString("CurrentSelectedEntry");
    host().log("newSelectedEntryId", newName);
    host().log("currentEntryId", currentName);

    const Element row = rows.child(newName);
    // The test for a missing row stands first, so stateOf is asked only about a row that exists.
    if (!row || newName == currentName || stateOf(row) == RowState::Disabled)
        return;

    rows.child(currentName).run("Unselect");
    // Only stores the choice on the panel; the setting itself changes in Hide.
    choose(row);
    rows.setString("CurrentSelectedEntry", newName);
    row.run("Select");
}

void SettingsPicker::ListOnTick(double seconds)
{
    ScrollingListHelper::ListTick(list(), seconds);
    // Follows the move, so the rows are clipped by where they stand in this frame.
    MenuHelpers::clipEntries(list());
}

void SettingsPicker::SwiperSetScrollOffset()
{
    // Passes the offset from the list to the swiper, the reverse of the usual tick, for code that
    // sets the list's position itself.
    Swiper(swiper()).setScrollOffset(list().getFloat("scrollOffset"));
}

void SettingsPicker::ScrollMarkerOnInit()
{
    ScrollTrack::initMarker(marker());
}

} // namespace menus
