#include "menus/toolkit/BGHole.h"

#include "menus/toolkit/Backdrop.h"

namespace menus {

void BGHole::describe(HandlerTable& handlers)
{
    handlers.add("Setup", &BGHole::Setup);
    handlers.add("SetHolePosition", &BGHole::SetHolePosition);
    handlers.add("Show", &BGHole::Show);
    handlers.add("Hide", &BGHole::Hide);
    handlers.add("Tick", &BGHole::Tick);
}

void BGHole::Setup()
{
    const std::vector<Program>& programs = loadPrograms();
    gradient().setString("spriteName", gradientImage);
    spreadGradient(gradient(), layer);
    gradient().attachProgram(programs[0]);

    pattern().setString("spriteName", patternImage);
    spreadPattern(pattern(), layer);
    pattern().setInt("additive", 1);
    pattern().attachProgram(programs[1]);

    Tweener = radiusTween(holeStartSize, holeEndSize);
    Tweener->onDone = [this] { self().run("onComplete"); };
    SetHolePosition(holeX, holeY);
}

void BGHole::Show(bool animate)
{
    if (!Tweener)
        return;
    setVisible(true);
    showHole(Tweener, animate);
}

void BGHole::Tick(double seconds)
{
    if (Tweener)
        Tweener->Tick(seconds);
}

void BGHole::setVisible(bool visible) const
{
    gradient().setVisible(visible);
    pattern().setVisible(visible);
}

} // namespace menus
