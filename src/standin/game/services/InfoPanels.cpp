/*
 * Keeps the chosen info tab in the shared world: a save passes the tab's number to request, then
 * stores it, so the next savedTab call returns it.
 */
#include "menus/host/InfoPanels.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class InfoPanelsService final : public Serves<InfoPanels> {
public:
    using Serves::Serves;

    InfoTab savedTab() const override { return world.infoTab; }
    void saveTab(InfoTab tab) override
    {
        request("saveInfoTab", static_cast<int>(tab));
        world.infoTab = tab;
    }
};

} // namespace

InfoPanels& serveInfoPanels(Backend& backend)
{
    return backend.add<InfoPanelsService>();
}

} // namespace standin
