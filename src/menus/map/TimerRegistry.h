#pragma once

#include "menus/script/Element.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace menus {

// The timed objects of one screen, by id, all stepped from the screen's tick. Adding an id again replaces the older
// object, which lives on until the step that runs it has returned.
class TimerRegistry {
public:
    template<class Timer>
    Timer& add(std::string_view id, Timer timer)
    {
        auto object = std::make_shared<Timer>(std::move(timer));
        Timer& added = *object;
        entries_.insert_or_assign(std::string(id), Entry{std::move(object), &typeid(Timer), &step<Timer>});
        return added;
    }

    // Null for an id that holds nothing, or something else.
    template<class Timer>
    Timer* find(std::string_view id) const
    {
        const auto found = entries_.find(id);
        if (found == entries_.end() || *found->second.type != typeid(Timer))
            return nullptr;
        return static_cast<Timer*>(found->second.object.get());
    }

    // In no particular order. A step may end the screen: once the owner is gone, the others are not stepped.
    void tick(double seconds, Element owner);

private:
    struct Entry {
        std::shared_ptr<void> object;
        const std::type_info* type;
        void (*step)(void*, double);
    };

    template<class Timer>
    static void step(void* timer, double seconds)
    {
        static_cast<Timer*>(timer)->Tick(seconds);
    }

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Entry> stepping_; // kept between ticks, so that a tick allocates nothing
};

} // namespace menus
