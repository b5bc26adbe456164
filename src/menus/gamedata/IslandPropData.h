#pragma once

#include "menus/host/IslandProps.h"
#include "menus/script/Module.h"

#include <string_view>

namespace menus {

class Runtime;

// The animated props of the light island, its theme and its mirror. Only the host reads them: it loads the module by
// name and casts it to IslandPropSource.
class IslandPropData final : public Module, public IslandPropSource {
public:
    static constexpr std::string_view moduleName = "IslandPropData";

    explicit IslandPropData(Runtime&) {}

    bool GetProps(IslandId, ThemeId, std::vector<IslandProp>& props) const override;
    bool AllPropInstruments(IslandId, std::vector<std::string>& instruments) const override;
};

} // namespace menus
