/*
 * The tree is walked with an explicit stack instead of recursion, and accepted components are
 * collected in a shared list. On request each gets a destroy hook that takes it out of that list
 * again.
 */
#include "menus/toolkit/ElementTools.h"

#include <algorithm>

namespace menus::ElementTools {

namespace {

void track(Element component, const ComponentList& list, const Tracking& tracking)
{
    // The hook holds the list weakly, so it does not keep alive a list that nobody uses. The
    // parent is captured now, for onDestroy to receive later.
    component.before("onDestroy", [component, element = component.parent(), weakList = std::weak_ptr(list),
                                   onDestroy = tracking.onDestroy] {
        const ComponentList held = weakList.lock();
        // A component that has already left the list, for example because its holder cleared it,
        // is not reported.
        if (!held || std::find(held->begin(), held->end(), component) == held->end())
            return;
        onDestroy(component, element);
        std::erase(*held, component);
    });
}

} // namespace

ComponentList FindAllComponents(Element root, const Callback<bool(Element)>& predicate, const Tracking& tracking)
{
    auto found = std::make_shared<std::vector<Element>>();
    for (std::vector<Element> stack{root}; !stack.empty();) {
        const Element element = stack.back();
        stack.pop_back();
        for (const Element child : element.children())
            stack.push_back(child);

        for (const Element component : element.components()) {
            if (predicate && !predicate(component))
                continue;
            found->push_back(component);
            if (tracking.registerOnDestroy)
                track(component, found, tracking);
        }
    }
    return found;
}

} // namespace menus::ElementTools
