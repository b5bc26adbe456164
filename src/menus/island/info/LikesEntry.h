#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// One liked item in an info panel's likes list. A tap offers the item, or tells why it cannot be had. Whoever builds
// the list writes the variable "EntityId".
class LikesEntry : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;

private:
    void touchDown(const Touch&);
    void touchDrag(const Touch&);
    void touchUp();
    void endTouch();
    bool isTouchAreaWithinEntry() const;
    void touch();

    double dragging = 0; // how far the finger has gone to the left and right in all
    double lastX = 0;
};

} // namespace menus
