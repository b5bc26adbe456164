#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Service.h"

#include <cstddef>
#include <string_view>

namespace menus {

// The popup stack. Its bottom is the screen's own root, which counts as a popup and which no close request takes. A
// popup leaves the stack when its root element is removed.
class Popups : public Service {
public:
    // Builds the popup, puts it on top and initialises it, all before it returns. Gives the popup's root.
    virtual NodeId push(std::string_view name) = 0;

    // Runs the top popup's queuePop, or removes the popup at once when it has none.
    virtual void closeTop() = 0;
    // The same for the popup that belongs to the current island-screen context: the top one, where the host keeps no
    // other record of it.
    virtual void closeContextPopup() = 0;
    // Removes the top popup without asking it.
    virtual void removeTop() = 0;

    virtual std::size_t count() const = 0;
    virtual std::string_view topName() const = 0;
    // The root of the top popup (0), of the one beneath it (1), and so on; None below the bottom.
    virtual NodeId fromTop(std::size_t depth) const = 0;
};

} // namespace menus
