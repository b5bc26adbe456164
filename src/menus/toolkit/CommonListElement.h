#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// An entry of a ScrollingPanel. It greys, switches, clips and fades the components that are registered with it. A tap
// on its "Touch", which it fits round its "bg", runs the element's handler "onSelected" with the element, even while
// the entry is disabled.
class CommonListElement : public ElementScript {
public:
    enum class SelectVisibility { Unaffected = 0, WhileSelected = 1, WhileUnselected = 2 };

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void onInit() override;

    void registerGraphics(Element graphicComponent, SelectVisibility = SelectVisibility::Unaffected);
    void registerTouch(Element touchComponent);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isVisible() const { return visible_; }
    // Only records the flag.
    void setVisible(bool visible) { visible_ = visible; }
    Rect getClipping() const { return clip_; }
    // The same by name: the receiver is run with the rectangle's x, y, width and height, in that order.
    void giveClipping(const Handler& receiver) const;
    void setClipping(double x, double y, double width, double height);
    double getAlpha() const { return alpha_; }
    // An entry that has all but faded takes no touches.
    void setAlpha(double alpha);

    void updateGraphicColor();
    void updateGraphicVisibility();

private:
    struct Graphic {
        Element component;
        SelectVisibility rule;
    };

    void fitTouch();
    void beginTouch(const Touch&);
    void measureDrag(const Touch&);
    void endTouch();

    std::vector<Graphic> graphics_;
    std::vector<Element> touches_;
    Rect clip_{0, 0, metrics().screenWidth, metrics().screenHeight};
    bool enabled_ = true;
    bool visible_ = true;
    bool selected_ = false;
    double alpha_ = 1;
    double dragged_ = 0; // up and down together, since the finger came down
    double touchY_ = 0;
};

} // namespace menus
