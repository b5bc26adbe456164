#pragma once

#include "menus/host/Islands.h"

namespace menus {

// What the player has reported of a visited island already.
struct Reported {
    bool displayName = false;
    bool tribeName = false;
    bool songName = false;
    bool content = false;
};

// Another player's island, or a tribe's, while the player is on it.
struct VisitedIsland {
    IslandKind kind = IslandKind::Ordinary;
    IslandId friendIsland = 0;     // which of a friend's islands it is; 0 when the visit is not to a friend
    TribeId tribe = TribeId::None; // of a tribal island
    int rank = 0;                  // from 1, in the ranking that led here
    bool rated = false;
    bool displayNameReportable = true;
    Reported reported;
};

enum class RankStep { Previous, Next };

// Visits to other players' islands. Screens::showIslandWorld ends one.
class Visits : public Service {
public:
    // Null at home.
    virtual const VisitedIsland* current() const = 0;

    virtual void visitRandom() = 0;
    virtual void visitRanked(RankStep) = 0;
    virtual void visitTopTribe(RankStep) = 0;
    // From the map, to one of the visited friend's islands.
    virtual void visitFriendIsland(IslandId) = 0;
    // Back to the list of top islands that the player came from.
    virtual void returnToTopIslands() = 0;

    virtual void rate(bool like) = 0;
    virtual void joinTribe() = 0;
};

// What the host's report popup asks of the module "ReportMenu": whether to offer the report reason of that index. The
// indices count from 1; any other answers false.
class ReportReasons {
public:
    virtual ~ReportReasons() = default;

    virtual bool ShowButton(int index) const = 0;
};

} // namespace menus
