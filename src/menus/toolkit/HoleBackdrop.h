#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/LayoutField.h"
#include "menus/toolkit/Tweener.h"
#include "menus/toolkit/shaders/Catalogue.h"

namespace menus {

// What the backdrops with a circular hole share. Their owner sets the fields, calls Setup, and ticks them. The hole
// belongs to the programs, so backdrops of one kind all show the same. A backdrop is made without programs: it builds
// none until Setup, or, for a colour hole, until a show that comes first; before that it moves the hole of programs
// that another backdrop built, and writes nothing else.
class HoleBackdrop : public ElementScript {
public:
    // As fractions of the screen.
    void SetHolePosition(double x, double y);

    std::string layer = "HUD";
    double holeStartSize = layoutField(self(), "holeStartSize", 2);
    double holeEndSize = layoutField(self(), "holeEndSize", 0.3);
    double transitionDuration = layoutField(self(), "transitionDuration", 0.5);
    Easing transitionEasing = ease::quadIn;
    double holeX = layoutField(self(), "holeX", 0.5);
    double holeY = layoutField(self(), "holeY", 0.5);

protected:
    HoleBackdrop(Element self, std::initializer_list<Shader> shaders) : ElementScript(self), shaders_(shaders) {}

    // The programs, in the order of the constructor's list, loaded and built where they are not yet. Each is absent
    // when it failed to link.
    const std::vector<Program>& loadPrograms();

    Tweener radiusTween(double from, double to);
    // Places the hole, and either starts the tween or jumps to the end size.
    void showHole(std::optional<Tweener>& tween, bool animate);

private:
    void setRadius(double) const;

    std::vector<Shader> shaders_;
    std::vector<Program> programs_; // once loaded
};

} // namespace menus
