#pragma once

#include "menus/gamedata/BuffTable.h"
#include "menus/script/ElementScript.h"

namespace menus {

// One icon of the buff row. While it is pressed, its "Tooltip" tells what the buff does and how long it lasts.
class Buff : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override;
    void onTick(double seconds) override;

    // The row gives these before it initialises the icon.
    const BuffEntry* entry = nullptr;
    double size = 0;

private:
    void dressSprite();
};

} // namespace menus
