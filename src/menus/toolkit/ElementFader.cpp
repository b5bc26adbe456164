/*
 * Init gathers the fadeable components of a tree, and from then on SetAlpha writes values to that
 * shared list. Show and Hide only record a run, unless it is instant, and tick then moves the
 * value along it, called by the owner or by the frame-update handler that Init installs. The list
 * shrinks as components are destroyed, so a fader may outlive its element.
 */
#include "menus/toolkit/ElementFader.h"

#include "menus/host/Bus.h"

namespace menus {

std::unique_ptr<ElementFader> ElementFader::New(Element element, ElementFader options)
{
    // The options are moved to their lasting address before Init, because Init records `this` for
    // the frame handler.
    auto fader = std::make_unique<ElementFader>(std::move(options));
    fader->Init(element);
    return fader;
}

void ElementFader::Init(Element element)
{
    root = element;
    // A repeated Init replaces this pointer, which expires the one that an earlier handler
    // watches, so that handler can no longer tick the fader.
    link.fader = std::make_shared<ElementFader*>(this);
    if (autoTick) {
        constexpr Name handler = "ElementFaderUpdate";
        element.setHandler(handler, [weakFader = std::weak_ptr(link.fader)](const msg::MsgUpdate& update) {
            if (const auto fader = weakFader.lock())
                (*fader)->tick(update.time);
        });
        element.subscribe(msg::MsgUpdate::type, handler);
    }

    fadeTransitionStartAlpha = 0;
    fadeTransitionTargetAlpha = 0;
    fadeTransitionRemainingTime = 0;
    fadeTransitionDelayRemaining = 0;
    // Has to be set before the gathering, since the filter below compares each component's alpha
    // with it.
    currentAlpha = startVisible ? 1 : 0;

    const auto fades = [this](Element component) {
        return component.has("alpha") && !component.getBool("ignoreFade") &&
               component.getFloat("alpha") != currentAlpha;
    };
    components = ElementTools::FindAllComponents(element, fades, {.registerOnDestroy = true});
    element.before("onDestroy", [weakList = std::weak_ptr(components)] {
        if (const auto list = weakList.lock())
            list->clear();
    });
    SetAlpha(currentAlpha);
}

void ElementFader::Show(Pace pace)
{
    start(true, pace);
}

void ElementFader::Hide(Pace pace)
{
    start(false, pace);
}

void ElementFader::start(bool showing, Pace pace)
{
    const double target = showing ? maxFade : 0;
    // An instant run skips the delay and onUpdate, but still reports through onDone.
    if (pace == Pace::Instant || duration <= 0) {
        Stop();
        SetAlpha(target);
        onDone(*this, showing);
        return;
    }

    fadeTransitionStartAlpha = currentAlpha;
    fadeTransitionTargetAlpha = target;
    fadeTransitionRemainingTime = duration;
    fadeTransitionDelayRemaining = showing ? delayOnShow : delayOnHide;
    SetAlpha(currentAlpha);
}

void ElementFader::Stop(Ending ending)
{
    fadeTransitionRemainingTime = 0;
    if (ending == Ending::Finish)
        SetAlpha(fadeTransitionTargetAlpha);
}

void ElementFader::SetAlpha(double value)
{
    currentAlpha = value;
    // With a value of 0.5, a component whose "maxFade" is 0.4 gets 0.2, while the handlers are
    // given the unscaled 0.5.
    for (const Element component : *components)
        component.setAlpha(value * (component.has("maxFade") ? component.getFloat("maxFade") : 1));
    if (!onUpdateComponent)
        return;

    // Over a copy, since the handler may destroy components.
    for (const Element component : std::vector(*components)) {
        // The copy can still hold a component that an earlier call in this loop destroyed.
        if (component)
            onUpdateComponent(component, value, *this);
    }
}

void ElementFader::tick(double seconds)
{
    const double step = limitStep(seconds);
    if (fadeTransitionRemainingTime <= 0)
        return;

    // Even the step that ends the delay is spent on it.
    if (fadeTransitionDelayRemaining > 0) {
        countDown(fadeTransitionDelayRemaining, step);
        SetAlpha(currentAlpha);
        return;
    }

    countDown(fadeTransitionRemainingTime, step);
    const double value = interpolate(fadeTransitionStartAlpha, fadeTransitionTargetAlpha,
                                     progress(ease, fadeTransitionRemainingTime, duration));
    SetAlpha(value);
    onUpdate(value, step, *this);
    // The time is read again after onUpdate, so a handler that starts a new timed run there holds
    // back the onDone of the old one.
    if (fadeTransitionRemainingTime <= 0)
        onDone(*this, fadeTransitionTargetAlpha != 0);
}

} // namespace menus
