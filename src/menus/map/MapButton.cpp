/*
 * Dresses a button template with an icon and a label and keeps them in step with it: onInit sets
 * their look and chains the touch handlers, onTick copies the template's size to the icon, and the
 * four named handlers run the template's version before they recolour, show or hide the icon. What
 * a tap does is read from buttonAction when the touch ends, so the owner may set it after onInit.
 */
#include "menus/map/MapButton.h"

#include "menus/host/Text.h"

namespace menus {

namespace {

constexpr double overlaySize = 0.75; // times the HUD scale
constexpr double textSize = 0.5;
constexpr double textAutoScaleFactor = 0.01;

} // namespace

void MapButton::describe(HandlerTable& handlers)
{
    handlers.add("enable", &MapButton::enable);
    handlers.add("disable", &MapButton::disable);
    handlers.add("setVisible", &MapButton::setVisible);
    handlers.add("setInvisible", &MapButton::setInvisible);
}

void MapButton::onInit()
{
    const double hud = metrics().hudScale;
    const std::string layer = self()["BoundsSprite"].getString("layer");
    const Element overlay = self()["Overlay"];
    // This size is only a start value, 1.5 at a HUD scale of 2; onTick replaces it as soon as it
    // differs from that of "UpSprite".
    overlay.set(
        {{"sheet", "xml_resources/hud03.xml"}, {"spriteName", "button_mirror_in"}, {"size", overlaySize * hud}});
    overlay.setString("layer", layer);

    const Element text = self()["Text"];
    text.set({{"autoScaleFactor", textAutoScaleFactor},
              {"autoScale", 1},
              {"multiline", 0},
              {"font", host().text.titleFont()},
              {"size", textSize * hud},
              {"hAlign", "center"},
              {"text", "CONTEXTBAR_MIRROR_LABEL"}});
    text.setString("layer", layer);

    const Element touch = self()["Touch"];
    touch.after("onTouchDown", [self = self()] {
        self["Text"].setColor(color::white);
        self["Overlay"].setColor(color::grey);
    });
    touch.after("onTouchUp", [this] {
        self()["Overlay"].setColor(color::white);
        if (buttonAction)
            buttonAction();
    });
    // A release gives the icon its colour back but runs no action; the action belongs to
    // onTouchUp.
    touch.after("onTouchRelease", [self = self()] { self["Overlay"].setColor(color::white); });
}

void MapButton::onTick(double)
{
    const double size = self()["UpSprite"].getFloat("size");
    const Element overlay = self()["Overlay"];
    if (size != overlay.getFloat("size"))
        overlay.setFloat("size", size);
}

void MapButton::enable() const
{
    self().runTemplate("enable");
    self()["Overlay"].setColor(color::white);
}

void MapButton::disable() const
{
    self().runTemplate("disable");
    self()["Overlay"].setColor(color::grey);
}

void MapButton::setVisible() const
{
    self().runTemplate("setVisible");
    self()["Overlay"].setVisible(true);
}

void MapButton::setInvisible() const
{
    self().runTemplate("setInvisible");
    self()["Overlay"].setVisible(false);
}

} // namespace menus
