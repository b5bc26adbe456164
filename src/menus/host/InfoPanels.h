#pragma once

#include "menus/host/Service.h"

namespace menus {

// The tabs of an object info panel.
enum class InfoTab { Bio, Stats, Likes };

// What the host keeps for the info panels from one panel to the next, and from one run to the next.
class InfoPanels : public Service {
public:
    // Which tab the next monster panel opens on.
    virtual InfoTab savedTab() const = 0;
    virtual void saveTab(InfoTab) = 0;
};

} // namespace menus
