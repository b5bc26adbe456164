#pragma once

#include "menus/host/Service.h"
#include "menus/host/Value.h"

#include <initializer_list>

namespace menus {

struct AnalyticsField {
    std::string_view key;
    Value value;
};

// Events for the game's statistics.
class Analytics : public Service {
public:
    virtual void send(std::string_view event, std::initializer_list<AnalyticsField> fields) = 0;
};

} // namespace menus
