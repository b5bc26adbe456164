#pragma once

#include "standin/game/Backend.h"

namespace standin {

inline constexpr double frameSeconds = 1.0 / 60;

// A whole stand-in host with the layer running on it, and a player's hands. What a player could not do throws Failure.
//
// A path names an element or a component: "bg/YesButton", "btn_info/attachedTemplate". Its first name is a bar button's
// id, a popup's name, or is looked up in the popups from the top down; each further name is looked up below the last.
class StandIn {
public:
    // Both outlive the stand-in.
    StandIn(World&, const Layouts&);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    // Enters the island screen, in its default context.
    void start();

    void frame(double seconds = frameSeconds);
    // As many ordinary frames as cover the time.
    void wait(double seconds);
    // Runs something that the host does by itself, as one of its outermost callbacks.
    void act(const Callback<void()>& action);

    Element find(std::string_view path);
    Element at(std::string_view path);
    bool isShown(std::string_view path);
    bool canTap(std::string_view path);

    void select(std::string_view label);
    void deselect();
    void tap(std::string_view path);
    void press(std::string_view path);
    // Over several frames. The finger rests before it lifts, unless it flings.
    enum class Ending { Rest, Fling };
    void drag(std::string_view path, Point distance, Ending = Ending::Rest);
    void drag(Point from, Point distance, Ending = Ending::Rest);
    void pinch(std::string_view path, double factor);
    void answer(bool choice);

    World& world;
    Engine engine;
    Backend backend;
    Menus layer;

private:
    Point pointOn(std::string_view path);
    void requireNoDialog() const;
};

} // namespace standin
