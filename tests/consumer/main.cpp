// A client's first steps with the layer: its own script beside the layer's, and the layer on the client's services.
#include "menus/Menus.h"
#include "menus/island/Scripts.h"
#include "menus/script/Registry.h"

#include <cstdio>
#include <memory>

namespace {

class Greeting : public menus::ElementScript {
public:
    using ElementScript::ElementScript;
};

} // namespace

// The client calls this once its services stand; here it only has to link.
std::unique_ptr<menus::Menus> startMenus(const menus::Host& host)
{
    auto layer = std::make_unique<menus::Menus>(host);
    layer->registry().addScript<Greeting>("Greeting");
    return layer;
}

int main()
{
    menus::Registry registry;
    menus::island::registerScripts(registry);
    registry.addScript<Greeting>("Greeting");
    const bool found = registry.script("ContextBar") && registry.script("Greeting");
    std::puts(found ? "The layer's scripts and the client's are registered." : "A script is missing.");
    return found ? 0 : 1;
}
