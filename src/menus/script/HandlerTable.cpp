#include "menus/script/HandlerTable.h"

namespace menus {

void HandlerTable::insert(Name name, Entry entry)
{
    entries_[name.hash()] = std::move(entry);
}

const HandlerTable::Entry* HandlerTable::find(Name name) const
{
    const auto found = entries_.find(name.hash());
    return found != entries_.end() ? &found->second : nullptr;
}

} // namespace menus
