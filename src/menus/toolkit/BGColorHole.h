#pragma once

#include "menus/toolkit/HoleBackdrop.h"

namespace menus {

// One colour with a circular hole. An animated show ends with the element's handler "onCompleteShow", an animated hide
// with "onCompleteHide"; without that handler the sprite stays visible.
class BGColorHole : public HoleBackdrop {
public:
    explicit BGColorHole(Element self) : HoleBackdrop(self, {Shader::ColorHole}) {}

    static void describe(HandlerTable&);

    void Setup();
    void Show(bool animate);
    void Hide(bool animate);
    void Tick(double seconds);

    std::string backgroundImage = "__BUILTIN__WHITE_TEXTURE";
    double spriteW = layoutField(self(), "spriteW", metrics().screenWidth);
    double spriteH = layoutField(self(), "spriteH", metrics().screenHeight);
    double alpha = layoutField(self(), "alpha", 1);

    // Made by Setup.
    std::optional<Tweener> TweenerIn;
    std::optional<Tweener> TweenerOut;

private:
    Element sprite() const { return self()["BGColorSprite"]["Sprite"]; }
};

} // namespace menus
