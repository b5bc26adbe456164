#pragma once

#include "menus/host/Buffs.h"
#include "menus/host/Host.h"

#include <string>
#include <string_view>
#include <vector>

namespace menus {

// One kind of buff that the buff row can show. The entries are constants, so pointers to them may be kept.
struct BuffEntry {
    enum class Source { Event, PermanentTheme, SeasonalTheme };

    bool isActive(const Host&) const;
    // The tooltip's text as of now, translated.
    std::string description(const Host&) const;

    std::string_view name; // only the log shows it
    std::string_view sprite;
    std::string_view descriptionKey;
    Source source = Source::Event;
    BuffKind event{}; // for Source::Event
};

// The entries that are active now, in the order of the row.
std::vector<const BuffEntry*> activeBuffs(const Host&);

} // namespace menus
