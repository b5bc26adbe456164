/*
 * Converts between the kinds a value can hold, without changing the stored kind when it is read.
 * Texts are read by their leading number, with whole numbers tried first and reals as the
 * fallback. Numbers read as text are written into the same heap string that holds a real text, so
 * kind_ alone tells whether that string is content or a rendering.
 */
#include "menus/host/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace menus {

namespace {

// Drops what from_chars does not take: leading blanks and a plus sign.
std::string_view numberPart(std::string_view text)
{
    // For an empty or all-blank text the search gives npos, which min cuts down to the size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::int64_t toInteger(double real)
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(real))
        return 0;
    // The maximum rounds up to 2^63 as a double, so >= is needed: casting 2^63 itself would be
    // undefined.
    if (real >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (real <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<std::int64_t>(real);
}

std::int64_t leadingInteger(std::string_view text)
{
    text = numberPart(text);
    const char* const end = text.data() + text.size();
    std::int64_t integer = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, integer);
    // "1e3" stops at the 'e' and is read again as a real, giving 1000 instead of 1. Plain digits
    // stay exact even above 2^53, and those that overflow saturate through the real.
    const bool goesOnAsReal = stop != end && (*stop == '.' || *stop == 'e' || *stop == 'E');
    return error == std::errc{} && !goesOnAsReal ? integer : toInteger(leadingReal(text));
}

double leadingReal(std::string_view text)
{
    text = numberPart(text);
    double real = 0;
    std::from_chars(text.data(), text.data() + text.size(), real);
    // Words such as "info" and "nanny" do not start with a number.
    return std::isfinite(real) ? real : 0;
}

Value::Value(Value&& other) noexcept
{
    *this = std::move(other);
}

Value& Value::operator=(const Value& other)
{
    if (other.kind_ == Kind::Text)
        setText(*other.text_);
    kind_ = other.kind_;
    copyNumber(other);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    // Must come before the exchange, since it reads other.kind_ to pick the union member.
    copyNumber(other);
    kind_ = std::exchange(other.kind_, Kind::Nothing);
    text_ = std::move(other.text_);
    return *this;
}

void Value::setText(std::string_view text)
{
    textStorage().assign(text);
    kind_ = Kind::Text;
}

std::int64_t Value::asInteger() const
{
    switch (kind_) {
    case Kind::Integer: return integer_;
    case Kind::Real: return toInteger(real_);
    case Kind::Text: return leadingInteger(*text_);
    case Kind::Nothing: break;
    }
    return 0;
}

double Value::asReal() const
{
    switch (kind_) {
    case Kind::Integer: return static_cast<double>(integer_);
    case Kind::Real: return real_;
    case Kind::Text: return leadingReal(*text_);
    case Kind::Nothing: break;
    }
    return 0;
}

const std::string& Value::asText() const
{
    static const std::string none;
    if (kind_ == Kind::Nothing)
        return none;
    if (kind_ == Kind::Text)
        return *text_;

    // Fourteen digits hide binary rounding: 0.1 + 0.2 reads "0.3".
    constexpr int significantDigits = 14;
    char digits[32];
    const std::to_chars_result written =
        kind_ == Kind::Integer
            ? std::to_chars(digits, std::end(digits), integer_)
            : std::to_chars(digits, std::end(digits), real_, std::chars_format::general, significantDigits);
    // Overwrites the string that an earlier call returned, while kind_ stays numeric.
    return textStorage().assign(digits, written.ptr);
}

std::string& Value::textStorage() const
{
    if (!text_)
        text_ = std::make_unique<std::string>();
    return *text_;
}

} // namespace menus
