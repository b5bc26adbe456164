/*
 * Ties a script's coroutines and guarded handlers to the life of its own element.
 */
#include "menus/script/ElementScript.h"

#include "menus/host/Scheduler.h"
#include "menus/script/Task.h"

#include <utility>

namespace menus {

CoroutineId ElementScript::startCoroutine(Task task)
{
    return menus::startCoroutine(host(), std::move(task), self_.id());
}

void ElementScript::killCoroutine(CoroutineId& coroutine)
{
    host().scheduler.kill(std::exchange(coroutine, CoroutineId::None));
}

Handler ElementScript::guard(Handler handler) const
{
    // The lambda holds the weak handle, not this, so it can still be called once the script is
    // destroyed.
    return [owner = self_, handler = std::move(handler)](Arguments arguments) {
        return owner.script<ElementScript>() ? handler(arguments) : Value();
    };
}

} // namespace menus
