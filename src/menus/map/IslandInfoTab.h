#pragma once

#include "menus/script/ElementScript.h"

namespace menus::map {

// One of the island info popup's tabs "Tab1" to "Tab4", with a "Sprite" and an "Overlay" holding its icon ("Sprite")
// and its "Touch". The selected tab is drawn in front and bright; the others behind it in strip order, dimmed.
class IslandInfoTab : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable& handlers)
    {
        handlers.add("selectTab", &IslandInfoTab::selectTab);
        handlers.add("deselectTab", &IslandInfoTab::deselectTab);
    }

    void onInit() override;

    void selectTab() const;
    void deselectTab() const;

    // 1 for "Tab1", and so on.
    int index = 0;
};

} // namespace menus::map
