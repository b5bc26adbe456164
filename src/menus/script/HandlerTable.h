#pragma once

#include "menus/script/Element.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace menus {

// The named handlers of one script class, shared by all its instances. A later entry replaces one of the same name.
class HandlerTable {
public:
    using Entry = Callback<Value(ElementScript&, Runtime&, Arguments)>;

    // A member function of the script.
    template<class Method>
        requires std::is_member_function_pointer_v<Method>
    void add(Name name, Method method)
    {
        using Signature = detail::Signature<Method>;
        insert(name, [method](ElementScript& script, Runtime& runtime, Arguments arguments) {
            return Signature::call(method, arguments, &runtime, static_cast<typename Signature::Owner&>(script));
        });
    }

    // A free function over the script.
    template<class Script>
    void add(Name name, void (*function)(Script&))
    {
        insert(name, [function](ElementScript& script) {
            function(static_cast<Script&>(script));
            return Value();
        });
    }

    void insert(Name, Entry);
    const Entry* find(Name) const;
    // The names of the handlers, in the order of their first insertion.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::string> names_;
};

} // namespace menus
