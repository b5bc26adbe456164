/*
 * Shows the costumes that a teleport unlocked on a panel that slides in and out. onInit() takes
 * the costume ids from the host, fills the list and sets up the slide before it calls show().
 * onTick() drives both the slide and the list, so neither moves without it. Closing goes through
 * hide(), and the popup is removed when that slide ends, not when the close is requested.
 */
#include "menus/store/CostumeTeleportUnlockUI.h"

#include "menus/host/Audio.h"
#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Monsters.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

namespace {

constexpr std::string_view entryTemplate = "template_battle_campaign_reward_entry";
constexpr std::string_view slideSound = "audio/sfx/menu_slide.wav";
// Multiplied by the menu's vertical scale where the slide is set up.
constexpr double restingY = -16; // menu units

} // namespace

void CostumeTeleportUnlockUI::describe(HandlerTable& handlers)
{
    handlers.add("show", &CostumeTeleportUnlockUI::show);
    handlers.add("hide", &CostumeTeleportUnlockUI::hide);
}

void CostumeTeleportUnlockUI::onInit()
{
    root_ = self();
    const Element rewards = self()["Rewards"];
    ScrollingListHelper::ListInit(rewards, {.direction = SwipeDirection::Horizontal, .alwaysBounce = false});

    const std::vector<CostumeId> unlocked = host().costumes.takeTeleportUnlock();
    const Text& text = host().text;
    self()["Title"]["Text"].setText(text.translate("COSTUME_TELEPORT_UNLOCK_TITLE"));
    self()["RewardsText"]["Text"].setText(text.translate("COSTUME_TELEPORT_UNLOCK_DESC"));

    ScrollingListHelper::ListPopulate(
        rewards, static_cast<int>(unlocked.size()), [&](int index, const std::string& name) -> Element {
            const CostumeId id = unlocked[index];
            host().log.write("create costume reward: " + std::to_string(static_cast<int>(id)));
            const Costume* costume = host().costumes.find(id);
            // Three lookups in a chain, from costume to monster type to entity. Where one finds
            // nothing, the later ones are skipped and the entry is still created, with empty
            // strings for what is unknown.
            const MonsterType* type = costume ? host().monsters.type(costume->monsterType) : nullptr;
            const Entity* entity = type ? host().entities.find(type->entity) : nullptr;
            const Element entry = rewards.create(entryTemplate, name);
            entry.set({{"ItemTitle", "UNLOCKED_COSTUME"},
                       {"ItemTitle2", costume ? std::string_view(costume->nameKey) : std::string_view()},
                       {"AnimationFile", entity ? std::string_view(entity->animationFile) : std::string_view()},
                       {"AnimationName", entity ? std::string_view(entity->animationName) : std::string_view()},
                       {"CostumeId", static_cast<int>(id)},
                       {"BgAnimationFile", "glow.bin"},
                       {"BgAnimationName", "glow"},
                       {"TintR", 1},
                       {"TintG", 1},
                       {"TintB", 1}});
            return entry;
        });

    const Element bg = self()["Bg"];
    // The panel starts two screen heights down and ends slightly above its zero offset: with a
    // screen 768 high and a vertical scale of 1, y runs from 1536 to -16.
    slide_ = {.startX = 0,
              .startY = 2 * metrics().screenHeight,
              .endX = 0,
              .endY = restingY * metrics().menuScaleY,
              .duration = slideSeconds,
              .ease = ease::quadIn};
    // The panel's element is captured by value because the local variable is gone by the time the
    // slide calls this.
    slide_.onUpdate = [bg](double x, double y, OffsetTransition&) { bg.setOffset({x, y}); };
    slide_.onDoneShow = [this](OffsetTransition&) { MenuHelpers::DoCelebrateEffect(self()); };
    // The popup has to outlive the slide that hides it, so its removal waits for the end of that
    // slide.
    slide_.onDoneHide = [this](OffsetTransition&) { root_.remove(); };
    slide_.SetOffset(slide_.startX, slide_.startY);
    show();
}

void CostumeTeleportUnlockUI::onTick(double seconds)
{
    slide_.Tick(seconds);
    const Element rewards = self()["Rewards"];
    ScrollingListHelper::ListTick(rewards, seconds);
    // Clipping comes after the slide and the list have been ticked, so that it works with this
    // frame's positions.
    MenuHelpers::clipEntries(rewards);
}

void CostumeTeleportUnlockUI::show()
{
    slide_.Show();
    host().audio.playSound(slideSound);
}

// Also the answer to a close request, through queuePop(). It starts the slide and returns;
// onDoneHide does the rest.
void CostumeTeleportUnlockUI::hide()
{
    slide_.Hide();
    host().audio.playSound(slideSound);
}

} // namespace menus
