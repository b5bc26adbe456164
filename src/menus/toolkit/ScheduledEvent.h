#pragma once

#include "menus/script/Element.h"

// A countdown that is kept in an element's variables. Unlike the transitions it counts a long frame in full.
namespace menus::ScheduledEvent {

struct Options {
    double duration = 0;
};

struct Handlers {
    Callback<void(Element)> onComplete;
    Callback<void(Element, double seconds)> onUpdate; // in every step but the completing one
};

void OnInit(Element, const Options& = {});
void OnTick(Element, double seconds, const Handlers&);
void Start(Element);
void Cancel(Element);

} // namespace menus::ScheduledEvent
