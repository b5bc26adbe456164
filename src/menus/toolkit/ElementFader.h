#pragma once

#include "menus/toolkit/ElementTools.h"
#include "menus/toolkit/Timing.h"

namespace menus {

// Fades all the components of an element's tree at once. Keep it as a field and call Init once the tree stands: until
// then it runs without touching anything. Any field may change between steps.
//
// A component whose variable "ignoreFade" is 1 is left alone, and one with a "maxFade" gets that share of the value.
struct ElementFader {
    bool autoTick = false;                      // steps itself on every frame-update message
    double duration = defaultTransitionSeconds; // 0 or less makes every show and hide instant
    double maxFade = 1;
    double delayOnShow = 0;
    double delayOnHide = 0;
    bool startVisible = false;
    Easing ease = ease::quadIn;

    Callback<void(ElementFader&, bool showing)> onDone;
    Callback<void(double value, double step, ElementFader&)> onUpdate;
    Callback<void(Element component, double value, ElementFader&)> onUpdateComponent;

    Element root;
    ElementTools::ComponentList components = std::make_shared<std::vector<Element>>();
    double currentAlpha = 0;
    double fadeTransitionStartAlpha = 0;
    double fadeTransitionTargetAlpha = 0;
    double fadeTransitionRemainingTime = 0;
    double fadeTransitionDelayRemaining = 0;

    // How the frame-update handler reaches the fader that called Init, for as long as that lives. A copy is not
    // reached.
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing

        std::shared_ptr<ElementFader*> fader;
    } link;

    // A fader of these options, already initialised on the element.
    [[nodiscard]] static std::unique_ptr<ElementFader> New(Element, ElementFader options);

    // Gathers the components that exist now, except those whose alpha is the starting value already, and applies that
    // value.
    void Init(Element);

    enum class Pace { Timed, Instant };
    // Both start from the current value.
    void Show(Pace = Pace::Timed);
    void Hide(Pace = Pace::Timed);
    // Ends the run without a handler: where it is, or at its target.
    enum class Ending { Freeze, Finish };
    void Stop(Ending = Ending::Freeze);

    double GetTransitionTime() const { return fadeTransitionRemainingTime; }
    void SetAlpha(double value);
    void tick(double seconds);

private:
    void start(bool showing, Pace);
};

} // namespace menus
