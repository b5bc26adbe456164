#pragma once

#include "menus/script/Element.h"

namespace menus {

// Elements and components that are shown, hidden or faded together, in the order in which they were added.
class ViewGroup {
public:
    void add(Element target) { targets_.push_back(target); }

    void show() const { setShown(true, "setVisible"); }
    void hide() const { setShown(false, "setInvisible"); }
    void setAlpha(double alpha) const;

private:
    void setShown(bool shown, Name handler) const;

    std::vector<Element> targets_;
};

} // namespace menus
