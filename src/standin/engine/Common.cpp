#include "standin/engine/Common.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace standin {

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without another separator, find gives npos and the piece runs to the end: "a,,b" yields
        // "a" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool parseNumber(std::string_view text, double& number)
{
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Rejects "12x", where parsing stops early, and "inf", which parses but is not finite.
    return error == std::errc{} && stop == end && std::isfinite(number);
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string wide;
    for (const char signedByte : text) {
        const auto byte = static_cast<unsigned char>(signedByte);
        // Counts leading one bits: 0 for ASCII, 1 for a continuation byte, more for a lead byte.
        // C3 A9 gives 3, then 3 << 6 | 0x29, which is E9. Malformed input is not reported.
        const int marker = std::countl_one(byte);
        if (marker == 1 && !wide.empty())
            wide.back() = wide.back() << 6 | (byte & 0x3fU);
        else
            wide += static_cast<char32_t>(byte & (0x7fU >> marker));
    }
    return wide;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character > 0x7f) + (character > 0x7ff) + (character > 0xffff);
        // The cast below keeps the low byte: C0, E0 or F0 for one to three trailing bytes.
        const unsigned marker = trailing == 0 ? 0 : 0xff80U >> trailing;
        bytes += static_cast<char>(marker | character >> 6 * trailing);
        for (int index = trailing - 1; index >= 0; --index)
            bytes += static_cast<char>(0x80 | (character >> 6 * index & 0x3f));
    }
    return bytes;
}

} // namespace standin
