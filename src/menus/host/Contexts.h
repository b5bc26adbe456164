#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Ids.h"
#include "menus/host/Keys.h"
#include "menus/host/Service.h"

#include <optional>
#include <string_view>

namespace menus {

// One button of a context, as the context table defines it.
struct BarButtonRecord {
    std::string id;
    std::string sheet;
    std::string image;
    std::string labelKey;
    double scale = 1;
    bool flipHorizontally = false;
    bool flipVertically = false;
    std::string attachedTemplate;
    std::string handler;
    std::string keyMapping;
};

// Where the context bar reads the current context's buttons, and hands back the elements that it built for them.
class BarSource : public Service {
public:
    virtual int buttonCount() const = 0;
    virtual BarButtonRecord buttonRecord(int index) const = 0;
    virtual std::string_view sheetName() const = 0;
    virtual std::string_view upSpriteName() const = 0;
    virtual Anchors anchors() const = 0;
    virtual void takeButton(int index, NodeId element) = 0;
};

// What a built button shows and does.
struct ButtonLook {
    std::string_view image;
    std::string_view label;
    std::string_view handler;
    std::optional<std::string_view> attachedTemplate; // absent keeps the one that it has
};

// The island screen's context manager. Buttons are addressed by the ids of their slots; an edit of an id that the
// current context lacks does nothing, and every switch starts again from the new context's own buttons.
class Contexts : public Service {
public:
    virtual std::string_view current() const = 0;
    virtual std::string_view defaultContext() const = 0;
    virtual std::string_view returnContext() const = 0;
    virtual void setReturnContext(std::string_view) = 0;
    virtual std::string_view oninitHandler() const = 0;
    // True when the island screen is idle, at rest in its default context.
    virtual bool isIdle() const = 0;

    // Takes effect, name and rebuild, after the outermost callback has returned. Any switch drops a pending one.
    virtual void switchTo(std::string_view context) = 0;
    // Both take effect before they return; the second is for use inside a bar button's tap.
    virtual void switchNow(std::string_view context) = 0;
    virtual void switchNowFromTap(std::string_view context) = 0;

    // The HUD's element, with the currency counters, "Buffs" and "ViewButton". None on a screen without one.
    virtual NodeId hud() const = 0;

    // A switch shows a hidden bar again.
    virtual void setBarVisible(bool) = 0;
    // In menu units.
    virtual double barHeight() const = 0;
    // The source lives at least as long as the tree with that root.
    virtual BarSource& barSource(NodeId root) = 0;

    virtual void setButtonVisible(std::string_view id, bool) = 0;
    virtual void setButtonEnabled(std::string_view id, bool) = 0;
    // An empty sheet keeps the button's own.
    virtual void setButtonImage(std::string_view id, std::string_view image, std::string_view sheet) = 0;
    virtual void setButtonLabel(std::string_view id, std::string_view key) = 0;
    virtual void setButtonHandler(std::string_view id, std::string_view handler) = 0;
    virtual void setButtonAttachedTemplate(std::string_view id, std::string_view templateName) = 0;
    virtual void setButtonFlipped(std::string_view id, bool horizontally) = 0;
    virtual void setButtonKey(std::string_view id, Key) = 0;
    virtual void changeButton(std::string_view id, const ButtonLook&) = 0;

    // The slot's button goes, and each later button moves one slot towards it. Ids stay with their slots.
    virtual void removeButton(std::string_view id) = 0;
    // The new button takes the slot, and the slot's own and every later button move one slot on.
    virtual void insertButton(std::string_view id, const ButtonLook&) = 0;

    virtual NodeId button(std::string_view id) const = 0;
    // The look's texts hold until the button is next edited.
    virtual ButtonLook buttonLook(std::string_view id) const = 0;
    virtual bool isButtonEnabled(std::string_view id) const = 0;
    // The id of the first button that shows the image, or "".
    virtual std::string_view findButtonByImage(std::string_view image) const = 0;

    // The context info and its bars "level", "happiness" and "titansoul_level". A fill of 1 is full.
    virtual void setInfoVisible(bool) = 0;
    virtual void setProgress(std::string_view bar, double fill) = 0;
    virtual void setProgressLabel(std::string_view bar, std::string_view text) = 0;
};

} // namespace menus
