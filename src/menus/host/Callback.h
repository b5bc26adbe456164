#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace menus {

namespace detail {

template<class Function, class... Parameters>
decltype(auto) callWithLeading(Function& function, Parameters&... arguments)
{
    if constexpr (std::is_invocable_v<Function&, Parameters&...>) {
        return function(arguments...);
    } else {
        static_assert(sizeof...(Parameters) > 0, "the function does not fit the callback's parameters");
        const auto all = std::tie(arguments...);
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)->decltype(auto)
        {
            return callWithLeading(function, std::get<Index>(all)...);
        }
        (std::make_index_sequence<sizeof...(Parameters) - 1>{});
    }
}

} // namespace detail

template<class Signature>
class Callback;

// An optional function, made for handlers. Unlike std::function it may be called while empty, which does nothing; it
// may be replaced or cleared from inside its own call; and the function may leave out trailing parameters. Copies share
// the one function.
template<class Result, class... Parameters>
class Callback<Result(Parameters...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template<class Function>
        requires(!std::is_same_v<Function, Callback>)
    Callback(Function function) : target_(static_cast<Target*>(new TargetOf<Function>(std::move(function)))) {}

    explicit operator bool() const { return target_ != nullptr; }

    Result operator()(Parameters... arguments) const
    {
        if (!target_)
            return Result();
        const std::shared_ptr<Target> running = target_;
        return running->call(arguments...);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result call(Parameters... arguments) = 0;
    };

    template<class Function>
    struct TargetOf final : Target {
        explicit TargetOf(Function wrapped) : function(std::move(wrapped)) {}
        Result call(Parameters... arguments) override
        {
            return static_cast<Result>(detail::callWithLeading(function, arguments...));
        }

        Function function;
    };

    std::shared_ptr<Target> target_;
};

} // namespace menus
