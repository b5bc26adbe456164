/*
 * Drives the general parts of the host from typed commands: popups, contexts, confirmations,
 * stored handlers and hooks, variables and some of the world's state. Each action takes its
 * arguments from Words in the order that its usage text gives, then acts on the engine, the layer
 * or the world, or posts a message on the bus. Input that doesn't fit throws Failure. The
 * functions are private to this unit, and addGeneralActions ties them to their command words.
 */
#include "menus/host/Placements.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

void push(StandIn& host, Words& words)
{
    host.engine.popups.push(words.text());
}

void enterContext(StandIn& host, Words& words)
{
    host.engine.contexts.switchNow(words.text());
}

void confirm(StandIn& host, Words& words)
{
    const std::string id = words.text();
    // With an id alone, the id doubles as the text. Otherwise all the remaining words form it, so
    // a text with blanks needs no quotes.
    const std::string text = words.empty() ? id : words.rest();
    host.engine.dialogs.confirm({.id = id, .text = text});
}

void run(StandIn& host, Words& words)
{
    const Element element = host.at(words.text());
    const std::string handler = words.text();
    // An unknown handler is reported together with the element's name, before anything runs.
    if (!element.hasHandler(handler))
        throw Failure(inQuotes(element.name()) + " has no handler " + inQuotes(handler));

    // Each argument is handed over as text: 5 becomes a Value made from the string "5". The values
    // are declared before the arguments built from them, so they outlive the call.
    std::vector<Value> values;
    while (!words.empty())
        values.emplace_back(words.text());
    const std::vector<Argument> arguments(values.begin(), values.end());
    host.layer.runWith(element.id(), handler, arguments);
}

void runHook(StandIn& host, Words& words)
{
    host.layer.runHook(words.text());
}

void write(StandIn& host, Words& words)
{
    const Element element = host.at(words.text());
    const std::string variable = words.text();
    element.setString(variable, words.rest());
}

void setLevel(StandIn& host, Words& words)
{
    const int level = words.integer();
    // Checked before the write, so a level of 0 throws and the player keeps the old one.
    if (level < 1)
        throw Failure("a player's level is 1 or more");
    host.world.player.level = level;
}

// The administrator's view of the goals, which the goal rows read as they are built.
void setQuestView(StandIn& host, Words& words)
{
    const std::string view = words.text();
    if (view != "admin" && view != "player")
        throw Failure("the goals' view is admin or player");
    host.world.questAdminView = view == "admin";
}

// The player is taken to another of their islands.
void travel(StandIn& host, Words& words)
{
    const IslandId island = words.integer();
    if (!host.world.islands.contains(island))
        throw Failure("there is no island " + std::to_string(island));
    // Set before the switch, so whatever the switch runs already finds the new island as the
    // current one. An unknown island has thrown by now, with the player left where they were.
    host.world.currentIsland = island;
    host.engine.contexts.switchNow(host.world.defaultContext);
}

void setCollectAll(StandIn& host, Words& words)
{
    CollectAllStatus& status = host.world.collectAll;
    status.showTimer = words.take("timer");
    // "timer" sets both flags, as the or then stops before it looks for another word. "disabled"
    // sets this flag alone, and "enabled" leaves both false.
    status.disabled = status.showTimer || words.take("disabled");
    if (!status.disabled && !words.take("enabled"))
        throw Failure("collect-all is enabled, disabled or timer");
}

void answerPlacement(StandIn& host, Words& words)
{
    const std::string name = words.text();
    // Tried first, because choice() throws on any word but yes and no. So "island_theme_plant
    // image" reports a failed image, and "help_attunerv2 no" failed information.
    if (words.take("image"))
        host.engine.bus.post(msg::MsgPlacementImageFail{name});
    else if (words.choice())
        host.engine.bus.post(msg::MsgPlacementInfo{name});
    else
        host.engine.bus.post(msg::MsgPlacementInfoFail{name});
}

} // namespace

void addGeneralActions(HostActions& actions)
{
    // A row holds the command word, its usage, a description, the function and, for some, sample
    // argument lines that fit the usage. The rows go behind the actions that are already in the
    // list.
    actions.insert(actions.end(),
                   {
                       {"push", "POPUP", "open a popup", push, {"popup_select_language", "popup_select_screen_size"}},
                       {"context", "NAME", "switch the island screen's context", enterContext},
                       {"confirm",
                        "ID [TEXT]",
                        "raise a confirmation",
                        confirm,
                        {"REBAKERY_PURCHASE", "CASTLE_UPGRADE_PERFORMANCE"}},
                       {"run", "PATH HANDLER [ARGUMENT...]", "run a stored handler", run},
                       {"hook", "NAME", "run a hook", runHook, {"OnLoginFinish", "OnWorldLoaded"}},
                       {"write", "PATH VARIABLE VALUE", "write a variable", write},
                       {"level", "LEVEL", "set the player's level", setLevel, {"3", "12", "40"}},
                       {"quest-view", "admin|player", "show the goals as an administrator or a player", setQuestView},
                       {"travel", "ISLAND", "take the player to another island", travel},
                       {"collect-all",
                        "enabled|disabled|timer",
                        "set collect-all's state",
                        setCollectAll,
                        {"enabled", "disabled", "timer"}},
                       {"placement",
                        "NAME yes|no|image",
                        "say whether a placement was fetched, or that its image was not",
                        answerPlacement,
                        {"help_breedingv2 yes", "help_attunerv2 no", "island_theme_plant image"}},
                   });
}

} // namespace standin
