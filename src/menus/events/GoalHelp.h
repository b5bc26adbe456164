#pragma once

#include "menus/host/Quests.h"
#include "menus/script/Element.h"
#include "menus/script/Module.h"

namespace menus {

class Runtime;

// Runs the help handlers that a quest brings in the host's quest data, with the goals popup as the handlers' `goals`.
// One instance serves every goal list and row.
class GoalHelp final : public Module {
public:
    static constexpr std::string_view moduleName = "GoalHelp";

    explicit GoalHelp(Runtime&) {}

    // No help while the tutorial holds extra features back, for a complete quest, or without a handler.
    static bool canHelp(const Quest&, Element goals);
    static void getHelp(const Quest&, Element goals);
    // Null without a goals popup.
    static std::optional<QuestHelpContext> makeContext(const Quest&, Element goals);

    // The goals popup of the goal list created last.
    Element goals;
};

} // namespace menus
