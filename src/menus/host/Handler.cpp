/*
 * Converts between Argument and Value, and reads arguments as numbers: a text goes straight from
 * the borrowed view to the leading-number helpers, and the other kinds go through asValue().
 */
#include "menus/host/Handler.h"

namespace menus {

Argument::Argument(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::Integer: *this = value.asInteger(); break;
    case Value::Kind::Real: *this = value.asReal(); break;
    case Value::Kind::Text: *this = value.asText(); break;
    // Stays Absent, the default, so given() is false.
    case Value::Kind::Nothing: break;
    }
}

std::int64_t Argument::asInteger() const
{
    return kind_ == Kind::Text ? leadingInteger(text_) : asValue().asInteger();
}

double Argument::asReal() const
{
    return kind_ == Kind::Text ? leadingReal(text_) : asValue().asReal();
}

Value Argument::asValue() const
{
    switch (kind_) {
    case Kind::Integer: return integer_;
    case Kind::Real: return real_;
    case Kind::Text: return text_;
    case Kind::Absent:
    case Kind::Other: break;
    }
    // Absent arguments, touches, callables and messages all end here.
    return {};
}

} // namespace menus
