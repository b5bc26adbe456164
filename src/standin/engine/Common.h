#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace menus {}

namespace standin {

// The stand-in exists to serve the layer, and speaks its vocabulary throughout.
using namespace menus;

class Engine;

// Bad input or a failed expectation: one clear message for the user.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string inQuotes(std::string_view text);
// The pieces between separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);
// False unless the whole text is a finite number.
bool parseNumber(std::string_view text, double& number);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace standin
