// The HUD's world: news in the activity center, a promotion, and an awakener on the first island.

#include "standin/game/SampleWorlds.h"

namespace standin {

World activitiesWorld()
{
    World world = homeWorld();
    world.unlockLevels.keyGifting = 10;

    constexpr int firstCalendar = 1;
    world.calendars[firstCalendar] = {.id = firstCalendar, .island = 1};
    constexpr std::int64_t anHour = 3'600'000;
    world.dailyLogin = {.calendarId = firstCalendar,
                        .nextCollectMilliseconds = world.startMilliseconds - anHour,
                        .catchUpDaysUsed = 2,
                        .catchUpDays = 2};
    world.addStructure("awakener", EntityKind::Awakener, "DEFAULT");

    constexpr int starterPack = 3;
    world.hudPromotionId = starterPack;
    world.hudPromotions[starterPack] = {.iconSheet = "promotions.xml",
                                        .iconImage = "promo_starter_pack",
                                        .secondsLeft = 2 * 3600 + 15 * 60,
                                        .maxActivations = 1,
                                        .placement = "starter_pack"};
    return world;
}

} // namespace standin
