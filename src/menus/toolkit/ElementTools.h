#pragma once

#include "menus/script/Element.h"

// Gathers components from an element's tree.
namespace menus::ElementTools {

// Shared, so that it can be kept current for as long as somebody holds it.
using ComponentList = std::shared_ptr<std::vector<Element>>;

struct Tracking {
    bool registerOnDestroy = false;                               // a component leaves the list when it is destroyed
    Callback<void(Element component, Element element)> onDestroy; // just before it leaves
};

// The components that the predicate accepts, or all without one: the element's own first, then its children's subtrees
// from the last to the first. Never null.
ComponentList FindAllComponents(Element, const Callback<bool(Element component)>& predicate = {}, const Tracking& = {});

} // namespace menus::ElementTools
