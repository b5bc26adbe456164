#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/ElementFader.h"

#include <memory>

namespace menus {

// The "load_map" overlay, which covers the way back from the map to the island the player is on. The host drives its
// loader bar and fades it out; it removes itself when the fade has ended.
//
// Parts: the overlay's "Touch", which blocks touches until the fade-out begins, and "LoaderElement" with its "Loader",
// whose "width" it reads and whose "maskW" it writes; the fader takes every drawn component of the tree. The host
// calls `updateLoader` (completion and state: 0 empty, 1 the first quarter, 2 the rest, 3 full) and `FadeOut`.
class MapLoad : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override;

    void FadeOut();
    // A bar in two phases: the first fills a quarter, the second the rest. State 3 is full; other states change
    // nothing.
    void updateLoader(double completion, int state) const;

private:
    std::unique_ptr<ElementFader> fader_;
};

} // namespace menus
