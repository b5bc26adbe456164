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

// A script that no layout names can never run: either a layout lost it or the script is dead.
TEST_F(LayoutCoverageTest, EveryRegisteredScriptIsNamedByALayout)
{
    std::set<std::string, std::less<>> named;
    for (const auto* table : {&sharedLayouts().popups, &sharedLayouts().templates}) {
        for (const auto& [name, blueprint] : *table)
            collectScripts(*blueprint, named);
    }
    const std::vector<std::string> registered = layer().registry().scriptNames();
    ASSERT_FALSE(registered.empty());
    for (const std::string& script : registered)
        EXPECT_TRUE(named.contains(script)) << "no layout names " << script;
    for (const std::string& script : named)
        EXPECT_NE(layer().registry().script(script), nullptr) << "no script " << script;
}

} // namespace
