#include "menus/toolkit/ViewGroup.h"

namespace menus {

// Both loops go by index, since a target's handler may add to the group.

void ViewGroup::setShown(bool shown, Name handler) const
{
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        const Element target = targets_[index];
        target.setVisible(shown);
        target.setEnabled(shown);
        target.run(handler);
    }
}

void ViewGroup::setAlpha(double alpha) const
{
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        const Element target = targets_[index];
        target.setAlpha(alpha);
        target.run("updateAlpha");
    }
}

} // namespace menus
