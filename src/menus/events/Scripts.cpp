/*
 * Binds script names to the C++ classes that implement them, for the goal popups, the flip cards,
 * the login calendar and the buff popup. It only fills the registry it is given and keeps no state
 * of its own.
 */
#include "menus/events/Scripts.h"

#include "menus/events/BuffCollect.h"
#include "menus/events/DailyCumulativeLogin/DCL.h"
#include "menus/events/DailyCumulativeLogin/DCLAlert.h"
#include "menus/events/DailyCumulativeLogin/DCLRewardEvo.h"
#include "menus/events/FlipCardBase.h"
#include "menus/events/FlipCardEntry.h"
#include "menus/events/FlipRetryMenu.h"
#include "menus/events/GoalEntries.h"
#include "menus/events/GoalEntry.h"
#include "menus/events/GoalHelp.h"
#include "menus/events/Goals.h"
#include "menus/events/TribalGoals.h"
#include "menus/script/Registry.h"

namespace menus::events {

void registerScripts(Registry& registry)
{
    // The string is the name that layout data uses, so it has to stay as it is even if the class
    // is renamed.
    registry.addScript<Goals>("Goals");
    registry.addScript<GoalEntries>("GoalEntries");
    registry.addScript<GoalEntry>("GoalEntry");
    // Layout data may also name the row's script by its template's own module.
    registry.addScript<GoalEntry>("template_goalentry");
    registry.addScript<TribalGoals>("TribalGoals");
    registry.addScript<FlipCardBase>("FlipCardBase");
    registry.addScript<FlipCardEntry>("FlipCardEntry");
    registry.addScript<FlipRetryMenu>("FlipRetryMenu");

    // Takes no name here, unlike the scripts: GoalHelp is a module and carries its own moduleName.
    registry.addModule<GoalHelp>();

    // The daily login calendar.
    registry.addScript<DCL>("DCL");
    registry.addScript<DCLPanel>("DCLPanel");
    registry.addScript<DCLBoard>("DCLBoard");
    registry.addScript<DCLViewButton>("DCLViewButton");
    registry.addScript<DCLRewardEvo>("DCLRewardEvo");
    registry.addScript<DCLTestPanel>("DCLTestPanel");
    registry.addScript<DCLAlert>("DCLAlert");
    registry.addScript<DCLCatchup>("DCLCatchup");
    registry.addScript<BuffCollect>("BuffCollect");
}

} // namespace menus::events
