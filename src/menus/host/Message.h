#pragma once

#include "menus/host/Name.h"

#include <concepts>

namespace menus {

// A message is a plain struct that carries its type name: `static constexpr Name type = "game::msg::Msg...";`.
template<class T>
concept MessageStruct = std::same_as<decltype(T::type), const Name>;

// A view of a message struct of any type. It holds for as long as the message is being delivered.
class Message {
public:
    Message() = default;
    template<MessageStruct T>
    Message(const T& message) : type_(&T::type), fields_(&message)
    {}

    Name typeName() const { return type_ ? *type_ : Name{}; }

    // Null for a message of another type.
    template<MessageStruct T>
    const T* as() const
    {
        return typeName() == T::type ? static_cast<const T*>(fields_) : nullptr;
    }

private:
    const Name* type_ = nullptr;
    const void* fields_ = nullptr;
};

} // namespace menus
