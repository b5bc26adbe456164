/*
 * Fills a swipe list with reward tiles and drives it on each frame. onInit sets up the list and
 * hooks its Swiper, populate creates the tiles and records them in tiles_, and onTick moves the
 * list before passing the shared alpha and clip rectangle to each recorded tile.
 */
#include "menus/gamedata/RewardListUI.h"

#include "menus/gamedata/DCLReward.h"
#include "menus/toolkit/ScrollingListHelper.h"

namespace menus {

namespace {

constexpr Reward testRewards[] = {
    {.type = LootType::Coins, .amount = 500},
    {.type = LootType::Monster, .id = 64, .amount = 1},
    {.type = LootType::Structure, .id = 2, .amount = 1},
    {.type = LootType::Buff, .id = 23, .amount = 1},
    {.type = LootType::Costume, .id = 23, .amount = 1},
    {.type = LootType::Relics, .amount = 25},
};

} // namespace

void RewardListUI::describe(HandlerTable& handlers)
{
    // The handler passes no list, so calling it shows the test rewards.
    handlers.add(
        "populate", +[](RewardListUI& strip) { strip.populate(); });
}

void RewardListUI::onInit()
{
    alpha = 1;
    tiles_.clear();
    ScrollingListHelper::ListInit(self(), {.direction = SwipeDirection::Horizontal, .alwaysBounce = false});

    const Element swiper = self()["Swiper"];
    // The swiper is captured by value because the handlers run after onInit has returned.
    handle(swiper, "refresh", [this, swiper] { ScrollingListHelper::SwiperRefresh(swiper, self()); });
    handle(swiper, "onTick",
           [this, swiper](double seconds) { ScrollingListHelper::SwiperTick(swiper, self(), seconds); });
}

void RewardListUI::populate(std::optional<std::span<const Reward>> rewards, const RewardOptions& options)
{
    // Only a missing list brings up the test rewards; a list that is present but empty creates no
    // tiles.
    const std::span<const Reward> list = rewards.value_or(std::span<const Reward>(testRewards));
    ScrollingListHelper::ListPopulate(
        self(), static_cast<int>(list.size()), [&](int position, const std::string& name) {
            const Element tile = self().create(DCLReward::templateName, name);
            tile.setFloat("scale", self().getFloat("scale"));
            // Positions count from 0 here, but the tile is told its number from 1.
            if (DCLReward* reward = tile.needScript<DCLReward>())
                reward->Init(list[static_cast<std::size_t>(position)], position + 1, options);
            tiles_.push_back(tile);
            return tile;
        });
}

void RewardListUI::onTick(double seconds)
{
    ScrollingListHelper::ListTick(self(), seconds);

    const Rect view = self().rect();
    for (const Element& element : tiles_) {
        if (DCLReward* tile = element.script<DCLReward>()) {
            tile->updateAlpha(alpha);
            tile->updateClippingEx(view.x, view.y, view.width, view.height);
        }
    }
}

} // namespace menus
