/*
 * Translates between keys and their names, with one table for the named keys and the character
 * itself for capitals and digits.
 */
#include "standin/engine/KeyNames.h"

#include <utility>

namespace standin {

using menus::Key;

namespace {

constexpr std::pair<std::string_view, Key> namedKeys[] = {{"", Key::None},
                                                          {"Backspace", Key::Backspace},
                                                          {"Enter", Key::Enter},
                                                          {"Escape", Key::Escape},
                                                          {"Space", Key::Space}};

} // namespace

std::optional<Key> keyNamed(std::string_view name)
{
    for (const auto& [known, key] : namedKeys) {
        if (known == name)
            return key;
    }
    // The cast relies on these keys having their character's code as value. Lower case is not
    // accepted: "A" names a key, "a" gives nothing.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<Key>(name[0]);
    return std::nullopt;
}

std::string nameOf(Key key)
{
    for (const auto& [name, known] : namedKeys) {
        if (known == key)
            return std::string(name);
    }
    // A key outside the table is taken to be its own character, the reverse of the cast in
    // keyNamed.
    return {static_cast<char>(key)};
}

} // namespace standin
