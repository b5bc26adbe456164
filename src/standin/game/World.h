#pragma once

#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Book.h"
#include "menus/host/Buffs.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Calendar.h"
#include "menus/host/Camera.h"
#include "menus/host/CollectAll.h"
#include "menus/host/Costumes.h"
#include "menus/host/Device.h"
#include "menus/host/Editing.h"
#include "menus/host/Fanfares.h"
#include "menus/host/Hud.h"
#include "menus/host/InfoPanels.h"
#include "menus/host/Islands.h"
#include "menus/host/Metrics.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Processes.h"
#include "menus/host/Quests.h"
#include "menus/host/Rewards.h"
#include "menus/host/Screens.h"
#include "menus/host/Social.h"
#include "menus/host/Store.h"
#include "menus/host/Structures.h"
#include "menus/host/Themes.h"
#include "menus/host/Visits.h"
#include "standin/engine/Common.h"

#include <deque>
#include <map>
#include <set>

namespace standin {

// One slot of a box monster's eggs.
struct EggSlot {
    EggDefinition egg;
    int held = 0;
};

// Something that stands on an island and can be selected.
struct IslandObject {
    std::string context; // the one that the host enters when the object is selected
    UserMonsterId monster = UserMonsterId::None;
    UserStructureId structure = UserStructureId::None;
    std::optional<Process> process;
    double secondsLeft = 0;
};

// What the host's rates are; a rate may have a fraction.
struct CostumeRates {
    double buyNowMultiplier = 1.5;
    double medalsPerDiamond = 10;
    double coinsPerMedal = 500;
    double shardsPerMedal = 2;
};

// A costume's timed sale, with its prices while it lasts.
struct CostumeSale {
    double secondsLeft = 0;
    std::int64_t diamondPrice = 0;
    std::int64_t medalPrice = 0;
};

// An item on the store's shelf, with what changes while the store is open.
struct ShelfItem {
    StoreItemRecord item;
    bool canBuyAnother = true;
    int maxAmount = 0;
    int currentAmount = 0;
    std::int64_t saleAmount = 0;
    std::string saleDescription;
    std::map<StoreTimer, std::int64_t> endsAt; // in server milliseconds
    std::string opens;                         // the popup that the host opens when the item is selected
};

// The store backend: every category's items, and what the store screen shows of them.
struct StoreShelf {
    std::map<StoreCategory, std::vector<ShelfItem>> items;
    std::map<StoreCategory, int> locked;            // the last ones of each category
    StoreCategory chosen = StoreCategory::Monsters; // where the store opens when nobody names a category
    std::string filter;
    bool buyback = false;
    StoreRowLayout layout{.firstCellOffset = 12, .cellGap = 8, .unselectedPriority = 20};
    StoreExchangeTerms exchange{.coinExchangeDiamonds = 10,
                                .coinExchangeCoins = 5'000,
                                .relicPriceDiamonds = 25,
                                .etherealExchangeCoins = 100'000,
                                .etherealForCoins = 10,
                                .etherealExchangeDiamonds = 20,
                                .etherealForDiamonds = 15};
    std::map<EntityId, std::int64_t> inventory; // what the player may place for free
    std::map<CostumeId, int> costumeCredits;
    std::vector<Reward> bundleContents; // of the bundle that the player buys
    std::map<int, StoreOffer> offers;
    std::vector<StorePromotion> comboPromotions;
    // A promotion's name, where it is not that of the store item that the promotion sells: the item's name by it.
    std::map<std::string, std::string, std::less<>> promotionItems;
    // A store item's components by its name: amounts, and a bundle's rewards.
    std::map<std::string, std::map<std::string, std::int64_t, std::less<>>, std::less<>> components;
    std::map<std::string, std::vector<Reward>, std::less<>> comboBundles;
    std::string selectedCell; // empty while nothing is selected
};

enum class Screen { Island, Map, FriendMap, Store, Battle, Composer };

// A monster that the crucible's menu offers.
struct CrucibleOffer {
    UserMonsterId monster = UserMonsterId::None;
    CrucibleHeatRange heat{.minimum = 1, .maximum = 3};
    int guaranteedFrom = 99; // the heat level from which its evolution is sure
    std::int64_t keysPerHeat = 2;
};

// The world map's scene, as the menu has set it up.
struct MapScene {
    std::vector<std::string> pointsOfInterest; // full names
    double focusDelay = 0.5;                   // seconds from the request to the end of an animated focus
};

// How the book of monsters sees one species.
struct BookEntry {
    BookPosition position;
    bool collected = false;
    bool paranormalOnly = false; // collected only in a form that the info popups leave aside
    bool available = true;
    bool availableInSecondForm = false;
    bool limited = false;
    bool limitedInSecondForm = false;
    double secondsAvailable = 0; // runs out with the frames
    BookPrices prices;
    std::optional<BookPrices> pricesBeforeSale;
};

// A quest of the sample data: the host's record, and the level from which it shows.
struct QuestData {
    Quest quest;
    int level = 1;
    std::map<std::string, std::int64_t, std::less<>> properties; // by index, ":" and name: "0:num"
    std::optional<QuestHandlers> handlers;
};

// One card of a memory game level. Cards of one image make a pair.
struct MemoryCard {
    Point position;
    std::string image;
    bool fadesOut = true;
    std::int64_t amount = -1;
};

struct MemoryGameLevel {
    double cardScale = 1;
    std::vector<MemoryCard> cards;
    std::string prizeSprite = "coin";
};

// The memory game's state, of which its board shows what the host decides.
struct MemoryGameState {
    std::vector<MemoryGameLevel> levels;
    int level = 1; // counted from 1
    int mismatchesAllowed = 3;
    int mismatches = 0;
    std::vector<NodeId> pending; // the card images turned up and not yet matched
};

// The scale factors that follow from a screen's size.
Metrics screenOf(double width, double height);

// The game's state in memory: plain data, which the services read and which tests may change at any time.
struct World {
    // Each throws Failure for an unknown label.
    IslandObject& object(std::string_view label);
    UserMonster& monster(std::string_view label);
    Structure& structure(std::string_view label);
    // What the host enters when the object is selected: a visitor only looks at a monster of the visited island, and
    // an administrator's client has its own bar for every object there.
    std::string contextOnSelecting(std::string_view label);

