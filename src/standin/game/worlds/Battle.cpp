// The battle island, with a monster ready to train, its gym and its hotel, and its campaigns: one won, one under way,
// an event and a locked one.

#include "standin/game/SampleWorlds.h"

namespace standin {

namespace {

// The same id that homeWorld gives IslandKind::Battle, so the island's entry is already there when
// addBattleIsland marks it owned.
constexpr IslandId battleIsland = 20;

// Fills in what the campaigns share and leaves battles, rewards and versus settings to the caller.
// The art names come from the id: 2 gives "campaign2.bin", "campaign2_bg.bin" and
// "campaign2_icon". The level in the requirement text is half the training cap in whole numbers,
// so a cap of 15 reads "Level 7 or more".
Campaign campaign(int id, const std::string& name, int maxTrainingLevel)
{
    const std::string art = "campaign" + std::to_string(id);
    return {.nameKey = name,
            .maxTrainingLevel = maxTrainingLevel,
            .id = id,
            .animFile = art + ".bin",
            .anim = "Idle",
            .bgAnimFile = art + "_bg.bin",
            .bgAnim = "Idle",
            .frame = "menu_quest_frame",
            .frameSheet = "xml_resources/battle01.xml",
            .icon = art + "_icon",
            .iconSheet = "xml_resources/battle01.xml",
            .displayId = std::to_string(id),
            .requirementsText = "Level " + std::to_string(maxTrainingLevel / 2) + " or more"};
}

// The minimum level goes into both the text and the checked value, so the two cannot drift apart.
// An empty opponent list is accepted, as the tides campaign shows.
CampaignBattle battle(int team_size, int minLevel, std::vector<Opponent> opponents)
{
    return {.team_size = team_size,
            .requirements = {{.description = "Level " + std::to_string(minLevel), .minLevel = minLevel}},
            .monsters = std::move(opponents)};
}

// Must run before addVersusSeason: this one assigns the campaign list and the timed set whole, and
// would wipe out a season added earlier.
void addCampaigns(World& world, UserMonsterId fighter)
{
    constexpr CostumeId crown{301};
    // The costume is for type 3, the fighter's own type. Both the peaks campaign and the versus
    // season name it as a reward, so its id has to stay the same in all three places.
    world.costumes[crown] = {.id = crown, .monsterType = MonsterTypeId{3}, .nameKey = "COSTUME_PEAKS_CROWN"};

    Campaign forest = campaign(1, "CAMPAIGN_FOREST", 8);
    forest.battles = {battle(1, 1, {{.monsterId = MonsterTypeId{1}, .level = 2, .name = "Sprout"}}),
                      battle(2, 3, {{.monsterId = MonsterTypeId{2}, .level = 4, .name = "Bark"}})};
    Campaign peaks = campaign(2, "CAMPAIGN_PEAKS", 15);
    peaks.rewardCostume = crown;
    peaks.battles = {battle(1, 4, {{.monsterId = MonsterTypeId{4}, .level = 5, .name = "Flurry"}}),
                     battle(2, 5,
                            {{.monsterId = MonsterTypeId{5}, .level = 7, .name = "Crag"},
                             {.monsterId = MonsterTypeId{6}, .level = 8, .name = "Gale"}}),
                     battle(3, 8, {{.monsterId = MonsterTypeId{7}, .level = 12, .name = "Summit"}})};
    Campaign embers = campaign(3, "CAMPAIGN_EMBERS", 20);
    embers.battles = {battle(2, 6, {{.monsterId = MonsterTypeId{8}, .level = 10, .name = "Cinder"}})};
    Campaign tides = campaign(4, "CAMPAIGN_TIDES", 25);
    tides.battles = {battle(3, 10, {})};
    // The campaigns are copied in here, so a change to one of the locals after this line would not
    // reach the world.
    world.campaigns = {forest, peaks, embers, tides};

    world.completedCampaigns = {1};
    world.timedCampaigns = {3};
    world.lockedCampaigns = {4};
    // Campaign id to progress: forest has 2 for its two battles and is also in the completed set,
    // while peaks has 1 for its three.
    world.campaignProgress = {{1, 2}, {2, 1}};
    // Loadouts go by campaign id. The fighter takes the first place in the peaks team and None
    // leaves the second one open.
    world.loadouts[2] = {fighter, UserMonsterId::None};
}

// A versus season of two tiers below two champion tiers. The player has won two stars of the entry tier and has no
// attempt left for a few seconds more.
void addVersusSeason(World& world, UserMonsterId fighter)
{
    Campaign season = campaign(5, "CAMPAIGN_VERSUS", 30);
    season.versus = true;
    // Counts the tiers that come before the champion ones in the list below, so adding or removing
    // an ordinary tier means changing this too.
    season.seasonTiers = 2;
    season.tiers = {
        {.stars = 3, .reward = BattleReward{.coins = 100, .battleXp = 10}, .maxTeamSize = 3, .maxBeds = 6},
        {.stars = 4,
         .reward = BattleReward{.diamonds = 5, .medals = 10, .battleXp = 20},
         .maxTeamSize = 3,
         .maxBeds = 6},
        {.isChampion = true, .champions = 50, .reward = BattleReward{.keys = 2}, .maxTeamSize = 3, .maxBeds = 6},
        {.isChampion = true, .champions = 5, .reward = BattleReward{.relics = 1}, .maxTeamSize = 3, .maxBeds = 6},
    };
    season.reward = BattleReward{.costume = CostumeId{301}, .coins = 1000};
    // From here on the season is found by its id, 5, which the timed set, the seconds left, the
    // versus data and the loadout repeat. They must change together.
    world.campaigns.push_back(season);
    world.timedCampaigns.insert(5);
    // Three days in seconds, 259,200.
    world.campaignSecondsLeft[5] = 3 * 86400;
    world.battles.versusCampaignId = 5;
    world.versusData = {5};
    // Tiers count from 0, so this is the first entry of the list, which asks for 3 stars; with 2
    // the player is one short.
    world.versusPlayer = VersusPlayer{.tier = 0, .attemptsLeft = 0, .stars = 2, .secondsUntilRefill = 3};
    world.loadouts[5] = {fighter, UserMonsterId::None};
    world.versusOpponent = {.opponentName = "Marlow",
                            .opponentAvatar = {.type = 1, .info = "marlow"},
                            .opponentTeam = {{.monsterId = MonsterTypeId{4}, .level = 10, .name = "Frost"},
                                             {.monsterId = MonsterTypeId{7}, .level = 11, .name = "Bramble"}}};
}

} // namespace

World battleWorld()
{
    World world = homeWorld();
    addBattleIsland(world);
    // addBattleIsland puts back the island it found, so the move to the battle island has to come
    // after it.
    world.currentIsland = battleIsland;
    world.defaultContext = "BATTLE_DEFAULT";
    return world;
}

// Adds to a world that homeWorld has already filled, and leaves the current island as the caller
// had it, so other worlds can take in the battle island without moving the player.
void addBattleIsland(World& world)
{
    world.islands[battleIsland].owned = true;
    world.player.avatar = {.type = 1, .info = "robin"};

    // The fighters stand on the battle island.
    const IslandId from = world.currentIsland;
    world.currentIsland = battleIsland;
    // This reference is still read after two more monsters are added, so addMonster has to leave
    // earlier references valid.
    UserMonster& fighter = world.addMonster("fighter", MonsterTypeId{3}, "BATTLE_MONSTER");
    fighter.level = 9;
    fighter.maxBattleLevel = 30;
    UserMonster& brawler = world.addMonster("brawler", MonsterTypeId{5}, "BATTLE_MONSTER");
    brawler.level = 6;
    brawler.maxBattleLevel = 30;
    UserMonster& scrapper = world.addMonster("scrapper", MonsterTypeId{6}, "BATTLE_MONSTER");
    scrapper.level = 12;
    // The one monster of the three that is busy, with ten minutes to go.
    scrapper.training = true;
    scrapper.trainingSecondsLeft = 600;
    world.battleMonsters = {fighter.id, brawler.id, scrapper.id};
    world.currentIsland = from;
    // The fighter's id goes into the loadouts of both the peaks campaign and the season, which is
    // why the monsters are made first.
    addCampaigns(world, fighter.id);
    addVersusSeason(world, fighter.id);

    world.addStructure("gym", EntityKind::BattleGym, "BATTLE_GYM");
    world.addStructure("battle_hotel", EntityKind::Hotel, "BATTLE_HOTEL");
}

} // namespace standin
