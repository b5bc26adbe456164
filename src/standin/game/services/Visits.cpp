/*
 * Takes the player to other islands and back, and notes the rating and tribe request of a visit in
 * the shared world. A trip makes its request at once but changes the screen only on the next
 * frame. Ranked trips count from the island visited at the time of the call.
 */
#include "standin/game/ScreenSwitch.h"
#include "standin/game/Services.h"

#include <algorithm>

namespace standin {

namespace {

class VisitService final : public Serves<Visits> {
public:
    using Serves::Serves;

    const VisitedIsland* current() const override { return world.visit ? &*world.visit : nullptr; }

    void visitRandom() override
    {
        request("visitRandom");
        travel({}, "RANDOM_DEFAULT");
    }

    void visitRanked(RankStep step) override
    {
        request("visitRanked", nameOf(step));
        travel({.rank = rankAfter(step)}, "RANKED_DEFAULT");
    }

    void visitTopTribe(RankStep step) override
    {
        request("visitTopTribe", nameOf(step));
        travel({.kind = IslandKind::Tribal, .rank = rankAfter(step)}, "TOP_TRIBE_VISIT");
    }

    void visitFriendIsland(IslandId island) override
    {
        request("visitFriendIsland", island);
        travel(VisitedIsland{.friendIsland = island}, "FRIEND_DEFAULT");
    }

    void returnToTopIslands() override
    {
        request("returnToTopIslands");
        backend.nextFrame([this] { engine.contexts.switchNow("TOP_ISLANDS_INCONTEXT"); });
    }

    void rate(bool like) override
    {
        request("rate", like ? "like" : "dislike");
        if (world.visit)
            world.visit->rated = true;
    }

    void joinTribe() override
    {
        request("joinTribe");
        // Without a visit there is no tribe to name, so an earlier request stays as it was.
        if (world.visit)
            world.tribe.requested = world.visit->tribe;
    }

private:
    static std::string_view nameOf(RankStep step) { return step == RankStep::Next ? "next" : "previous"; }

    int rankAfter(RankStep step) const
    {
        // From rank 5 the steps give 6 and 4. Rank 1 is the floor, so without a visit, counted as
        // 0, both steps give 1.
        return std::max(1, (world.visit ? world.visit->rank : 0) + (step == RankStep::Next ? 1 : -1));
    }

    void travel(const VisitedIsland& island, std::string_view context)
    {
        // The island is copied, since the caller's temporary is gone by the next frame. The
        // context stays a view, so pass only text that lasts, such as a literal.
        backend.nextFrame([this, island, context] { enterVisit(backend, island, context); });
    }
};

} // namespace

Visits& serveVisits(Backend& backend)
{
    return backend.add<VisitService>();
}

} // namespace standin
