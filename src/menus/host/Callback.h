#pragma once

#include <cstddef>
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
// the one function. Handlers run on the host's one thread, so the count of copies is a plain integer: a step of an
// animation pays for no atomic operation.
template<class Result, class... Parameters>
class Callback<Result(Parameters...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template<class Function>
        requires(!std::is_same_v<Function, Callback>)
    Callback(Function function) : target_(new TargetOf<Function>(std::move(function))) {}

    Callback(const Callback& other) : target_(other.target_) { hold(target_); }
    Callback(Callback&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
    Callback& operator=(Callback other) noexcept
    {
        std::swap(target_, other.target_);
        return *this;
    }
    ~Callback() { release(target_); }

    explicit operator bool() const { return target_ != nullptr; }

    Result operator()(Parameters... arguments) const
    {
        if (!target_)
            return Result();
        // Held for the call, since the function may replace or clear the callback that it was called through.
        Target* const running = target_;
        hold(running);
        const Holding holding{running};
        return running->call(arguments...);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result call(Parameters... arguments) = 0;

        std::size_t holders = 1;
    };

    static void hold(Target* target)
    {
        if (target)
            ++target->holders;
    }

    static void release(Target* target)
    {
        if (target && --target->holders == 0)
            delete target;
    }

    struct Holding {
        Target* target;
        ~Holding() { release(target); }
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

    Target* target_ = nullptr;
};

} // namespace menus
