// What testers ask for from the breeding, costume, crucible, synthesizer and nucleus bars. The set-ups hide these
// buttons outside their gates, so the actions test nothing themselves.

#include "menus/host/Popups.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

void test_breed_monsters(ContextBar& bar)
{
    bar.host().structures.testBreeding();
}

// The breeding popup goes without its closing slide.
void test_breed_select(ContextBar& bar)
{
    bar.rememberContext();
    bar.host().popups.removeTop();
    bar.pushOnce("test_select_egg");
}

void test_breed_costumes(ContextBar& bar)
{
    bar.host().structures.testCostumeBreeding();
}

void test_evolve_monsters(ContextBar& bar)
{
    bar.host().structures.testCrucibleEvolution();
}

void testSynthesis(ContextBar& bar, bool mercy)
{
    if (!bar.isOnTop("synthesizing"))
        return;

    const Element synthesizer = bar.topPopup();
    const Value genes = synthesizer.run("getGenesForSynthesis");
    const UserMonsterId monster{synthesizer.getInt64("selectedMonsterId")};
    bar.host().structures.testSynthesis(genes.asText(), monster, mercy);
}

void test_synthesis(ContextBar& bar)
{
    testSynthesis(bar, false);
}

void test_synthesis_mercy(ContextBar& bar)
{
    testSynthesis(bar, true);
}

void test_nucleus(ContextBar& bar)
{
    bar.host().structures.testNucleus();
}

} // namespace

void addTestActions(HandlerTable& handlers)
{
    handlers.add("test_breed_monsters", test_breed_monsters);
    handlers.add("test_breed_select", test_breed_select);
    handlers.add("test_breed_costumes", test_breed_costumes);
    handlers.add("test_evolve_monsters", test_evolve_monsters);
    handlers.add("test_synthesis", test_synthesis);
    handlers.add("test_synthesis_mercy", test_synthesis_mercy);
    handlers.add("test_nucleus", test_nucleus);
}

} // namespace menus::bar
