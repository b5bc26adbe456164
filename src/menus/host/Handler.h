#pragma once

// What a stored handler takes and gives when it is run by name.

#include "menus/host/Callback.h"
#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Message.h"
#include "menus/host/Value.h"

#include <span>

namespace menus {

// The argument of the four touch callbacks.
struct Touch {
    Point position;
    Point relative; // to the touch component's top left corner
    Point step;     // since the last callback; only a drag has one
};

// What carries a node's id, as an element handle does.
template<class T>
concept HasNodeId = std::same_as<decltype(std::declval<const T&>().id()), NodeId>;

class Argument;
using Arguments = std::span<const Argument>;
using Handler = Callback<Value(Arguments)>;

// One argument of a handler. It borrows what it is made from, so that passing it allocates nothing.
class Argument {
public:
    enum class Kind { Absent, Integer, Real, Text, Other };

    Argument() = default;
    template<WholeNumber T>
    Argument(T integer) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(integer))
    {}
    Argument(double real) : kind_(Kind::Real), real_(real) {}
    Argument(std::string_view text) : kind_(Kind::Text), text_(text) {}
    Argument(const std::string& text) : Argument(std::string_view(text)) {}
    Argument(const char* text) : Argument(std::string_view(text)) {}
    Argument(const Value& value);
    Argument(const Touch& touch) : kind_(Kind::Other), touch_(&touch) {}
    Argument(const Handler& callable) : kind_(Kind::Other), callable_(&callable) {}
    Argument(const Message& message) : kind_(Kind::Other), message_(message) {}
    template<MessageStruct T>
    Argument(const T& message) : Argument(Message(message))
    {}

    // An element travels as its id.
    template<HasNodeId T>
    Argument(const T& element) : Argument(element.id())
    {}

    Kind kind() const { return kind_; }
    bool given() const { return kind_ != Kind::Absent; }

    // Each gives 0 or an empty object for an argument that cannot be read so.
    std::int64_t asInteger() const;
    double asReal() const;
    std::string_view asTextView() const { return text_; }
    Value asValue() const;
    Touch asTouch() const { return touch_ ? *touch_ : Touch{}; }
    Handler asCallable() const { return callable_ ? *callable_ : Handler{}; }
    Message asMessage() const { return message_; }

private:
    Kind kind_ = Kind::Absent;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string_view text_;
    const Touch* touch_ = nullptr;
    const Handler* callable_ = nullptr;
    Message message_;
};

} // namespace menus
