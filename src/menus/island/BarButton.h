#pragma once

#include "menus/host/Contexts.h"
#include "menus/script/Element.h"

namespace menus {

// One slot of the context bar, by its id. Every edit goes through the host's context manager, and does nothing when the
// current context has no such slot.
class BarButton {
public:
    // The id's text must outlive the object.
    BarButton(Runtime& runtime, std::string_view id) : runtime_(&runtime), id_(id) {}

    std::string_view id() const { return id_; }
    Element element() const;
    // The attached indicator (a sale, event or lock tag), or an empty element.
    Element indicator() const { return element().child("attachedTemplate"); }
    ButtonLook look() const { return contexts().buttonLook(id_); }
    bool isEnabled() const { return contexts().isButtonEnabled(id_); }

    void setVisible(bool visible) const { contexts().setButtonVisible(id_, visible); }
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    void setEnabled(bool enabled) const { contexts().setButtonEnabled(id_, enabled); }
    void enable() const { setEnabled(true); }
    void disable() const { setEnabled(false); }

    void setImage(std::string_view image, std::string_view sheet = {}) const
    {
        contexts().setButtonImage(id_, image, sheet);
    }
    void setLabel(std::string_view key) const { contexts().setButtonLabel(id_, key); }
    void setHandler(std::string_view handler) const { contexts().setButtonHandler(id_, handler); }
    void setAttachedTemplate(std::string_view name) const { contexts().setButtonAttachedTemplate(id_, name); }
    void change(const ButtonLook& look) const { contexts().changeButton(id_, look); }

    // Each later button moves one slot towards this one, or away from it.
    void removeShifting() const { contexts().removeButton(id_); }
    void insert(const ButtonLook& look) const { contexts().insertButton(id_, look); }

    // The explaining lock: drawn disabled and without the press animation, yet a tap still runs the handler, which
    // tells the player why.
    void lock() const;
    void lock(std::string_view explainingHandler) const;

    // Shows the attached indicator at the HUD's scale, or hides it.
    void showTag(bool shown) const;

private:
    Contexts& contexts() const;

    Runtime* runtime_;
    std::string_view id_;
};

} // namespace menus
