#pragma once

namespace menus {

// Which of the features for testers and administrators this client shows.
struct BuildFlags {
    bool qa = false;
    bool debug = false;
    bool admin = false;
    // Buttons for testers.
    bool testBreedButtons = false;
    bool scratchTestButton = false;
};

} // namespace menus
