#pragma once

#include "menus/host/Service.h"

namespace menus {

// Mail, friends and tribes.
class Social : public Service {
public:
    virtual bool hasNewMail() const = 0;
    virtual void hideMailIndicator() = 0;
};

} // namespace menus
