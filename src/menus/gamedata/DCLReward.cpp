/*
 * Shows one reward and, on request, flies its icon to a target in the HUD or the context bar,
 * where particles burst. Init() works out the reward's appearance and must run before
 * onPostInit(), which dresses the animation and the icon from it. ShowRewardParticle() sets up the
 * flight, the icon's tick moves it on, and its callbacks show the icon, move it and finish with
 * burst().
 */
#include "menus/gamedata/DCLReward.h"

#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Particles.h"

namespace menus {

namespace {

constexpr double flightSeconds = 1;
// The place counts from one, so rewards set off in turn: index 0 waits 0.67 seconds and index 2
// waits 2.01.
constexpr double delayPerPlaceSeconds = 0.67;
constexpr double burstScale = 0.75;

} // namespace

void DCLReward::describe(HandlerTable& handlers)
{
    handlers.add("updateAlpha", &DCLReward::updateAlpha);
    handlers.add("updateClippingEx", &DCLReward::updateClippingEx);
    handlers.add("updateClipping", &DCLReward::updateClipping);
    handlers.add("ShowRewardParticle", &DCLReward::ShowRewardParticle);
}

void DCLReward::Init(const Reward& reward, int index, const RewardOptions& options)
{
    index_ = index;
    std::optional<RewardAppearance> appearance = appearanceOf(host(), reward, options);
    if (!appearance)
        host().log("Couldn't find appearance for reward type = ", reward.type);
    // A reward without an appearance gets a default one, so the variables below are written in
    // either case and later steps need no check.
    appearance_ = std::move(appearance).value_or(RewardAppearance{});

    self().set({{"ItemTitle", appearance_.title},
                {"AnimationFile", appearance_.animationFile},
                {"AnimationName", appearance_.animationName},
                {"CostumeId", appearance_.costume},
                {"BgAnimationFile", appearance_.bgAnimationFile},
                {"BgAnimationName", appearance_.bgAnimationName},
                {"TintR", appearance_.tint.red},
                {"TintG", appearance_.tint.green},
                {"TintB", appearance_.tint.blue}});
}

void DCLReward::onInit()
{
    // The flight has no clock of its own; it moves on only through the icon's tick.
    handle(icon(), "onTick", [this](double seconds) { flight_.Tick(seconds); });
    handle(icon(), "SetVisible", &DCLReward::showIcon);
}

void DCLReward::onPostInit()
{
    const Element animation = self()["Anim"]["Sprite"];
    if (!appearance_.sporeImage.empty()) {
        host().components.remapLayer(animation.id(), "SPORE", appearance_.sporeImage);
        // The egg with its spore may stand otherwise than the bare egg did.
        animation.recomputeLayout();
    }
    animation.setOffset({0, appearance_.animationYOffset});

    icon()["Sprite"].set({{"spriteName", appearance_.iconSprite}, {"sheetName", appearance_.iconSheet}});
    // The reward starts unseen. The icon waits for its flight, and the animation and name wait for
    // a call of updateAlpha().
    showIcon(false);
    updateAlpha(0);
}

// The sprites' colour is scaled along with their alpha, so at 0.5 they are half transparent and
// also half as bright. The name changes only its alpha.
void DCLReward::updateAlpha(double alpha)
{
    const Element anim = self()["Anim"];
    for (const Element sprite : {anim["Sprite"], anim["SpriteBG"]}) {
        sprite.setAlpha(alpha);
        sprite.setColor({alpha, alpha, alpha});
    }
    self()["NameFrame"]["Text"].setAlpha(alpha);
}

void DCLReward::updateClippingEx(double x, double y, double width, double height)
{
    const Element anim = self()["Anim"];
    for (const Element part : {self()["Touch"], anim["Sprite"], anim["SpriteBG"], self()["NameFrame"]["Text"]})
        part.setClip({x, y, width, height});
}

// Reads the clip from the element's variables, so these must be set before the handler is called.
void DCLReward::updateClipping()
{
    updateClippingEx(self().getFloat("clipX"), self().getFloat("clipY"), self().getFloat("clipW"),
                     self().getFloat("clipH"));
}

void DCLReward::ShowRewardParticle()
{
    const Element target = findTarget();
    if (!target) {
        host().log("Could not find target!");
        return;
    }
    host().log("Found target!");

    const Point from = self().rect().center();
    const Point to = target.rect().center();
    // The assignment replaces the whole flight, callbacks included, so the callbacks have to be
    // set after it.
    flight_ = {.startX = from.x,
               .startY = from.y,
               .endX = to.x,
               .endY = to.y,
               .duration = flightSeconds,
               .delayOnShow = delayPerPlaceSeconds * (index_ + 1),
               .easeX = ease::quadOut,
               .easeY = ease::backOut};
    flight_.onUpdate = [this](double x, double y) { icon().setOffset({x, y}); };
    // Runs after this method has returned, so the start point is captured by value. The icon is
    // moved there before it is shown, or it would appear for a moment at its old place.
    flight_.onDoneDelay = [this, from] {
        icon().setOffset(from);
        showIcon(true);
    };
    flight_.onDoneShow = [this, to] { burst(to); };
    flight_.Show();
}

// A target in neither place gives an empty Element, on which ShowRewardParticle() logs and leaves
// without a flight.
Element DCLReward::findTarget() const
{
    const auto [place, name] = appearance_.target;
    if (place == FlightTarget::Place::Hud)
        return Element(self().runtime(), host().contexts.hud()).find(name);
    if (place == FlightTarget::Place::ContextBar)
        return {self().runtime(), host().contexts.button(name)};
    return {};
}

void DCLReward::showIcon(bool visible)
{
    icon()["Sprite"].setVisible(visible);
    icon()["Trail"].setVisible(visible);
}

// The icon is hidden as the particles start, so they take its place at the centre of the target.
void DCLReward::burst(Point position)
{
    host().log("Done!");
    showIcon(false);
    host().particles.play({.file = appearance_.burst.file,
                           .imagePrefix = appearance_.burst.imagePrefix,
                           .position = position,
                           .layer = "Tutorial",
                           .scale = burstScale});
}

} // namespace menus
