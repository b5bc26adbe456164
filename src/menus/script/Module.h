#pragma once

namespace menus {

// A shared module that keeps state, or that the host loads by name. It exists once for all its users until the module
// cache is emptied, and lives on after that for those who still hold it. A module without either need is simply a
// namespace.
class Module {
public:
    virtual ~Module() = default;
};

} // namespace menus
