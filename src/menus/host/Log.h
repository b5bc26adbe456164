#pragma once

#include "menus/host/Service.h"
#include "menus/host/Value.h"

#include <initializer_list>

namespace menus {

// The host's log, a line for each call.
class Log : public Service {
public:
    virtual void write(std::string_view line) = 0;
    // Something is wrong with the layer or with its layout data: an element is missing, or a script has thrown.
    virtual void error(std::string_view line) = 0;

    // Writes the values on one line, with tabs between them.
    template<class... Values>
    void operator()(const Values&... values)
    {
        write(join({Value(values)...}));
    }

private:
    static std::string join(std::initializer_list<Value>);
};

} // namespace menus