    Island& island() { return islands[currentIsland]; }
    // Null while nothing is selected.
    IslandObject* selectedObject();

    // Each places a new object on the current island.
    UserMonster& addMonster(const std::string& label, MonsterTypeId, const std::string& context);
    Structure& addStructure(const std::string& label, EntityKind, const std::string& context);

    // The platform.
    Metrics metrics = screenOf(1136, 640);
    BuildFlags build;
    DeviceInfo device{.platform = "android",
                      .subPlatform = "shop",
                      .type = "phone",
                      .operatingSystem = "stand-in",
                      .gameVersion = "1.0.0",
                      .marketKey = Key::M};
    WindowSize windowSize{1024, 768};
    WindowSize displaySize{1600, 900}; // no window may be larger
    std::string clipboard;
    std::map<std::string, std::string, std::less<>> settings;
    std::int64_t startMilliseconds = 1'700'000'000'000; // the server's time as the play begins
    std::int64_t wallMillisecondsPerRead = 0;           // lets the wall clock run during a frame
    bool collectingMemory = true;                       // the scripts' automatic memory collection
    bool shadersFailToLink = false;

    // The services that some hosts lack, as the play begins.
    bool offersFanfareBackgrounds = true;
    bool offersPlacementCheck = true;
    bool offersShardExchange = true;
    bool offersSupportFaq = false;
    bool offersSupportFaqSections = false;
    bool offersThemePlacementIds = false;
    bool offersPlacementNewsFlashes = true;

