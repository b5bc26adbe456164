#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/LayoutField.h"

namespace menus {

// A bubble ("Sprite") with a "Text" that fades in when shown, and stays for a moment before it fades out. It has no
// tick: two coroutines step its fade, and end with the element's handler "onDoneShow" or "onDoneHide".
class Tooltip : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onDestroy() override { stopCoroutines(); }

    void Show();
    // Each call starts the stay anew.
    void Hide();
    void UpdateAlpha(double alpha);
    // True while it fades or stays, and so false while it rests, even fully visible.
    bool IsShowing() const { return showCo_ != CoroutineId::None || hideCo_ != CoroutineId::None; }

    double duration = layoutField(self(), "duration", 0.67); // of the stay
    menus::FadeTransition FadeTransition;

private:
    Task fadeIn();
    Task stayAndFadeOut();
    Task stepFadeUntil(bool& done);
    void stopCoroutines();

    bool isDoneShow_ = false;
    bool isDoneHide_ = false;
    CoroutineId showCo_ = CoroutineId::None;
    CoroutineId hideCo_ = CoroutineId::None;
};

} // namespace menus
