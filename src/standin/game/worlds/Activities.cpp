// The HUD's world: news in the activity center, a promotion, and an awakener on the first island.

#include "standin/game/SampleWorlds.h"

namespace standin {

World activitiesWorld()
{
    World world = homeWorld();
    world.unlockLevels.keyGifting = 10;

    // A board of 28 pieces in four rows about its middle; the player is on day 7.
    constexpr int firstCalendar = 1;
    constexpr int days = 28;
    constexpr int perRow = 7;
    constexpr double pieceSide = 40;
    LoginCalendar& calendar = world.calendars[firstCalendar];
    calendar = {.id = firstCalendar, .island = 1, .layout = "calendar_01"};
    auto& pieces = world.animationLayers["xml_bin/calendar_01"];
    for (int day = 0; day < days; ++day) {
        const std::string number = std::to_string(day + 1);
        const std::string layer = "piece_" + std::string(day < 9 ? "0" : "") + number;
        calendar.rewardLayers.push_back(layer);
        pieces[layer] = {(day % perRow - perRow / 2.0) * pieceSide, (day / perRow - 2) * pieceSide, pieceSide,
                         pieceSide};
    }
    world.calendars[firstCalendar + 1] = {
        .id = firstCalendar + 1, .island = 2, .rewardLayers = {"piece_01", "piece_02"}};
    constexpr std::int64_t anHour = 3'600'000;
    world.dailyLogin = {.calendarId = firstCalendar,
                        .rewardIndex = 6,
                        .nextCollectMilliseconds = world.startMilliseconds - anHour,
                        .catchUpDaysUsed = 2,
                        .catchUpDays = 2};
    world.calendarRewards[6] = {{.type = LootType::Coins, .amount = 500}, {.type = LootType::Diamonds, .amount = 5}};
    Structure& awakener = world.addStructure("awakener", EntityKind::Awakener, "AWAKENER");
    awakener.calendarId = firstCalendar;
    world.entities[awakener.entity].islandNameKey = world.island().nameKey;

    constexpr int starterPack = 3;
    world.hudPromotionId = starterPack;
    world.hudPromotions[starterPack] = {.iconSheet = "promotions.xml",
                                        .iconImage = "promo_starter_pack",
                                        .secondsLeft = 2 * 3600 + 15 * 60,
                                        .maxActivations = 1,
                                        .placement = "starter_pack"};
    return world;
}

// The activities with a catch-up day left and no diamonds to pay for it.
World calendarWorld()
{
    World world = activitiesWorld();
    world.dailyLogin.catchUpDays = world.dailyLogin.catchUpDaysUsed + 1;
    world.balances[Currency::Diamonds] = 0;
    return world;
}

} // namespace standin
