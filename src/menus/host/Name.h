#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace menus {

// The name of a variable, a child, a handler or a message type. A literal is hashed at compile time, and names compare
// by hash. A Name only borrows its text: keep a std::string where a name must outlive the call.
class Name {
public:
    constexpr Name() = default;

    template<std::size_t Length>
    consteval Name(const char (&literal)[Length]) : Name(std::string_view(literal, Length - 1))
    {}

    template<std::same_as<const char*> Pointer>
    constexpr Name(const Pointer& text) : Name(std::string_view(text))
    {}

    Name(const std::string& text) : Name(std::string_view(text)) {}

    constexpr Name(std::string_view text) : text_(text)
    {
        for (const char character : text)
            mix(character);
    }

    // Name{"entry", 12} is "entry12", made without building a string.
    constexpr Name(const Name& prefix, std::int64_t number) : hash_(prefix.hash_), text_(prefix.text_), number_(number)
    {
        if (number < 0)
            mix('-');
        mixDigits(number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number));
    }

    constexpr std::uint64_t hash() const { return hash_; }
    // That of a Name{prefix, number}. A name made from a text alone has none, even if the text ends in digits.
    constexpr std::optional<std::int64_t> number() const
    {
        return number_ == noNumber ? std::nullopt : std::optional<std::int64_t>(number_);
    }
    constexpr bool empty() const { return hash_ == emptyHash; }
    std::string str() const;

    friend constexpr bool operator==(const Name& left, const Name& right) { return left.hash_ == right.hash_; }

private:
    // 64-bit FNV-1a.
    static constexpr std::uint64_t emptyHash = 0xcbf29ce484222325;
    static constexpr std::uint64_t prime = 0x100000001b3;
    static constexpr std::int64_t noNumber = INT64_MIN;

    constexpr void mix(char character) { hash_ = (hash_ ^ static_cast<unsigned char>(character)) * prime; }

    constexpr void mixDigits(std::uint64_t number)
    {
        if (number >= 10)
            mixDigits(number / 10);
        mix(static_cast<char>('0' + number % 10));
    }

    std::uint64_t hash_ = emptyHash;
    std::string_view text_;
    std::int64_t number_ = noNumber;
};

} // namespace menus
