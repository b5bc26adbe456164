#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/ElementFader.h"

namespace menus {

// A dark backdrop with a progress bar. It takes every touch while it is shown, and until it has faded out.
class template_load_overlay : public ElementScript {
public:
    static constexpr double FADE_TIME = 0.2;

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    // The callback is told the value once it has taken full effect. A later call drops the callback of an unfinished
    // one.
    void setVisible(bool value, bool fade = false, const Callback<void(bool shown)>& fadeCallback = {});
    bool visible() const { return visible_; }
    // From 0 to 1.
    void updateLoader(double completion);

private:
    void setVisibleByName(bool value, bool fade, const Handler& fadeCallback);
    void setVisibleInternal(bool value);
    Element top() const { return self()["TopElement"]; }
    Element bar() const { return self()["LoaderElement"]; }

    std::unique_ptr<ElementFader> fader_; // from post-initialisation on
    bool visible_ = false;
};

} // namespace menus
