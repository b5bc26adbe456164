#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"

namespace menus {

// A popup shell that slides in from the left over a half-dimmed background, and keeps the layer "Clipping" fitted to
// its frame. A popup's script may derive from it.
class AnimatedMenu : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    void queuePop() override;
    void updateClipping();

    enum class State { Idle, Opening, Closing };
    State transitionState = State::Idle;
    Element fader;                          // the dimming sprite
    std::vector<Callback<void()>> onClosed; // run in order, once the popup has removed itself

private:
    void finishClosing();

    FadeTransition fade_;
    MenuElementPositionOffsetTransition::TickOptions slide_;
};

} // namespace menus
