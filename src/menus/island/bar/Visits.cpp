// The bars of another player's island, or a tribe's, while the player visits it: rating, reporting, joining, and the
// way to the next island.

#include "menus/host/Visits.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Social.h"
#include "menus/island/ReportMenu.h"
#include "menus/island/bar/Topics.h"
#include "menus/script/Runtime.h"

namespace menus::bar {

namespace {

// A report needs a reason that the player has not given yet.
void applyReportRule(ContextBar& bar)
{
    // A reason menu that did not load counts the same as one without reasons: the report button
    // goes in both cases. Each bar set-up in this file runs this rule, so a bar added here needs
    // the call as well.
    const std::shared_ptr<ReportMenu> reasons = bar.self().runtime().load<ReportMenu>();
    if (!reasons || !reasons->offersAnyReason())
        bar["btn_report"].removeShifting();
}

// False when the host has no visited island, so the rating buttons then stay up.
bool isRated(const ContextBar& bar)
{
    const VisitedIsland* island = bar.host().visits.current();
    return island && island->rated;
}

void friend_context_oninit(ContextBar& bar)
{
    applyReportRule(bar);
    if (isRated(bar))
        bar.hide({"btn_dislike", "btn_like"});
}

void random_default_oninit(ContextBar& bar)
{
    applyReportRule(bar);
    if (isRated(bar))
        bar.hide({"btn_like", "btn_dislike"});
}

// The rating buttons stand before the others, so they go first; the first island of the ranking has none before it.
void ranked_default_oninit(ContextBar& bar)
{
    if (isRated(bar))
        bar.hide({"btn_like", "btn_dislike"});
    applyReportRule(bar);
    // Rank 1 loses the button, while rank 2 or a missing island keeps it. The null test must stay
    // before the rank is read.
    if (const VisitedIsland* island = bar.host().visits.current(); island && island->rank == 1)
        bar["btn_previous"].removeShifting();
}

void top_tribe_visit_oninit(ContextBar& bar)
{
    applyReportRule(bar);
}

// The first case that fits decides: an owned tribal island, then a pending request, then neither.
// A request is thus not looked at once the tribal island is owned, and an island that the host
// does not find counts as not owned.
void tribal_visit_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    const Island* tribalIsland = host.islands.find(tribalIslandId);
    const TribeId requested = host.social.tribe().requested;
    const VisitedIsland* visited = host.visits.current();

    if (tribalIsland && tribalIsland->owned) {
        bar["btn_join"].lock("showWaitingOnTribalRequestPopup");
    } else if (requested != TribeId::None) {
        // With a request pending for tribe 7, a visit to tribe 7 says that it was already
        // requested, while a visit to tribe 9 says that another request is waiting. No visited
        // island gives the second answer too.
        const bool isThisTribe = visited && visited->tribe == requested;
        bar["btn_join"].lock(isThisTribe ? "showAlreadyRequestedPopup" : "showWaitingOnTribalRequestPopup");
    } else if (!visited || visited->friendIsland == 0) {
        bar["btn_friendmap"].hide();
    }
    // Stands outside the cases above, so the report button follows its rule whatever became of the
    // join button.
    applyReportRule(bar);
}

// --- Actions ---

void visit_another(ContextBar& bar)
{
    bar.host().visits.visitRandom();
}

void visit_next_ranked(ContextBar& bar)
{
    bar.host().visits.visitRanked(RankStep::Next);
}

void visit_previous_ranked(ContextBar& bar)
{
    // Does not test for the start of the ranking itself; ranked_default_oninit takes the button
    // away at rank 1.
    bar.host().visits.visitRanked(RankStep::Previous);
}

void visit_next_toptribe(ContextBar& bar)
{
    bar.host().visits.visitTopTribe(RankStep::Next);
}

void visit_previous_toptribe(ContextBar& bar)
{
    bar.host().visits.visitTopTribe(RankStep::Previous);
}

void join_tribe(ContextBar& bar)
{
    bar.host().visits.joinTribe();
}

// Both buttons go at once, without waiting for the island's rated flag to change. When the bar is
// next set up, isRated decides instead.
void rate(ContextBar& bar, bool like)
{
    bar.host().visits.rate(like);
    bar.hide({"btn_like", "btn_dislike"});
}

void like_island(ContextBar& bar)
{
    rate(bar, true);
}

void dislike_island(ContextBar& bar)
{
    rate(bar, false);
}

void report_user(ContextBar& bar)
{
    // Nothing is sent to the host from here; the bar just changes its context. Whether there are
    // reasons to offer was settled at set-up by applyReportRule.
    bar.switchTo("REPORT_USER");
}

void showAlreadyInTribePopup(ContextBar& bar)
{
    bar.host().dialogs.notify("ALREADY_IN_TRIBE_NOTIFICATION");
}

void showWaitingOnTribalRequestPopup(ContextBar& bar)
{
    bar.host().dialogs.notify("WAITING_ON_PREV_REQUEST");
}

void showAlreadyRequestedPopup(ContextBar& bar)
{
    bar.host().dialogs.notify("ALREADY_REQUESTED_TO_JOIN_NOTIFICATION");
}

} // namespace

// The handlers are local to this file, so this table is how the rest of the program reaches them.
// The names passed to lock in tribal_visit_oninit are entries here too, so a rename must change
// both places.
void addVisits(HandlerTable& handlers)
{
    handlers.add("friend_context_oninit", friend_context_oninit);
    handlers.add("random_default_oninit", random_default_oninit);
    handlers.add("ranked_default_oninit", ranked_default_oninit);
    handlers.add("top_tribe_visit_oninit", top_tribe_visit_oninit);
    handlers.add("tribal_visit_oninit", tribal_visit_oninit);

    handlers.add("visit_another", visit_another);
    handlers.add("visit_next_ranked", visit_next_ranked);
    handlers.add("visit_previous_ranked", visit_previous_ranked);
    handlers.add("visit_next_toptribe", visit_next_toptribe);
    handlers.add("visit_previous_toptribe", visit_previous_toptribe);
    handlers.add("join_tribe", join_tribe);
    handlers.add("like_island", like_island);
    handlers.add("dislike_island", dislike_island);
    handlers.add("report_user", report_user);
    handlers.add("showAlreadyInTribePopup", showAlreadyInTribePopup);
    handlers.add("showWaitingOnTribalRequestPopup", showWaitingOnTribalRequestPopup);
    handlers.add("showAlreadyRequestedPopup", showAlreadyRequestedPopup);
}

} // namespace menus::bar
