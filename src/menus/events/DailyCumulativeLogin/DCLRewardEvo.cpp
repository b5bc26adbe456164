/*
 * Shows the awakener's step from one stage to the next by drawing both and fading the previous one
 * out. `appearanceOf` turns the player's reward index into a stage before and a stage after;
 * `Init` stores the result and hands it to the template, and `onPostInit` puts it on the sprites,
 * so `Init` has to run first. From then on the tile's own fade, stepped by `onTick`, and the alpha
 * given to `updateAlpha` both act on the previous stage.
 */
#include "menus/events/DailyCumulativeLogin/DCLRewardEvo.h"

#include "menus/host/Calendar.h"
#include "menus/host/Entities.h"
#include "menus/host/Host.h"
#include "menus/host/Metrics.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"

#include <array>

namespace menus {

namespace {

constexpr std::array<std::string_view, 4> ANIMS{"colosseye_closed_idle_01", "colosseye_closed_idle_02",
                                                "colosseye_closed_idle_03", "colosseye_closed_idle_04"};
// Has to equal the size of ANIMS: stageName checks against it before it indexes.
constexpr int stages = 4;
constexpr double animationRise = 36; // times the menu's horizontal scale
constexpr double previousStageStays = 1;
constexpr double previousStageFades = 2;

// Rounded down, also below 0: the day before the first collect lies in stage -1.
int floorDivide(int value, int divisor)
{
    // C++ division drops the fraction towards 0, so -1 / 7 gives 0; as 0 * 7 lies above -1, the
    // result is lowered to -1. This holds only for a divisor above 0.
    const int quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::string stageName(int stage)
{
    return stage >= 0 && stage < stages ? std::string(ANIMS[static_cast<std::size_t>(stage)]) : std::string();
}

// The awakener's alias with the stage that it reaches, of all four.
std::string progressName(const Host& host, const Entity& awakener, int stage)
{
    std::string alias = host.text.translate("STRUCTURE_AWAKENER_ISLAND");
    if (!awakener.islandNameKey.empty())
        alias = replacePlaceholders(alias, {{"${ISLAND}", host.text.translate(awakener.islandNameKey)}});
    return replacePlaceholders(host.text.translate("AWAKENER_PROGRESS"),
                               {{"${NAME}", alias}, {"${CURRENT}", stage}, {"${TOTAL}", stages}});
}

} // namespace

void DCLRewardEvo::describe(HandlerTable& handlers)
{
    handlers.add("Init", &DCLRewardEvo::Init);
    handlers.add("updateClipping", &DCLRewardEvo::updateClipping);
    handlers.add("updateAlpha", &DCLRewardEvo::updateAlpha);
}

DCLRewardEvo::Appearance DCLRewardEvo::appearanceOf(const Host& host)
{
    Appearance look;
    const Structure* awakener = host.structures.awakener();
    const EntityId entity = awakener ? awakener->entity : EntityId::None;
    const DailyLoginState& login = host.calendar.dailyLogin();
    const LoginCalendar* calendar = host.calendar.find(login.calendarId);
    // Rewards in a stage, rounded down: 28 rewards give 7, and reward index 7 then goes from stage
    // 0 (6 / 7) to stage 1 (7 / 7). 30 rewards also give 7, so index 28 reaches stage 4, which has
    // no animation name.
    const int period = calendar ? calendar->rewardCount() / stages : 0;
    // A calendar of fewer than four rewards has no stages.
    look.stageBefore = period > 0 ? floorDivide(login.rewardIndex - 1, period) : -1;
    look.stageAfter = period > 0 ? floorDivide(login.rewardIndex, period) : -1;

    // Without an awakener or its entity the name and the animation file stay empty.
    if (const Entity* record = host.entities.find(entity)) {
        look.name = record->structureRecord ? progressName(host, *record, look.stageAfter)
                                            : host.text.translate(record->nameKey);
        look.animationFile = record->animationFile;
    }
    look.previousStage = stageName(look.stageBefore);
    look.newStage = stageName(look.stageAfter);
    return look;
}

void DCLRewardEvo::Init(int slot)
{
    idx = slot;
    appearance = appearanceOf(host());
    self().set({{"ItemTitle", appearance.name},
                {"AnimationFile", appearance.animationFile},
                {"PreAnimationName", appearance.previousStage},
                {"PostAnimationName", appearance.newStage},
                {"CostumeId", 0},
                {"BgAnimationFile", "glow.bin"},
                {"BgAnimationName", "glow"},
                {"TintR", 1},
                {"TintG", 1},
                {"TintB", 1}});
}

void DCLRewardEvo::onPostInit()
{
    const Point rise{0, animationRise * metrics().menuScaleX};
    const Element previous = self()["AnimPre"]["Sprite"];
    previous.setString("animationName", appearance.animationFile);
    previous.setString("animation", appearance.previousStage);
    previous.setOffset(rise);
    const Element next = self()["AnimPost"]["Sprite"];
    next.setString("animationName", appearance.animationFile);
    next.setString("animation", appearance.newStage);
    next.setOffset(rise);
    self()["NameFrame"]["Text"].setText(appearance.name);

    FadeTransition = {.duration = previousStageFades, .maxFade = 1, .delayOnHide = previousStageStays};
    // The parameter's type needs its namespace, because the member FadeTransition hides the class
    // of that name here.
    FadeTransition.onUpdate = [previous](double alpha, menus::FadeTransition&) {
        previous.setAlpha(alpha);
        previous.setColor(color::white);
    };
    FadeTransition.SetAlpha(1);
    FadeTransition.Hide();
    // Reads the fade's alpha, so the fade is set to 1 first. The new stage and the name start at
    // alpha 0.
    updateAlpha(0);
}

void DCLRewardEvo::updateAlpha(double alpha)
{
    // Both alphas count: a tile at 0.5 whose previous stage has faded to 0.5 draws that stage at
    // 0.25. Without the product, a later change of the tile's alpha would bring the old stage
    // back.
    self()["AnimPre"]["Sprite"].setAlpha(alpha * FadeTransition.alpha);
    self()["AnimPre"]["Sprite"].setColor(color::white);
    // The new stage also darkens with the alpha, from black at 0 to its full colours at 1.
    const Color shade{alpha, alpha, alpha};
    for (const Element drawn : {self()["AnimPost"]["Sprite"], self()["AnimPost"]["SpriteBG"]}) {
        drawn.setAlpha(alpha);
        drawn.setColor(shade);
    }
    self()["NameFrame"]["Text"].setAlpha(alpha);
}

void DCLRewardEvo::updateClipping()
{
    for (const Element target : {self()["Touch"], self()["AnimPre"]["Sprite"], self()["AnimPost"]["Sprite"],
                                 self()["AnimPost"]["SpriteBG"], self()["NameFrame"]["Text"]})
        MenuHelpers::SetClipFrom(target, self());
}

} // namespace menus
