#pragma once

#include "menus/host/Ids.h"
#include "menus/host/Message.h"
#include "menus/host/Service.h"

namespace menus {

// The message bus. Each message is declared in the header of the concern that posts it.
class Bus : public Service {
public:
    // From now until the element is removed, each message of the type runs the element's handler of that name.
    // Subscribing the same element and handler twice delivers once.
    virtual void subscribe(NodeId element, Name type, Name handler) = 0;

    // Delivers to every subscriber before it returns.
    virtual void post(const Message&) = 0;
};

namespace msg {

// Posted once a frame.
struct MsgUpdate {
    static constexpr Name type = "sys::msg::MsgUpdate";
    double time = 0; // seconds since the last frame
};

} // namespace msg

} // namespace menus
