#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// Fills its element with a scrolling pattern. All such elements share one program, whose tiles fit the first of them.
class BGPattern : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onPostInit() override;
};

} // namespace menus
