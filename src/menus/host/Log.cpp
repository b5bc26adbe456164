/*
 * Turns logged values into one line of text.
 */
#include "menus/host/Log.h"

namespace menus {

std::string Log::join(std::initializer_list<Value> values)
{
    std::string line;
    for (const Value& value : values) {
        // Compares addresses, so a value equal to the first still gets its tab.
        if (&value != values.begin())
            line += '\t';
        line += value.asText();
    }
    return line;
}

} // namespace menus
