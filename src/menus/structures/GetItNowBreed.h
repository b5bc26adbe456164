#pragma once

#include "menus/script/ElementScript.h"
#include "menus/structures/GetItNowSlide.h"

namespace menus {

// The host's get-it-now popup about a breeding: it slides in, and out again when the host asks to close it.
//
// The popup "popup_get_it_now_breed". Its layout contract is the get-it-now slide's (GetItNowSlide.h), and no more.
class GetItNowBreed : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onTick(double seconds) override { slide_.Tick(seconds); }
    void queuePop() override { slide_.Close(); }

private:
    SlideIn slide_ = getItNowSlide(self());
};

} // namespace menus
