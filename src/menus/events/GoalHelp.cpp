/*
 * Lets a goal row ask whether its quest offers help, and run that help. Both calls build a context
 * through makeContext and pass it to the quest's own handlers.
 */
#include "menus/events/GoalHelp.h"

#include "menus/events/Goals.h"
#include "menus/host/Player.h"

namespace menus {

std::optional<QuestHelpContext> GoalHelp::makeContext(const Quest& quest, Element goals)
{
    Goals* popup = goals.script<Goals>();
    if (!popup)
        return std::nullopt;
    return QuestHelpContext{.goals = *popup, .quest = quest, .host = goals.host()};
}

bool GoalHelp::canHelp(const Quest& quest, Element goals)
{
    // The empty popup is tested first, because goals.host() needs an element.
    if (!goals || goals.host().player.tutorial().disablesExtraFeatures || quest.complete)
        return false;
    if (!quest.handlers || !quest.handlers->canHelp)
        return false;
    const std::optional<QuestHelpContext> context = makeContext(quest, goals);
    // A handler that gives no answer counts as a no.
    return context && quest.handlers->canHelp(*quest.handlers, *context).value_or(false);
}

// Checks neither tutorial nor completion; those tests are canHelp's alone.
void GoalHelp::getHelp(const Quest& quest, Element goals)
{
    if (!quest.handlers || !quest.handlers->getHelp)
        return;
    if (const std::optional<QuestHelpContext> context = makeContext(quest, goals))
        quest.handlers->getHelp(*quest.handlers, *context);
}

} // namespace menus
