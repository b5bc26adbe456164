/*
 * Copies a description into a new string and swaps its placeholders for their values on the way.
 * `FillQuestDescription` finds an opening brace, `readPlaceholder` splits what follows into index
 * and target, and `replacement` asks the host's quests and entities for the text. A brace that
 * opens no valid placeholder is kept as text.
 */
#include "menus/events/FillQuestDescription.h"

#include "menus/host/Entities.h"
#include "menus/host/Host.h"
#include "menus/host/Text.h"

namespace menus {

namespace {

bool isSpace(char c)
{
    // Compares plain ASCII, whatever the locale; a negative char, which std::isspace must not be
    // given, simply matches nothing.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAlphanumeric(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Placeholder {
    // Index and target are views into the description and last no longer than it.
    std::string_view index;
    std::string_view target;
    std::size_t length = 0; // from the opening brace to the closing one
};

// The placeholder that opens at the brace, if one does.
std::optional<Placeholder> readPlaceholder(std::string_view text, std::size_t brace)
{
    std::size_t at = brace + 1;
    const auto skip = [&](auto test) {
        const std::size_t start = at;
        while (at < text.size() && test(text[at]))
            ++at;
        return text.substr(start, at - start);
    };

    skip(isSpace);
    std::string_view index = skip(isDigit);
    if (index.empty())
        return std::nullopt;
    // Kept for the case without a target: reading goes back to here, so "{12:}" fails at its colon
    // and stays as text.
    const std::size_t afterIndex = at;
    skip(isSpace);
    skip([](char c) { return c == ':'; });
    skip(isSpace);
    std::string_view target = skip(isAlphanumeric);
    if (target.empty()) {
        // Without a target of its own, the index gives up its last digit to be the target: "{12}" is index 1 and
        // target 2.
        if (index.size() < 2)
            return std::nullopt;
        target = index.substr(index.size() - 1);
        index.remove_suffix(1);
        at = afterIndex;
    }
    skip(isSpace);
    // An underscore ends the target, so "{0:foo_bar}" is no placeholder either.
    if (at >= text.size() || text[at] != '}')
        return std::nullopt;
    // For "{0:num}" opening at 0 the closing brace is at 6, which gives a length of 7.
    return Placeholder{.index = index, .target = target, .length = at + 1 - brace};
}

std::string replacement(const Host& host, const Quest& quest, const Placeholder& placeholder)
{
    if (placeholder.target == "object") {
        const auto entity = static_cast<EntityId>(host.quests.property(quest.id, placeholder.index, "object"));
        const Entity* found = host.entities.find(entity);
        // An unknown entity leaves an empty string in the placeholder's stead.
        return found ? host.text.translate(found->nameKey) : "";
    }
    if (placeholder.target == "num")
        return std::to_string(host.quests.property(quest.id, placeholder.index, "num"));
    std::string quoted = "'";
    quoted.append(placeholder.target).append(" at ").append(placeholder.index).append("'");
    return quoted;
}

} // namespace

std::string FillQuestDescription(const Host& host, const Quest& quest, std::string_view description)
{
    std::string filled;
    filled.reserve(description.size());
    std::size_t at = 0;
    while (at < description.size()) {
        const std::size_t brace = description.find('{', at);
        if (brace == std::string_view::npos) {
            filled.append(description.substr(at));
            break;
        }
        filled.append(description.substr(at, brace - at));
        if (const std::optional<Placeholder> placeholder = readPlaceholder(description, brace)) {
            filled.append(replacement(host, quest, *placeholder));
            at = brace + placeholder->length;
        } else {
            // Not a placeholder: the brace stays, and the scan goes on after it.
            filled.push_back('{');
            // Going on one character later lets "{{0:num}" keep its first brace and still fill the
            // second.
            at = brace + 1;
        }
    }
    return filled;
}

} // namespace menus
