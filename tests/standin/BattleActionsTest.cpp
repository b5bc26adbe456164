#include "standin/cli/Session.h"
#include "support/ScreenTest.h"

#include <sstream>

namespace {

// A campaign battle's end, as a host records it before its result popup opens: a win is the next battle won, the win
// of the last battle completes the campaign, and a loss changes nothing. A versus season has no battles to count.
TEST(BattleActions, ACampaignResultCountsAWinUpToTheCampaignsEnd)
{
    std::ostringstream output;
    Session session(sharedLayouts(), {}, output);
    session.execute("world battle");
    const World& world = session.host().world;
    const auto progress = [&world](int campaign) { return world.campaignProgress.at(campaign); };
    ASSERT_EQ(progress(2), 1); // of the campaign's three battles

    const struct {
        std::string_view result;
        int progress;
        bool completed;
    } steps[] = {
        {"2 0", 1, false},
        {"2 1", 2, false},
        {"2 1", 3, true},
        {"2 1", 3, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.result);
        session.execute("host campaign-result " + std::string(step.result));
        EXPECT_EQ(progress(2), step.progress);
        EXPECT_EQ(world.completedCampaigns.contains(2), step.completed);
    }

    session.execute("host campaign-result 5 1");
    EXPECT_FALSE(world.completedCampaigns.contains(5));
    EXPECT_FALSE(world.campaignProgress.contains(5));
}

} // namespace
