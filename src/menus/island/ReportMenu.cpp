/*
 * Works out which report reasons still apply to the visited island; each rule fetches the current
 * visit again and answers false when there is none. The user name and tribe name rules exclude
 * each other by island kind, while the design rule holds for every kind.
 */
#include "menus/island/ReportMenu.h"

#include "menus/host/Host.h"
#include "menus/script/Runtime.h"

namespace menus {

const VisitedIsland* ReportMenu::visited() const
{
    return runtime_->host().visits.current();
}

bool ReportMenu::ShowUserName() const
{
    const VisitedIsland* island = visited();
    return island && island->kind != IslandKind::Tribal && island->displayNameReportable &&
           !island->reported.displayName;
}

bool ReportMenu::ShowTribeName() const
{
    const VisitedIsland* island = visited();
    return island && island->kind == IslandKind::Tribal && !island->reported.tribeName;
}

bool ReportMenu::ShowSongName() const
{
    const VisitedIsland* island = visited();
    return island && island->kind == IslandKind::Composer && !island->reported.songName;
}

bool ReportMenu::ShowIslandDesign() const
{
    const VisitedIsland* island = visited();
    return island && !island->reported.content;
}

bool ReportMenu::ShowButton(int index) const
{
    // In the order of the host's report popup.
    constexpr bool (ReportMenu::*rules[])() const = {&ReportMenu::ShowUserName, &ReportMenu::ShowTribeName,
                                                     &ReportMenu::ShowSongName, &ReportMenu::ShowIslandDesign};
    constexpr int count = std::size(rules);
    // Indices start at 1: 1 asks ShowUserName, 4 asks ShowIslandDesign, and 0 or 5 gives false.
    // The range is tested first, so rules is never read out of bounds.
    return index >= 1 && index <= count && (this->*rules[index - 1])();
}

bool ReportMenu::offersAnyReason() const
{
    return ShowUserName() || ShowTribeName() || ShowSongName() || ShowIslandDesign();
}

} // namespace menus
