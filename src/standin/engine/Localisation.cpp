/*
 * Looks up display texts, formats numbers and times, and edits typed text. A text given through
 * define() hides the layout files' translation of the same key. The editing functions share one
 * test for the first byte of a UTF-8 character, so they count, append and remove whole code
 * points. Setting the language changes what language() reports and leaves the lookups as they are.
 */
#include "standin/engine/Localisation.h"

#include "standin/engine/Engine.h"

#include <algorithm>

namespace standin {

namespace {

// Continuation bytes have the form 10xxxxxx. Of the two bytes of "é", 0xC3 0xA9, the first counts
// and the second does not.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

} // namespace

// A text without an entry comes back unchanged. The view points into a table or into the argument,
// so it must not outlive either.
std::string_view Localisation::shown(std::string_view text, bool translated) const
{
    for (const auto* table : {&defined_, &engine_.layouts.translations}) {
        if (const auto found = table->find(text); translated && found != table->end())
            return found->second;
    }
    return text;
}

std::string Localisation::toUpper(std::string_view text) const
{
    std::string upper(text);
    for (char& character : upper) {
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
    }
    return upper;
}

std::string Localisation::withSeparators(std::int64_t amount) const
{
    std::string text = std::to_string(amount);
    const std::size_t firstDigit = amount < 0;
    // Works from the right, so that an insertion leaves the positions still to come valid: 1234567
    // becomes "1234,567", then "1,234,567". A minus sign is not counted as a digit, so -123456
    // gives "-123,456".
    for (std::size_t at = text.size(); at > firstDigit + 3;)
        text.insert(at -= 3, 1, ',');
    return text;
}

// The two largest units: "2d 5h", "5h 0m", "3m 20s", "20s".
std::string Localisation::timeLeft(double seconds) const
{
    struct Unit {
        std::int64_t seconds;
        char letter;
    };
    constexpr Unit units[] = {{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}};

    // A negative time shows as "0s".
    const std::int64_t whole = std::max<std::int64_t>(0, toInteger(seconds));
    for (std::size_t index = 0; index + 1 < std::size(units); ++index) {
        const Unit& large = units[index];
        const Unit& small = units[index + 1];
        if (whole >= large.seconds)
            return std::to_string(whole / large.seconds) + large.letter + ' ' +
                   std::to_string(whole % large.seconds / small.seconds) + small.letter;
    }
    return std::to_string(whole) + 's';
}

// Any Unicode character but the control characters, and those refused.
bool Localisation::isValidInput(char32_t character) const
{
    const bool isControl = character < ' ' || (character >= 0x7f && character < 0xa0);
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    return !isControl && !isSurrogate && character <= 0x10ffff && refusedInput.find(character) == std::u32string::npos;
}

int Localisation::countCharacters(std::string_view text) const
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
}

void Localisation::removeLastCharacter(std::string& text) const
{
    // base() lies one past the byte found, hence the step back to the character's first byte. An
    // empty text stays empty.
    const auto last = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    text.erase(last == text.rend() ? text.begin() : last.base() - 1, text.end());
}

void Localisation::appendInput(std::string& text, std::string_view input, int limit) const
{
    for (auto first = input.begin(); first != input.end() && countCharacters(text) < limit;) {
        // Starting at first + 1 takes at least one byte, so the loop advances even on a stray
        // continuation byte. A refused character is skipped and the rest still gets its turn.
        const auto next = std::find_if(first + 1, input.end(), startsCharacter);
        const std::string_view character(first, next);
        if (const auto decoded = decodeUtf8(character); decoded.size() == 1 && isValidInput(decoded.front()))
            text += character;
        first = next;
    }
}

void Localisation::setLanguage(std::string_view code)
{
    engine_.trace.add("request", "setLanguage", code);
    language_ = code;
}

} // namespace standin
