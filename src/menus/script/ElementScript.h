#pragma once

#include "menus/host/Host.h"
#include "menus/host/Log.h"
#include "menus/host/Metrics.h"
#include "menus/script/Element.h"
#include "menus/script/HandlerTable.h"

namespace menus {

class Task;

// The base of every element script. The host makes one instance for each element whose layout data names the script.
//
// A script inherits the constructor (`using ElementScript::ElementScript;`), so its fields' initialisers may use self()
// and host(). It overrides the callbacks that it needs, publicly, and lists its stored handlers in describe(). A
// callback that it overrides replaces the template's, which self().runTemplate still reaches.
class ElementScript {
public:
    explicit ElementScript(Element self) : self_(self) {}
    ElementScript(const ElementScript&) = delete;
    ElementScript& operator=(const ElementScript&) = delete;
    virtual ~ElementScript() = default;

    // The handlers that layout data and other scripts may run by name.
    static void describe(HandlerTable&) {}

    virtual void onInit() {}
    virtual void onPostInit() {}
    virtual void onTick(double /*seconds*/) {}
    virtual void onDestroy() {}
    // A popup's close request. A popup without it is removed at once.
    virtual void queuePop() {}

    // For the script of a touch component. Up ends on the component, release ends elsewhere.
    virtual void onTouchDown(const Touch&) {}
    virtual void onTouchDrag(const Touch&) {}
    virtual void onTouchUp(const Touch&) {}
    virtual void onTouchRelease(const Touch&) {}

    Element self() const { return self_; }
    const Host& host() const { return self_.host(); }
    const Metrics& metrics() const { return host().metrics; }

protected:
    // Answers a handler of another element, as a rule a child or a component, with a lambda or a member function. It
    // does nothing once this script's element is freed.
    template<class Function>
    void handle(Element element, Name handler, Function function)
    {
        element.setHandler(handler, guard(bind(std::move(function))));
    }

    // Subscribes to the message that the member function takes.
    template<class Method>
    void subscribe(Name handler, Method method)
    {
        using Subscribed = std::tuple_element_t<0, typename detail::Signature<Method>::ParameterList>;
        self_.setHandler(handler, bind(method));
        self_.subscribe(Subscribed::type, handler);
    }

    // Has the host run a coroutine, which ends with this script's element.
    CoroutineId startCoroutine(Task);
    // Kills the coroutine, if there is one, and empties the handle.
    void killCoroutine(CoroutineId&);

private:
    template<class Function>
    Handler bind(Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            using Signature = detail::Signature<Function>;
            return [this, function](Arguments arguments) {
                return Signature::call(function, arguments, &self_.runtime(),
                                       static_cast<typename Signature::Owner&>(*this));
            };
        } else {
            return makeHandler(std::move(function), &self_.runtime());
        }
    }

    Handler guard(Handler) const;

    Element self_;
};

} // namespace menus
