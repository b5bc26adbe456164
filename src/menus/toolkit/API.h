#pragma once

#include "menus/host/Api.h"
#include "menus/host/Log.h"

namespace menus {

// Logs the host's scripting interface as a stub listing, which an editor can read for completion.
void listAPI(Log&, const ApiDescription&);

} // namespace menus
