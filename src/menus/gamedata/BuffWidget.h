#pragma once

#include "menus/gamedata/BuffTable.h"
#include "menus/script/ElementScript.h"

namespace menus {

// A row with an icon for each buff that is active as the row is populated. An owner may give it the variables "alpha",
// and "clipX", "clipY", "clipW" and "clipH", which its icons then take.
class BuffWidget : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    // Starts afresh: no buffs, not populated, visible, and the icons' layer.
    void onInit() override;
    void onPostInit() override;

    // Adds icons, and leaves any earlier ones.
    void populate();
    void repopulate();

    void Show();
    void Hide();
    void setVisible();
    void setInvisible();
    // Passes "alpha" on to the icons.
    void update();
    void enable() { tint(color::white); }
    void disable() { tint(color::grey); }
    void updateClipping();

    std::vector<const BuffEntry*> buffs;
    std::string layer{iconLayer};

private:
    static constexpr std::string_view iconLayer = "MidFrontPopUps";

    void showIcons(bool visible);
    void tint(Color);

    const double iconSize_ = 0.125 * metrics().menuScaleX;
    const double spacing_ = 4 * metrics().hudScale;
    bool populated_ = false;
    bool visible_ = true;
};

} // namespace menus
