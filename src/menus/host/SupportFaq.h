#pragma once

#include "menus/host/Service.h"

#include <string_view>

namespace menus {

// The support FAQ. Where the host has none, the in-game help lists stand in for it.
class SupportFaq : public Service {
public:
    virtual void openStart() = 0;
    virtual void openTag(std::string_view tag) = 0;
};

// The FAQ by section, which a host offers or lacks apart from the FAQ by tag.
class SupportFaqSections : public Service {
public:
    virtual void openSection(std::string_view section) = 0;
};

} // namespace menus