    // The player.
    PlayerProfile player;
    TutorialGates tutorial;
    UnlockLevels unlockLevels;
    LevelUnlocks levelUnlocks;        // of the level that the level-up popup announces
    std::vector<int> avatarPortraits; // monster portrait ids
    std::map<Currency, std::int64_t> balances;
    CollectAllStatus collectAll;
    std::map<BuffKind, BuffEvent> buffs;
    bool hasNewMail = false;
    std::set<std::string, std::less<>> unavailablePlacements;
    InfoTab infoTab = InfoTab::Bio; // that the next monster panel opens on

    // The costumes.
    std::map<CostumeId, Costume> costumes;
    CostumeRates costumeRates;
    std::set<std::pair<CostumeId, UserMonsterId>> costumesBought;
    std::map<std::pair<CostumeId, UserMonsterId>, double> costumeSaleSeconds; // of timed sales, running with the frames
    std::map<std::pair<CostumeId, UserMonsterId>, double> costumeAvailabilitySeconds;
    std::vector<std::vector<CostumeId>> teleportUnlocks; // the first is taken first

    // The monsters' rules and prices.
    MonsterRules monsterRules{
        .maxLevel = 20, .nexusLevel = 15, .maxRareUnderlingsOfType = 3, .teleportingUnlocked = true};
    TransposeCost transposeCost{.amount = 25'000, .currencyKey = "COINS"};
    std::map<MonsterTypeId, int> evolveUnlocks;
    std::set<MonsterTypeId> costumeEvents;
    bool earlyAwakenPending = false;
    std::string dipsterAnimation;
    TribeStatus tribe;

    // The visited friend.
    std::map<IslandId, FriendIsland> friendIslands;
    std::optional<VisitedIsland> visit;
    std::string visitContext; // the default context while the visit lasts

    // The screens.
    Screen screen = Screen::Island;
    int mapVersion = 2;
    bool mapInFriendMode = false;
    bool mapMotionSick = false;
    bool mapEnteredFromIslandWorld = true;
    MapScene mapScene;
    std::set<std::string, std::less<>> loadingOverlays = {"load_map"}; // that the stand-in shows over a screen switch
    std::map<IslandId, IslandReadiness> islandReadiness;               // of the player's island objects
    std::string battleMusic = "audio/music/battle_theme";
    std::optional<StoreCategory> storeCategory; // that the store shows
    StoreShelf store;
    IslandId bookIsland = 1;
    std::set<IslandKind> pagedBooks;
    std::map<MonsterTypeId, BookEntry> book; // a species without an entry stands at the middle, uncollected
    BookFilter bookFilter = BookFilter::None;
    Rarity bookRarity = Rarity::Common;
    MonsterTypeId bookSpotlight = noSpotlight;
    std::map<Rarity, BookCount> bookCostumes;
    bool showsSeasonalCount = true;
    bool showsBoxMonsterButton = false;
    std::string eggHoldingContext = "NURSERY_OCCUPIED";
    std::map<MonsterTypeId, std::string> fanfareBackgrounds; // the seasonal species' patterns under "gfx/menu/"
    std::vector<MonsterTypeId> nurseryEggs;                  // one for each nursery; None for an empty one
    std::set<IslandKind> awakenableKinds;
    MiniGameStatus miniGames{.scratchPrice = 2};

    // The islands and what stands on them.
    std::map<IslandId, Island> islands;
    std::map<ThemeId, Theme> themes;
    bool themesTabOpened = false;
    std::map<ThemeId, std::string> themePlacementIds; // what the host's own lookup gives; none gives an empty id
    std::map<IslandId, std::vector<MonsterTypeId>> bookPages;
    IslandId currentIsland = 1;
    CameraView camera;
    CameraView defaultCamera{.position = {1200, 900}, .zoom = 1};
    Rect gridView{.x = 400, .y = 3400, .width = 3000, .height = 2000}; // of the island's grid, in world units
    std::string defaultContext = "DEFAULT";
    std::map<EntityId, Entity> entities;
    std::map<MonsterTypeId, MonsterType> monsterTypes;
    MonsterTypeId goldEpicVezodoBase{669};
    std::map<UserMonsterId, UserMonster> monsters;
    std::map<UserStructureId, Structure> structures;
    std::map<std::string, IslandObject, std::less<>> objects; // by the labels that scenarios use
    std::string selected;                                     // a label, or empty
    UserMonsterId gymMonster = UserMonsterId::None;

    // The edit modes, the hotel and the warehouse.
    EditState editState;
    bool refusesMoves = false;
    bool savedPaint = false;
    bool refusesPaintMode = false;
    std::string hotelMonster; // a label, or empty
    bool hotelHasBeds = true;
    StructureOffers structureOffers;
    // The HUD and its activity center.
    int hudPromotionId = 0;
    std::map<int, HudPromotion> hudPromotions;
    bool paintMode = false;
    EntityId paintSelection = EntityId::None;
    std::vector<PaintTile> paintTiles;
    std::int64_t paintCoins = 0; // the pending cost of the paint changes, below 0 while unpaid
    std::int64_t paintDiamonds = 0;
    BattleStatus battles;
    std::set<int> versusData; // the campaigns that the player has fought in
    DailyLoginState dailyLogin;
    std::map<int, LoginCalendar> calendars;
    std::map<int, std::vector<Reward>> calendarRewards; // by the index of the reward collected; coins when absent
    std::int64_t catchUpBaseCost = 10;
    int catchUpMaxDays = 5;
    // The layers of the animation files that menus ask about, by file.
    std::map<std::string, std::map<std::string, Rect, std::less<>>, std::less<>> animationLayers;
    bool spinIndicator = false; // what the host posts when asked
    bool scratchIndicator = false;

    // The goals.
    std::map<QuestId, QuestData> quests;
    std::map<int, std::vector<QuestId>> questLists; // the goals screen shows list 2
    int maxMainQuests = 3;
    bool questAdminView = false;
    std::vector<Quest> tribalQuests;
    double tribalSecondsLeft = 0;
    std::set<EntityId> storeEntities; // that the store offers on the current island
    MemoryGameState memoryGame;

    // The timed processes and the structures that run them.
    std::string eggImage = "egg_common";
    double freeSeconds = 0; // the host charges nothing to finish the last of a process
    int availableBakeries = 1;
    std::int64_t rebakePrice = 12;
    bool timeWarp = false;
    CrucibleState crucible;
    CrucibleFlagArt crucibleFlagArt{
        .animationFile = "crucible.bin", .unlockedAnimation = "Unlocked_Flags", .height = 180};
    bool crucibleHasFlags = true;                    // to hang on its animation
    MonsterTypeId evolvedFrom = MonsterTypeId::None; // by the crucible's last evolution
    std::string crucibleError;                       // what the host's check answers
    std::vector<CrucibleOffer> crucibleOffers;       // in its menu's order
    std::set<MonsterTypeId> crucibleEvolvable;
    std::vector<std::int64_t> heatRelicCosts; // by heat level; 0 past the last
    std::int64_t heatSaleDiscount = 0;        // in relics
    bool crucibleRefuses = false;             // to start an evolution
    std::set<int> crucibleFlags;              // that are on
    std::set<std::pair<MonsterTypeId, int>> crucibleFlaggedGenes;
    std::map<CostumeId, CostumeSale> costumeSales;
    std::map<MonsterTypeId, MonsterTypeId> islandVersions; // of the current island; a species keeps its own elsewhere
    int freeBeds = 20;                                     // on the current island
    bool nurseryRoom = true;

    // The nucleus: its monsters by gene count and rarity, the set sizes by gene count, and the rewards by sets.
    Rarity nucleusHighestRarity = Rarity::Common;
    std::map<std::pair<int, Rarity>, int> nucleusCounts;
    std::map<int, int> nucleusSetSizes;
    int nucleusMaxSets = 0;
    std::map<int, std::vector<LootType>> nucleusRewards;
    bool canRepeatSynthesis = true;
    std::map<UserMonsterId, Titansoul> titansouls;
    std::vector<SongLevel> songLevels;
    std::map<UserMonsterId, std::int64_t> resourceRates; // a monster without one earns nothing
    std::string resourceRateUnit = "PER_MINUTE";
    std::map<std::pair<UserMonsterId, EggInventory>, std::vector<EggSlot>> eggSlots;

    // The critters by gene, "" for the unattuned ones, and the attuner and synthesizer that use them.
    std::string critterGenes = "ABCDE";
    std::map<std::string, int, std::less<>> critters;
    std::vector<AttunerGene> attunerGenes;
    std::int64_t attunePrice = 40; // for any gene
    IslandId attunedIsland = 0;
    std::string attunerDefaultGene;
    double maxInstability = 8;
    std::map<int, double> synthesisBasePercent{{3, 0.9}, {4, 0.6}, {5, 0.4}};
    double synthesisChanceVariable = 1;
    std::map<int, std::int64_t> synthesisCosts{{3, 50}, {4, 120}, {5, 250}};
    std::map<int, int> crittersRequired{{3, 1}, {4, 2}, {5, 3}};
    double fiveGeneCooldown = 0; // runs down with the frames
    LastSynthesis lastSynthesis;

    // The battle island.
    std::vector<Campaign> campaigns;
    int maxTrainingLevel = 10;
    Gym gym{.capacity = 2, .capacities = {2, 4, 6}};
    bool battleTrainingDisabled = false;
    bool battleIslandMuted = false;

    // The player's battles. A campaign's progress and saved team are kept by its id.
    std::set<int> lockedCampaigns;
    std::set<int> timedCampaigns;
    std::set<int> postActiveCampaigns;
    std::map<int, double> campaignSecondsLeft; // of the timed ones, running with the frames
    std::set<int> completedCampaigns;
    std::map<int, int> campaignProgress;
    int selectedCampaign = 0;
    std::optional<VersusPlayer> versusPlayer;
    int totalVersusAttempts = 3;
    std::map<int, std::vector<UserMonsterId>> loadouts;
    std::vector<UserMonsterId> battleMonsters;  // that may go to battle
    std::map<int, UserMonsterId> battleLoadout; // of the battle about to start, by slot
    std::deque<SeasonReward> seasonRewards;     // the ends of versus seasons, the first to be shown first

    // The battle being started or fought. Its screen loads once the loading screen asks for it.
    BattleSettings battleSettings;
    int runningCampaignId = 0;
    bool battleReady = false;
    // Whom the server pairs the player with in the next versus battle: name, avatar and team.
    BattleSettings versusOpponent;

    // What a host may refuse, or keep the player waiting for. Tests set them at any time, unless a comment says
    // otherwise; so do the variations for a whole play.
    bool refusesPurchases = false;              // the store's buy action does not go through
    bool refusesBoxActivation = false;          // a box monster stays asleep, however many eggs it holds
    std::vector<WindowSize> refusedWindowSizes; // that the host does not allow, whatever the display's size
    double battleLoadingSeconds = 0;            // from the battle screen's entry to its readiness; infinity: never
    bool refillsUnanswered = false;             // a request for new versus attempts gets no answer
    bool collectsFail = false;                  // the daily login's collect answers that it failed
    // The fragment sources whose programs do not link, and the characters that typing refuses besides the control
    // characters, as the play begins.
    std::set<std::string, std::less<>> failingShaders;
    std::string refusedInput;
};

// The record with that key, or null.
template<class Map, class Key>
auto* findIn(Map& records, const Key& key)
{
    const auto found = records.find(key);
    return found != records.end() ? &found->second : nullptr;
}

} // namespace standin
