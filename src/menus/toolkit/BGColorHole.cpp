#include "menus/toolkit/BGColorHole.h"

namespace menus {

void BGColorHole::describe(HandlerTable& handlers)
{
    handlers.add("Setup", &BGColorHole::Setup);
    handlers.add("SetHolePosition", &BGColorHole::SetHolePosition);
    handlers.add("Show", &BGColorHole::Show);
    handlers.add("Hide", &BGColorHole::Hide);
    handlers.add("Tick", &BGColorHole::Tick);
}

void BGColorHole::Setup()
{
    const Element fill = sprite();
    fill.setString("spriteName", backgroundImage);
    fill.setScale(spriteW, spriteH);
    fill.setString("layer", layer);
    fill.setAlpha(alpha);
    fill.attachProgram(loadPrograms()[0]);

    TweenerIn = radiusTween(holeStartSize, holeEndSize);
    TweenerIn->onDone = [this] { self().run("onCompleteShow"); };
    TweenerOut = radiusTween(holeEndSize, holeStartSize);
    TweenerOut->onDone = [this, fill] {
        if (!self().hasHandler("onCompleteHide"))
            return;
        self().run("onCompleteHide");
        fill.setVisible(false);
    };
    SetHolePosition(holeX, holeY);
}

void BGColorHole::Show(bool animate)
{
    // Shown before its set-up, the hole still stands at its end size: the program is loaded for it, though the sprite
    // takes it only at the set-up.
    loadPrograms();
    sprite().setVisible(true);
    showHole(TweenerIn, animate);
}

void BGColorHole::Hide(bool animate)
{
    if (animate && TweenerOut)
        TweenerOut->activate();
    else
        sprite().setVisible(false);
}

void BGColorHole::Tick(double seconds)
{
    if (TweenerIn)
        TweenerIn->Tick(seconds);
    if (TweenerOut)
        TweenerOut->Tick(seconds);
}

} // namespace menus
