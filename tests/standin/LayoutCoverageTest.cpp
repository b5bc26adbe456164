#include "menus/script/Registry.h"
#include "support/ScreenTest.h"

#include <set>

namespace {

using LayoutCoverageTest = ScreenTest;

void collectScripts(const Blueprint& blueprint, std::set<std::string, std::less<>>& scripts)
{
    if (!blueprint.script.empty())
        scripts.insert(blueprint.script);
    for (const Blueprint& part : blueprint.parts)
        collectScripts(part, scripts);
}

// A script that no layout names can never run: either a layout lost it or the script is dead. A script registered
// under two names, for layout data that may use either, needs a layout for one of them.
TEST_F(LayoutCoverageTest, EveryRegisteredScriptIsNamedByALayout)
{
    std::set<std::string, std::less<>> named;
    for (const auto* table : {&sharedLayouts().popups, &sharedLayouts().templates}) {
        for (const auto& [name, blueprint] : *table)
            collectScripts(*blueprint, named);
    }
    const Registry& registry = layer().registry();
    std::set<decltype(ScriptClass::make)> laidOut;
    for (const std::string& script : named)
        if (const ScriptClass* found = registry.script(script))
            laidOut.insert(found->make);
    const std::vector<std::string> registered = registry.scriptNames();
    ASSERT_FALSE(registered.empty());
    for (const std::string& script : registered)
        EXPECT_TRUE(laidOut.contains(registry.script(script)->make)) << "no layout names " << script;
    for (const std::string& script : named)
        EXPECT_NE(layer().registry().script(script), nullptr) << "no script " << script;
}

} // namespace
