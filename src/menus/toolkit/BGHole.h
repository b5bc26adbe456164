#pragma once

#include "menus/toolkit/HoleBackdrop.h"

namespace menus {

// A gradient and a scrolling pattern with one circular hole. An animated show ends with the element's handler
// "onComplete".
class BGHole : public HoleBackdrop {
public:
    explicit BGHole(Element self) : HoleBackdrop(self, {Shader::Hole, Shader::ScrollingPatternWithHole}) {}

    static void describe(HandlerTable&);

    void Setup();
    // Does nothing before Setup.
    void Show(bool animate);
    // Always at once, with or without animate.
    void Hide(bool /*animate*/ = false) { setVisible(false); }
    void Tick(double seconds);

    std::string gradientImage = "gfx/menu/gradient_bg_map";
    std::string patternImage = "gfx/menu/bg_symbols_map";

    // Made by Setup.
    std::optional<menus::Tweener> Tweener;

private:
    Element gradient() const { return self()["BGGradient"]["Sprite"]; }
    Element pattern() const { return self()["BGPattern"]["Sprite"]; }
    void setVisible(bool) const;
};

} // namespace menus
