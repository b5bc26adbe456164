#include "menus/host/Structures.h"
#include "standin/cli/HostActions.h"

namespace standin {

namespace {

// As a purchase would, or a stock changed by the host.
void setEthereal(StandIn& host, Words& words)
{
    host.world.balances[Currency::Ethereal] = words.integer();
}

void setCritters(StandIn& host, Words& words)
{
    const std::string gene = words.text();
    host.world.critters[gene == "-" ? "" : gene] = words.integer();
    host.engine.bus.post(msg::MsgCritterCountUpdated{});
}

} // namespace

void addStructureActions(HostActions& actions)
{
    actions.push_back({"ethereal", "AMOUNT", "set the player's ethereal currency", setEthereal, {"500"}});
    actions.push_back(
        {"critters", "GENE|- COUNT", "set the critters of a gene, or the unattuned ones", setCritters, {"D 3", "- 0"}});
}

} // namespace standin
