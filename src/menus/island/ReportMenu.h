#pragma once

#include "menus/host/Visits.h"
#include "menus/script/Module.h"

#include <string_view>

namespace menus {

class Runtime;

// Which reasons a report of the visited island may give: what the player has not reported of it yet. The visit bars
// drop their report button when there is none; the host's report popup loads the module by name and asks ShowButton.
// Every answer is worked out at the moment of the call.
class ReportMenu final : public Module, public ReportReasons {
public:
    static constexpr std::string_view moduleName = "ReportMenu";

    explicit ReportMenu(Runtime& runtime) : runtime_(&runtime) {}

    bool ShowUserName() const;
    bool ShowTribeName() const;
    bool ShowSongName() const;
    bool ShowIslandDesign() const;

    bool ShowButton(int index) const override;
    bool offersAnyReason() const;

private:
    const VisitedIsland* visited() const;

    Runtime* runtime_;
};

} // namespace menus
