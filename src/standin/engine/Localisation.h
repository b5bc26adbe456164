#pragma once

#include "menus/host/Text.h"
#include "standin/engine/Layouts.h"

namespace standin {

// The layout files' translations, the same in every language, and the host's ways of writing numbers and times.
class Localisation final : public Text {
public:
    explicit Localisation(Engine& engine) : engine_(engine) {}

    // Gives a key a text, over the layout files' own.
    void define(const std::string& key, const std::string& text) { defined_[key] = text; }
    // What a text component shows for its variable "text".
    std::string_view shown(std::string_view text, bool translated) const;

    std::string translate(std::string_view key) const override { return std::string(shown(key, true)); }
    std::string toUpper(std::string_view) const override;
    std::string withSeparators(std::int64_t) const override;
    std::string timeLeft(double seconds) const override;
    bool isValidInput(char32_t) const override;
    int countCharacters(std::string_view) const override;
    void removeLastCharacter(std::string&) const override;
    void appendInput(std::string& text, std::string_view input, int limit) const override;
    std::string_view textFont() const override { return "font_main"; }
    std::string_view titleFont() const override { return "font_title"; }
    std::string_view language() const override { return language_; }
    std::span<const std::string> supportedLanguages() const override { return languages; }
    void setLanguage(std::string_view code) override;

    std::vector<std::string> languages{"en", "fr", "de", "es", "it", "pt", "ru", "tr", "ja"};
    // Typing refuses these besides the control characters.
    std::u32string refusedInput;

private:
    Engine& engine_;
    Layouts::ByName<std::string> defined_;
    std::string language_ = "en";
};

} // namespace standin
