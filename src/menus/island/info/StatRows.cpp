// The stats tab: a stack of rows for a monster or a castle, and a time row for a busy structure.

#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/host/Metrics.h"
#include "menus/host/Processes.h"
#include "menus/island/info/Contents.h"

namespace menus::info {

namespace {

// Goes to a row that has none above it; buildRow places the later rows without naming a priority.
constexpr double firstRowPriority = -2;
constexpr double firstCastleRowPriority = -1;
constexpr double timeRowPriority = -3;

// Without a time row the text has the room that the cover kept for it. Both are times window scale Y.
constexpr double idleCoverHeight = 4;
constexpr double idleFadeGrowth = 46;

// Ties a handler's name on the panel to the process whose time left decides the outcome and to the
// template of the row it may build.
struct TimeRow {
    Name handler;
    Process process;
    std::string_view templateName;
};

constexpr TimeRow timeRows[] = {
    {.handler = "populateBakeryStats", .process = Process::Baking, .templateName = "template_bakerytime"},
    {.handler = "populateFuzerStats", .process = Process::Fuzing, .templateName = "template_fuzertime"},
    {.handler = "populateBreedingStats", .process = Process::Breeding, .templateName = "template_breedingtime"},
    {.handler = "populateNurseryStats", .process = Process::Hatching, .templateName = "template_nurserytime"},
};

// Building, reusing and showing rows all find them by this name, so the numbers must run from 1
// without a gap.
Name rowName(int number)
{
    return {"statEntry", number};
}

void start(Element row, const Placement& placement)
{
    row.place(placement);
    row.init();
    row.setPositionBroadcast();
}

// The first row hangs from the list's top, and every other one below the row above it.
Element buildRow(Element list, std::string_view templateName, int number, Element above, double firstPriority)
{
    const Element row = list.create(templateName, rowName(number));
    // An empty `above` marks the first row. The caller passes the returned row back in as the next
    // `above`, which makes the chain.
    if (above)
        start(row, {.relativeTo = above, .anchors = anchor::top, .targetAnchors = anchor::bottom});
    else
        start(row, {.priority = firstPriority, .anchors = anchor::top});
    return row;
}

// The number decides which row is meant, not the template. A first run with three names builds
// rows 1 to 3; a second run with four has those three repopulate, whatever their new template
// names say, and hangs a fourth below row 3.
void populateStatsArr(Element list, Arguments templateNames)
{
    int count = 0;
    Element above;
    for (const Argument& templateName : templateNames) {
        if (const Element row = list.child(rowName(++count))) {
            row.run("repopulate");
            above = row;
        } else {
            above = buildRow(list, templateName.asTextView(), count, above, firstRowPriority);
        }
    }
    // runOnRows counts up to this number, so it has to follow the rows of the latest run.
    list.setInt("NumStats", count);
}

// Builds its rows without looking for existing ones, unlike populateStatsArr: four of them, or
// five on an island with `etherealAtelier`.
void populateCastleStats(Element list)
{
    int count = 0;
    Element above;
    // Captures by reference, so that each call numbers its row one higher and hangs it below the
    // one just added.
    const auto add = [&](std::string_view templateName) {
        above = buildRow(list, templateName, ++count, above, firstCastleRowPriority);
    };
    add("template_stat_bedsused");
    add("template_stat_maxbeds");
    add("template_stat_islandlikes");
    add("template_stat_islandrank");
    if (list.host().islands.current().etherealAtelier)
        add("template_stat_critters");
    list.setInt("NumStats", count);
}

// The row goes into "InfoFrame" under a name outside the "statEntry" numbering, so showStats and
// hideStats leave it alone.
void buildTimeRow(Element panel, std::string_view templateName)
{
    start(panel["InfoFrame"].create(templateName, "leftStat"),
          {.priority = timeRowPriority, .anchors = anchor::topLeft});
}

void populateTimeRow(Element panel, const TimeRow& row)
{
    if (panel.host().processes.secondsLeft(row.process) > 0) {
        buildTimeRow(panel, row.templateName);
        return;
    }

    // The cover's height is set outright, while the fade grows from the height it has at that
    // moment. With a window scale of 2 the cover becomes 8 high and the fade gains 92.
    const double scale = panel.host().metrics.windowScaleY;
    panel["BlackCover"]["Sprite"].setFloat("height", idleCoverHeight * scale);
    const Element fade = panel["FadeSprite"]["Sprite"];
    fade.setFloat("height", fade.getFloat("height") + idleFadeGrowth * scale);
}

void runOnRows(Element list, Name handler)
{
    const int count = list.getInt("NumStats");
    for (int number = 1; number <= count; ++number)
        list.child(rowName(number)).run(handler);
}

} // namespace

void setUpStats(Element panel)
{
    const Element list = panel["StatsList"];
    list.setHandler("populateStatsArr", [list](Arguments templateNames) { populateStatsArr(list, templateNames); });
    list.setHandler("populateCastleStats", [list] { populateCastleStats(list); });
    list.setHandler("showStats", [panel] { showStats(panel); });
    list.setHandler("hideStats", [panel] { hideStats(panel); });
    list.setHandler("gotMsgMonsterUpdated", [list] { list.run("populateMonsterStats"); });

    panel.setHandler("populateTitansoulStats", [list] {
        list.run("populateStatsArr", "template_stat_species", "template_stat_class", "template_stat_beds");
    });
    // Builds the row unconditionally: no process is asked for its time left.
    panel.setHandler("populateMineStats", [panel] { buildTimeRow(panel, "template_minetime"); });
    // The handlers keep a reference to the table's entry. That holds because `timeRows` has static
    // storage; a local table would be gone by the time they run.
    for (const TimeRow& row : timeRows)
        panel.setHandler(row.handler, [panel, &row] { populateTimeRow(panel, row); });
}

void showStats(Element panel)
{
    runOnRows(panel["StatsList"], "setVisible");
}

void hideStats(Element panel)
{
    runOnRows(panel["StatsList"], "setInvisible");
}

} // namespace menus::info
