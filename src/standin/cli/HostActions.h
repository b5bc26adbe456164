#pragma once

// What only a host does, as the scenario command `host NAME ...` asks for it: opening its popups, posting its messages,
// changing the game. Each room has a file in actions/.

#include "standin/StandIn.h"
#include "standin/cli/Words.h"

namespace standin {

struct HostAction {
    std::string_view name;
    std::string_view arguments;
    std::string_view description;
    // Runs as one of the host's outermost callbacks.
    void (*run)(StandIn&, Words&);
    // Arguments with which random play may do it, in any world and at any moment; none keeps it out of random play.
    std::vector<std::string_view> samples;
};

using HostActions = std::vector<HostAction>;

HostActions allHostActions();

void addGeneralActions(HostActions&);
void addHostPopupActions(HostActions&);
void addRewardActions(HostActions&);
void addBattleActions(HostActions&);
void addVisitActions(HostActions&);
void addStoreActions(HostActions&);
void addStructureActions(HostActions&);
void addMapActions(HostActions&);
void addMessageActions(HostActions&);

// The word by which `host store-category` names a category; empty for one that it cannot show.
std::string_view storeCategoryWord(StoreCategory);

} // namespace standin
