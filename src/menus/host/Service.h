#pragma once

namespace menus {

// The base of every interface that the host implements. The host owns its services and keeps them for as long as the
// layer lives. A record or a text that a service lends holds until the outermost callback returns.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

} // namespace menus
