#pragma once

#include "menus/island/ContextBar.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace menus::bar {

// Buttons that stand in consecutive slots, followed through shifting removals. Each keeps the id of the slot that holds
// it now: at first its own, and after a removal every later button takes the id that its predecessor held. A removed
// button is edited no more.
class SlotChain {
public:
    // The ids' texts must outlive the chain.
    SlotChain(ContextBar& bar, std::initializer_list<std::string_view> buttons) : bar_(bar)
    {
        for (const std::string_view button : buttons)
            links_.push_back({.button = button, .slot = button});
    }

    // The slot that holds the button now; for a removed one, an id that no context has.
    BarButton operator[](std::string_view button) const
    {
        const auto link = find(button);
        return bar_[link != links_.end() ? link->slot : std::string_view()];
    }

    void remove(std::string_view button)
    {
        const auto link = find(button);
        if (link == links_.end())
            return;

        bar_[link->slot].removeShifting();
        for (auto later = links_.end() - 1; later != link; --later)
            later->slot = (later - 1)->slot;
        links_.erase(link);
    }

private:
    struct Link {
        std::string_view button;
        std::string_view slot;
    };

    std::vector<Link>::const_iterator find(std::string_view button) const
    {
        return std::find_if(links_.begin(), links_.end(), [&](const Link& link) { return link.button == button; });
    }
    std::vector<Link>::iterator find(std::string_view button)
    {
        return std::find_if(links_.begin(), links_.end(), [&](const Link& link) { return link.button == button; });
    }

    ContextBar& bar_;
    std::vector<Link> links_;
};

} // namespace menus::bar
