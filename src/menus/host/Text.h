#pragma once

#include "menus/host/Service.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace menus {

// Localisation. All text is UTF-8.
class Text : public Service {
public:
    // The text of a localisation key; an unknown key is its own text.
    virtual std::string translate(std::string_view key) const = 0;
    virtual std::string toUpper(std::string_view text) const = 0;
    virtual std::string withSeparators(std::int64_t amount) const = 0;
    virtual std::string timeLeft(double seconds) const = 0;

    // What the player types, in whole characters.
    virtual bool isValidInput(char32_t character) const = 0;
    virtual int countCharacters(std::string_view text) const = 0;
    virtual void removeLastCharacter(std::string& text) const = 0;
    // Appends the input's valid characters for as long as the text holds fewer than the limit.
    virtual void appendInput(std::string& text, std::string_view input, int limit) const = 0;

    virtual std::string_view textFont() const = 0;
    virtual std::string_view titleFont() const = 0;

    virtual std::string_view language() const = 0;
    virtual std::span<const std::string> supportedLanguages() const = 0;
    virtual void setLanguage(std::string_view code) = 0;
};

} // namespace menus
