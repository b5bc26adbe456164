#pragma once

#include "menus/host/Player.h"
#include "menus/host/Structures.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/ElementFader.h"

#include <memory>
#include <vector>

namespace menus {

// The HUD's panel of the island's activities, laid out as a grid of the buttons that are displayed. It slides out and
// fades in together with its arrow; its buttons take taps only once it stands open.
//
// Each activity button keeps the element variables "isVisible" (it takes a grid cell) and "hidden" (its news does not
// count on the activity badge) in step with its showing and hiding.
class ActivityCenter : public ElementScript {
public:
    static constexpr int NUM_COLUMNS = 3;
    static constexpr double BOTTOM_LABEL_SIZE = 30;
    static constexpr double fadeSeconds = 0.2;

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;

    // Ignored while a fade runs.
    void Show();
    // Always runs, from wherever the fade stands.
    void Hide();
    bool canDisplay() const;
    // Brings every activity button up to date with the game, as after a change of level.
    void Refresh();
    void enableTouches(bool enabled, bool forced = false);
    void sort();

    // Further elements that Refresh reaches; layout data may fill it.
    std::vector<Element> UpdateOnLevel;

private:
    void gotMsgTutorialInitialized(const msg::MsgTutorialInitialized&) { Refresh(); }
    void gotMsgTutorialComplete(const msg::MsgTutorialComplete&) { Refresh(); }
    void gotMsgLevelChanged(const msg::MsgLevelChanged&) { Refresh(); }
    void gotMsgCreateStructure(const msg::MsgCreateStructure&) { Refresh(); }
    void gotMsgDestroyStructure(const msg::MsgDestroyStructure&) { Refresh(); }

    Element panel() const { return self()["Panel"]; }
    std::vector<Element> displayedButtons() const;
    void step(double alpha);
    void fadeEnded(bool opened);

    double BORDER_SIZE() const;
    double gap() const;

    std::unique_ptr<ElementFader> fader_;
    bool isAnimating_ = false;
    bool disableTouches_ = false;
    double properXOffset_ = 0;
    double startXOffset_ = 0;
};

} // namespace menus
