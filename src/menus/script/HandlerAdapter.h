#pragma once

// Lets a handler be an ordinary function with typed parameters. Each parameter takes the argument at its position,
// converted as a variable would be; surplus arguments are dropped. A parameter may be a number, an id or a kind, a
// std::string or std::string_view, a Value, an Element, a Touch, a message struct, a Handler, a std::optional of one of
// these for an argument that may be left out, or Arguments for all of them.

#include "menus/script/Element.h"

#include <functional>

namespace menus {

namespace detail {

[[noreturn]] void throwWrongMessage(Name expected);

template<class T>
inline constexpr bool isOptional = false;
template<class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template<class T>
decltype(auto) unpack(Arguments arguments, std::size_t index, Runtime* runtime)
{
    const Argument argument = index < arguments.size() ? arguments[index] : Argument();
    if constexpr (std::is_same_v<T, Arguments>) {
        return Arguments(arguments);
    } else if constexpr (isOptional<T>) {
        return argument.given() ? T(unpack<typename T::value_type>(arguments, index, runtime)) : T();
    } else if constexpr (std::is_same_v<T, bool>) {
        return argument.asReal() != 0;
    } else if constexpr (WholeNumber<T>) {
        return static_cast<T>(argument.asInteger());
    } else if constexpr (std::is_same_v<T, double>) {
        return argument.asReal();
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return argument.asTextView();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(argument.asValue().asText());
    } else if constexpr (std::is_same_v<T, Value>) {
        return argument.asValue();
    } else if constexpr (std::is_same_v<T, Element>) {
        return runtime ? Element(*runtime, static_cast<NodeId>(argument.asInteger())) : Element();
    } else if constexpr (std::is_same_v<T, Touch>) {
        return argument.asTouch();
    } else if constexpr (std::is_same_v<T, Handler>) {
        return argument.asCallable();
    } else {
        static_assert(MessageStruct<T>, "a handler cannot take a parameter of this type");
        const T* message = argument.asMessage().as<T>();
        if (!message)
            throwWrongMessage(T::type);
        return *message;
    }
}

// Calls a function of known parameters with a handler's arguments, after any leading ones of the caller's own.
template<class... Parameters>
struct Unpacker {
    template<class Function, class... Leading>
    static Value call(Function& function, Arguments arguments, Runtime* runtime, Leading&... leading)
    {
        return callWith(std::index_sequence_for<Parameters...>{}, function, arguments, runtime, leading...);
    }

    template<std::size_t... Index, class Function, class... Leading>
    static Value callWith(std::index_sequence<Index...>, Function& function, [[maybe_unused]] Arguments arguments,
                          [[maybe_unused]] Runtime* runtime, Leading&... leading)
    {
        using Result = std::invoke_result_t<Function&, Leading&..., Parameters...>;
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, leading..., unpack<std::remove_cvref_t<Parameters>>(arguments, Index, runtime)...);
            return {};
        } else {
            return std::invoke(function, leading...,
                               unpack<std::remove_cvref_t<Parameters>>(arguments, Index, runtime)...);
        }
    }
};

// Takes a lambda or a member function apart.
template<class Function>
struct Signature : Signature<decltype(&Function::operator())> {};

template<class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...)> : Unpacker<Parameters...> {
    using Owner = Class;
    using ParameterList = std::tuple<std::remove_cvref_t<Parameters>...>;
};

template<class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...) const> : Signature<Result (Class::*)(Parameters...)> {};

} // namespace detail

template<class Function>
Handler makeHandler(Function function, Runtime* runtime)
{
    if constexpr (std::is_same_v<Function, Handler>) {
        return function;
    } else {
        return [function = std::move(function), runtime](Arguments arguments) mutable {
            return detail::Signature<Function>::call(function, arguments, runtime);
        };
    }
}

} // namespace menus
