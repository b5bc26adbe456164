/*
 * Stores handlers under the hash of their name, with the names themselves kept apart for listing.
 */
#include "menus/script/HandlerTable.h"

namespace menus {

void HandlerTable::insert(Name name, Entry entry)
{
    // Replacing an entry adds no second name.
    if (const auto [slot, added] = entries_.insert_or_assign(name.hash(), std::move(entry)); added)
        names_.push_back(name.str());
}

const HandlerTable::Entry* HandlerTable::find(Name name) const
{
    const auto found = entries_.find(name.hash());
    return found != entries_.end() ? &found->second : nullptr;
}

} // namespace menus
