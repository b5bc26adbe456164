#pragma once

// The host's own description of its scripting interface, which the hook "API" lists for developers.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace menus {

struct ApiValue {
    std::string name;
    std::variant<bool, std::int64_t, double, std::string> value;
};

// The binding's record of a type.
struct ApiType {
    std::string name;
    std::vector<std::string> bases;
    std::vector<std::string> functions;
};

// The members may come in any order.
struct ApiTable {
    std::string name;
    std::optional<ApiType> type;
    std::vector<ApiValue> values;
    std::vector<std::string> functions;
    std::vector<ApiTable> tables;
};

struct ApiDescription {
    std::vector<std::string> globalFunctions;
    ApiTable system;
    ApiTable game;
};

} // namespace menus
