/*
 * Steps a snapshot that shares ownership of the timers, so a step may add or replace entries; one
 * added meanwhile waits for the next tick.
 */
#include "menus/map/TimerRegistry.h"

namespace menus {

void TimerRegistry::tick(double seconds, Element owner)
{
    std::vector<Entry> stepping = std::move(stepping_);
    stepping.clear();
    for (const auto& [id, entry] : entries_)
        stepping.push_back(entry);
    for (const Entry& entry : stepping) {
        if (!owner)
            break;
        entry.step(entry.object.get(), seconds);
    }
    stepping.clear();
    stepping_ = std::move(stepping);
}

} // namespace menus
