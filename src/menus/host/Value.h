#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace menus {

// What is stored and passed as an integer: whole numbers, truth values, ids and kinds.
template<class T>
concept WholeNumber = std::integral<T> || std::is_enum_v<T>;

// Cuts towards zero and saturates; NaN gives 0. Use it wherever a computed real becomes an integer.
std::int64_t toInteger(double real);

// The number that a text starts with, or 0. Neither throws, and neither depends on the locale.
std::int64_t leadingInteger(std::string_view text);
double leadingReal(std::string_view text);

// The content of an element variable, or a handler's result: nothing, an integer, a real or a text. It converts when it
// is read as another kind.
class Value {
public:
    enum class Kind { Nothing, Integer, Real, Text };

    Value() = default;
    template<WholeNumber T>
    Value(T integer) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(integer))
    {}
    Value(double real) : kind_(Kind::Real), real_(real) {}
    Value(std::string_view text) { setText(text); }
    Value(const std::string& text) { setText(text); }
    Value(const char* text) { setText(text); }

    Value(const Value& other) { *this = other; }
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    void setInteger(std::int64_t integer)
    {
        kind_ = Kind::Integer;
        integer_ = integer;
    }
    void setReal(double real)
    {
        kind_ = Kind::Real;
        real_ = real;
    }
    void setText(std::string_view text);

    Kind kind() const { return kind_; }
    std::int64_t asInteger() const;
    double asReal() const;
    bool asBool() const { return asReal() != 0; }
    // The string lives as long as the value does, even if the value is moved.
    const std::string& asText() const;

private:
    std::string& textStorage() const;

    Kind kind_ = Kind::Nothing;
    void copyNumber(const Value& other)
    {
        if (other.kind_ == Kind::Real)
            real_ = other.real_;
        else
            integer_ = other.integer_;
    }

    // One of the two, as kind_ says, so that a variable takes half a cache line.
    union {
        std::int64_t integer_ = 0;
        double real_;
    };
    mutable std::unique_ptr<std::string> text_;
};

} // namespace menus
