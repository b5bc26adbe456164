/*
 * Implements the interfaces of the menus with fixed replies, so that menu code can run with
 * nothing behind it. Queries by value mostly answer a value-initialized result, lookups by pointer
 * answer null, and those by reference go through none, which hands out one shared constant for
 * each record type. Setters leave no trace, so a getter does not reflect an earlier set. Two
 * classes hold objects: QuietMiniGames has a memory game without state, and QuietShaders has a
 * list of programs that grows with each add. QuietServices gathers the objects that a host
 * borrows, and no order of calls is needed between them.
 */
#pragma once

// Do-nothing answers for the concerns of the host that the island's bar can do without: the components, the dialogs,
// and every platform and game interface but the log. Each method answers nothing: no record, no text, 0 or false; a
// request is dropped. A real client replaces them one concern at a time with its own, as its screens come to need them.

#include "menus/Menus.h"

namespace client {

using namespace menus;

// The empty record that a query answers by reference.
template<class Record>
const Record& none()
{
    // Built on the first call for each Record and kept until the program ends, so the reference
    // outlives the service that returned it. Services that ask for the same Record get the same
    // address, so an address does not tell one answer from another. The braces value-initialize:
    // in a plain aggregate, a number without an initializer of its own becomes 0. A Record that
    // cannot be built from empty braces does not compile here.
    static const Record empty{};
    return empty;
}

// Describes a board without cards: cardCount is 0, so a loop over the cards makes no pass. The
// queries about one card ignore their index, so card -1 or 99 gets the same answer as card 0.
class QuietMemoryGame final : public menus::MemoryGame {
public:
    // The braces make a double 0.0, not 1.0. A width multiplied by this scale is 0, and one
    // divided by it is not finite.
    double cardScale() const override { return {}; }
    int cardCount() const override { return {}; }
    Point cardPosition(int card) const override { return {}; }
    int level() const override { return {}; }
    int levelCount() const override { return {}; }
    bool limitsMismatches() const override { return {}; }
    int mismatchCount() const override { return {}; }
    // A default std::string_view has size 0 and a null data(), so code that passes data() on to a
    // C function must test for empty first. The same holds for the other string_view answers
    // below.
    std::string_view cardImage(int card) const override { return {}; }
    bool cardFadesOut(int card) const override { return {}; }
    std::int64_t cardAmount(int card) const override { return {}; }
    std::string_view prizeSprite() const override { return {}; }
    void playCardSound(int card) override {}
    void playRewardParticle(const ParticleEffect&) override {}
    void cardSelected(NodeId cardImage) override {}
    void resetPendingPair() override {}
    void endLevelSequenceDone() override {}
};

// Uniform writes are not recorded, so neither an undeclared name nor a write before link is
// noticed. QuietShaders hands these out where a program object has to exist.
class QuietShaderProgram final : public menus::ShaderProgram {
public:
    void declare(const UniformDeclaration&) override {}
    // False reads as a failed link, so a caller that checks the result takes its failure path
    // whatever the sources were.
    bool link() override { return {}; }
    void setFloat(std::string_view uniform, double) override {}
    void setInteger(std::string_view uniform, int) override {}
    void setVector2(std::string_view uniform, double x, double y) override {}
    void setVector3(std::string_view uniform, double x, double y, double z) override {}
    void setVector4(std::string_view uniform, double x, double y, double z, double w) override {}
    void setColor(std::string_view uniform, Color, double alpha) override {}
};

class QuietAnalytics final : public menus::Analytics {
public:
    // The list refers to a temporary array of the caller. Nothing is kept here, so the array need
    // not outlive the call.
    void send(std::string_view event, std::initializer_list<AnalyticsField> fields) override {}
};

class QuietAudio final : public menus::Audio {
public:
    void playSound(std::string_view path) override {}
    void playMusic(std::string_view path) override {}
    // Stays 0 after playMusic and seekMusic, so code that waits for the track to reach a later
    // point does not get there.
    double musicPosition() const override { return {}; }
    // With a duration of 0 the fraction played, position / duration, is 0.0 / 0.0, which is NaN.
    // Test the duration before dividing.
    double musicDuration() const override { return {}; }
    void seekMusic(double position) override {}
    // No fade runs and nothing reports its end. A caller that wants to act after the fade has to
    // count the seconds itself.
    void fadeMusic(double level, double seconds) override {}
    void fadeMidi(double level, double seconds) override {}
    void stopMidi() override {}
    void stopMusic() override {}
};

// The campaign list is empty and the lookup by id gives null, so the two agree. The flags are
// independent answers, not a worked-out state: campaign 3 is neither locked nor active, so neither
// flag may be derived by negating the other.
class QuietBattleIsland final : public menus::BattleIsland {
public:
    std::span<const Campaign> campaigns() const override { return {}; }
    const Campaign* campaign(int id) const override { return nullptr; }
    bool isLocked(int campaignId) const override { return {}; }
    bool isTimed(int campaignId) const override { return {}; }
    bool isPostActive(int campaignId) const override { return {}; }
    bool isActive(int campaignId) const override { return {}; }
    double secondsLeft(int campaignId) const override { return {}; }
    bool meetsCampaign(int campaignId, UserMonsterId) const override { return {}; }
    // The requirement pointer is not read, so null gives the same false as a real requirement.
    bool meetsSlot(const SlotRequirement*, UserMonsterId) const override { return {}; }
    int maxTrainingLevel() const override { return {}; }
    // The interface returns a reference, so an object has to stay alive behind it. Empty braces
    // would bind the reference to a temporary that is gone once the method returns; none supplies
    // one that lasts.
    const Gym& gym() const override { return none<Gym>(); }
    bool disablesTraining() const override { return {}; }
    std::string musicFile() const override { return {}; }
    bool isMuted() const override { return {}; }
    // isMuted still answers false after this, so a toggle that reads the flag takes its mute
    // branch each time.
    void mute() override {}
    void unmute() override {}
};

// After selectCampaign(5) selectedCampaignId still answers 0, as does runningCampaignId. The start
// methods leave isBattleReady false, so a caller that polls it for the battle to begin does not
// get past that point.
class QuietBattles final : public menus::Battles {
public:
    const BattleStatus& status() const override { return none<BattleStatus>(); }
    bool hasVersusData(int campaignId) const override { return {}; }
    ActionLook actionLook(int action) const override { return {}; }
    void refreshCampaignStatus() override {}
    int progress(int campaignId) const override { return {}; }
    bool isCompleted(int campaignId) const override { return {}; }
    int selectedCampaignId() const override { return {}; }
    void selectCampaign(int campaignId) override {}
    void clearNewCampaign() override {}
    // Null goes with the false of hasVersusData, so test one of the two before reading the player.
    const VersusPlayer* versusPlayer() const override { return nullptr; }
    int totalAttempts() const override { return {}; }
    void updateVersusStatus() override {}
    void refillAttempts(int campaignId, bool flag) override {}
    // Empty braces make an optional without a value, not one that holds an empty SeasonReward. A
    // repeated call gets the same answer.
    std::optional<SeasonReward> takeSeasonReward() override { return {}; }
    std::span<const UserMonsterId> loadout(int campaignId) const override { return {}; }
    std::span<const UserMonsterId> availableMonsters() const override { return {}; }
    void setPreferredSlot(BattleKind, int slot, UserMonsterId) override {}
    void setBattleSlot(int slot, UserMonsterId) override {}
    void startCampaignBattle(int campaignId, int battle) override {}
    void startVersusBattle(int campaignId) override {}
    void startFriendBattle() override {}
    const BattleSettings& battleSettings() const override { return none<BattleSettings>(); }
    int runningCampaignId() const override { return {}; }
    bool isBattleReady() const override { return {}; }
    void finishBattle(bool won) override {}
    void sendToBattleView(const msg::MsgBattleAction&) override {}
};

// Keeps none of the view state it is given: island, filter, rarity and spotlight read back as
// their default values after the matching setters. A screen that sets a value and then redraws
// from the getter shows the default again.
class QuietBook final : public menus::Book {
public:
    void setIsland(IslandId) override {}
    IslandId island() const override { return {}; }
    bool usesPages() const override { return {}; }
    void refreshCount() override {}
    // An empty span can be looped over without a test, unlike the null pointers that the find
    // methods of other services answer.
    std::span<const MonsterTypeId> species(Rarity) const override { return {}; }
    BookPosition position(MonsterTypeId) const override { return {}; }
    bool hasCollected(MonsterTypeId) const override { return {}; }
    bool hasCollectedForInfo(MonsterTypeId) const override { return {}; }
    bool isAvailable(MonsterTypeId, BookForm) const override { return {}; }
    bool isLimited(MonsterTypeId, BookForm) const override { return {}; }
    double secondsAvailable(MonsterTypeId) const override { return {}; }
    BookCount count(Rarity, bool withSeasonals) const override { return {}; }
    BookCount seasonalCount(std::optional<Rarity>) const override { return {}; }
    BookCount costumeCount(Rarity) const override { return {}; }
    bool showsSeasonalCount() const override { return {}; }
    std::string_view islandNameKey(IslandKind) const override { return {}; }
    BookPrices prices(EntityId, bool withSale) const override { return {}; }
    bool showsBoxMonsterButton() const override { return {}; }
    BookFilter filter() const override { return {}; }
    void setFilter(BookFilter) override {}
    Rarity rarity() const override { return {}; }
    void setRarity(Rarity) override {}
    MonsterTypeId spotlight() const override { return {}; }
    void setSpotlight(MonsterTypeId) override {}
    void playSound(MonsterTypeId) override {}
    void showHatchPopup(MonsterTypeId, CostumeId) override {}
    void showEvolvePopup(MonsterTypeId, CostumeId) override {}
    std::string_view eggHoldingContext() const override { return {}; }
};

class QuietBuffs final : public menus::Buffs {
public:
    // Null for any kind reads as no event running, so callers must test the pointer before they
    // apply a bonus.
    const BuffEvent* event(BuffKind) const override { return nullptr; }
};

class QuietCalendar final : public menus::Calendar {
public:
    // A reference that can be read without a test, whereas find and ofIsland below answer null for
    // any argument.
    const DailyLoginState& dailyLogin() const override { return none<DailyLoginState>(); }
    const LoginCalendar* find(int id) const override { return nullptr; }
    const LoginCalendar* ofIsland(IslandId) const override { return nullptr; }
    std::string awakenerClosedAnimation(int calendarId, int rewardIndex) const override { return {}; }
    // The price is neither checked nor charged, and dailyLogin reads the same afterwards.
    void collect(std::int64_t diamondPrice) override {}
    void resetForQa(int calendarId, int rewardIndex) override {}
    std::int64_t catchUpBaseCost() const override { return {}; }
    int catchUpMaxDays() const override { return {}; }
};

// Moves and shakes are dropped at once, and no end is reported. view answers the same before and
// after moveTo, so a relative move worked out from it starts from the same place each time.
class QuietCamera final : public menus::Camera {
public:
    CameraView view() const override { return {}; }
    void moveTo(CameraView, double seconds) override {}
    void moveToStructure(UserStructureId, double zoom, double seconds) override {}
    void moveToSelection(double zoom, double seconds) override {}
    void shake(double magnitude, double damping, double seconds) override {}
    void applyDefaultSettings() override {}
    Rect gridView() const override { return {}; }
};

// Time stands still at 0. The difference between two readings is 0, so a timeout does not expire
// and a loop that waits for time to pass does not end. Code that divides by the elapsed time has
// to expect 0.
class QuietClock final : public menus::Clock {
public:
    std::int64_t serverMilliseconds() const override { return {}; }
    // The interface declares this one without const, unlike its neighbours, and the signature has
    // to match for override to compile.
    std::int64_t wallMilliseconds() override { return {}; }
    double processorSeconds() const override { return {}; }
};

class QuietCollectAll final : public menus::CollectAll {
public:
    const CollectAllStatus& status() const override { return none<CollectAllStatus>(); }
    // No dialog opens and status does not change, so there is no confirmation to wait for.
    void requestConfirmation() override {}
    void markBounceSeen() override {}
};

// Keeps no link to the nodes or programs it is given. The ShaderProgram pointers of attachProgram
// and setLayerProgram are neither stored nor read, so null is accepted, and this class makes no
// demand on how long a program lives.
class QuietComponents final : public menus::Components {
public:
    void attachProgram(NodeId drawn, ShaderProgram*) override {}
    void listenToTouches(NodeId swipeOrZoom, NodeId element) override {}
    void setScrollSize(NodeId swipe, double size) override {}
    // Still 0 after setScrollOffset, since the offset is not stored. scrollPosition and
    // setScrollPosition relate in the same way.
    double scrollOffset(NodeId swipe) const override { return {}; }
    void setScrollOffset(NodeId swipe, double offset) override {}
    void setScrollArea(NodeId swipe, Size) override {}
    Point scrollPosition(NodeId swipe) const override { return {}; }
    void setScrollPosition(NodeId swipe, Point offsets) override {}
    // The factor is 0 and not 1, also after setZoom. Converting a screen distance by division, as
    // in 100 / 0.0, gives infinity.
    double zoom(NodeId zoom) const override { return {}; }
    void setZoom(NodeId zoom, double factor) override {}
    Point zoomPoint(NodeId zoom) const override { return {}; }
    void setTouchInput(bool on) override {}
    void remapLayer(NodeId animation, std::string_view layer, std::string_view image) override {}
    void remapImage(NodeId animation, std::string_view original, std::string_view image) override {}
    void remapImage(NodeId animation, std::string_view original, std::string_view sheet,
                    std::string_view frame) override
    {}
    void setLayerProgram(NodeId animation, std::string_view layer, ShaderProgram*) override {}
    Point layerPosition(NodeId animation, std::string_view layer) const override { return {}; }
    double nodeRotation(NodeId animation, std::string_view node) const override { return {}; }
    void resetAnimation(NodeId animation) override {}
    // The missing value tells the caller that there is no rectangle. layerPosition has no such way
    // out: it answers a default Point, which looks like that of a layer that really lies there.
    std::optional<Rect> layerRect(NodeId animation, std::string_view layer) const override { return {}; }
    void setAnimationTime(NodeId animation, double seconds) override {}
};

// Prices, credits and multipliers are 0, so a costume looks free although it is neither bought nor
// on sale. Buying changes nothing: isBought stays false after buyFor.
class QuietCostumes final : public menus::Costumes {
public:
    const Costume* find(CostumeId) const override { return nullptr; }
    std::vector<CostumeId> ofMonster(UserMonsterId) const override { return {}; }
    void apply(CostumeId, NodeId animation) override {}
    int credits(CostumeId) const override { return {}; }
    double buyNowMultiplier() const override { return {}; }
    // This and medalsToCoins ignore the amount, so 500 medals convert to 0.0 just as 0 medals do.
    double medalsToDiamonds(std::int64_t medals) const override { return {}; }
    double medalsToCoins(std::int64_t medals) const override { return {}; }
    bool isBought(CostumeId, UserMonsterId) const override { return {}; }
    void equip(CostumeId, UserMonsterId) override {}
    void buyFor(CostumeId, UserMonsterId, bool fromStore) override {}
    void buyWithMonster(MonsterTypeId, CostumeId) override {}
    bool isOnSale(CostumeId) const override { return {}; }
    double saleSecondsLeft(CostumeId) const override { return {}; }
    std::int64_t currentDiamondPrice(CostumeId) const override { return {}; }
    std::int64_t currentMedalPrice(CostumeId) const override { return {}; }
    // An empty optional says that there is no timed sale, which differs from a sale with 0 seconds
    // left. saleSecondsLeft cannot make that distinction and answers 0.
    std::optional<double> timedSaleLeft(CostumeId, UserMonsterId) const override { return {}; }
    std::optional<double> timedAvailabilityLeft(CostumeId, UserMonsterId) const override { return {}; }
    std::vector<CostumeId> takeTeleportUnlock() override { return {}; }
};

// start and end need not be paired, and hideBorders needs no earlier showBorders, because no state
// is kept between the calls.
class QuietCutscenes final : public menus::Cutscenes {
public:
    void start() override {}
    void end() override {}
    void showBorders(double height, double seconds) override {}
    void hideBorders(double seconds) override {}
    void setGameObjectsAlpha(double alpha) override {}
};

class QuietDevice final : public menus::Device {
public:
    const DeviceInfo& info() const override { return none<DeviceInfo>(); }
    std::string clipboardText() const override { return {}; }
    ApiDescription describeApi() const override { return {}; }
    // False for any size, so a list of window sizes has none to mark as the current one, and
    // isWindowSizeEnabled leaves none to choose.
    bool isCurrentWindowSize(WindowSize) const override { return {}; }
    bool isWindowSizeEnabled(WindowSize) const override { return {}; }
    void setWindowSize(WindowSize) override {}
    // Neither a popup nor a result follows, so a flow that waits for the permission hears nothing
    // from here.
    void checkPermission(std::string_view name, std::string_view popup) override {}
    void checkNotificationSettings() override {}
};

// Swallows both sides of a dialog: the questions are not shown and the answers are not passed on.
// A flow that continues once the user has answered stops at its question, so a screen that depends
// on the answer needs a Dialogs of its own.
class QuietDialogs final : public menus::Dialogs {
public:
    void notify(std::string_view text) override {}
    void notify(std::string_view text, std::string_view tag) override {}
    void confirm(const Confirmation&) override {}
    void promptSpeedUp(const SpeedUpPrompt&) override {}
    void showBusy() override {}
    void answerConfirmation(std::string_view id, bool choice) override {}
    void answerConfirmation(std::string_view id, bool choice, std::string_view textId) override {}
    void answerTextEntry(std::string_view id, std::string_view text, bool choice) override {}
};

class QuietEditing final : public menus::Editing {
public:
    EditState state() const override { return {}; }
    // False tells the caller that the move did not start. endMove may still be called, since it
    // drops the outcome unread.
    bool startMove() override { return {}; }
    void endMove(EditOutcome) override {}
    void startDecorationScaling() override {}
    void cancelDecorationScaling() override {}
    void setVolume(double) override {}
    void startBuddyLighting() override {}
    void endBuddyLighting(EditOutcome) override {}
    bool hasSavedPaint() const override { return {}; }
    // False, whatever the flag, says that paint mode was not entered. It fits the rest: paintTiles
    // is empty, and paintSelection keeps its default after setPaintSelection.
    bool enterPaintMode(bool) override { return {}; }
    EntityId paintSelection() const override { return {}; }
    void setPaintSelection(EntityId) override {}
    std::vector<PaintTile> paintTiles() const override { return {}; }
    void refreshPaintCounters() override {}
    void setPaintState(std::string_view mode) override {}
    void store() override {}
    void showNoWarehouseError() override {}
    bool hasBedsForHotelMonster() const override { return {}; }
    void placeHotelMonster() override {}
    void placeStoredDecoration() override {}
    void placeStoredBuddy() override {}
    void sellHotelMonster() override {}
    void sellStoredDecoration() override {}
};

class QuietEntities final : public menus::Entities {
public:
    // Null for any id, including one obtained from another service. Holding an EntityId is no
    // proof that the entity can be found.
    const Entity* find(EntityId) const override { return nullptr; }
};

class QuietEyeController final : public menus::EyeController {
public:
    void setLocked(bool) override {}
    void setState(EyeState) override {}
};

class QuietFanfares final : public menus::Fanfares {
public:
    void markEggViewed() override {}
    void markCrucibleMonsterViewed() override {}
    CrucibleFlagArt crucibleFlagArt() const override { return {}; }
    // The id is a default one that stands for no attachment. playCrucibleFlagOpening ignores its
    // arguments, so the id may be passed back to it.
    FlagAttachmentId attachCrucibleFlags(NodeId animation, int flagIndicator) override { return {}; }
    void playCrucibleFlagOpening(FlagAttachmentId, int flagIndicator) override {}
    void finishFlagFanfare() override {}
};

class QuietHud final : public menus::Hud {
public:
    int promotionId() const override { return {}; }
    // Null for any id, also for the 0 that promotionId answers, so the result of
    // promotion(promotionId()) has to be tested before use.
    const HudPromotion* promotion(int id) const override { return nullptr; }
    bool isPaintMode() const override { return {}; }
    void show() override {}
};

class QuietInfoPanels final : public menus::InfoPanels {
public:
    InfoTab savedTab() const override { return {}; }
    // The tab is not stored, so savedTab gives the same default the next time it is asked.
    void saveTab(InfoTab) override {}
};

class QuietIslands final : public menus::Islands {
public:
    // There is an island to read without a test, though an empty one. It is not linked to find,
    // which answers null for any id, that of the current island included.
    const Island& current() const override { return none<Island>(); }
    const Island* find(IslandId) const override { return nullptr; }
    int ownedCount() const override { return {}; }
    bool canAwaken(IslandKind) const override { return {}; }
    void endFirstTimeTutorial(IslandId) override {}
    void clearFirstVisit(IslandId) override {}
    void showFirstVisitPopup(IslandId) override {}
    int freeBeds() const override { return {}; }
    // Neither the flag nor the sort order matters, as the list is empty. This agrees with
    // ownedCount, which is 0.
    std::vector<IslandId> order(bool mirror, Order) const override { return {}; }
    bool hasPreviousIslands(IslandId) const override { return {}; }
    bool canUnlock(IslandId) const override { return {}; }
    bool canAfford(IslandId) const override { return {}; }
    const IslandReadiness* readiness(IslandId) const override { return nullptr; }
    bool hasStructureOfType(IslandId, int structureType) const override { return {}; }
    // The cost is not compared with a balance and no island is added: ownedCount is 0 and
    // canUnlock false afterwards too.
    void confirmPurchase(IslandId, std::int64_t cost, Currency) override {}
    void activateFromMap(IslandId) override {}
    // This and the two lookups after it return a number and not a pointer, so a miss shows as 0
    // and not as null.
    std::int64_t firstStructureOfType(int structureType) const override { return {}; }
    std::int64_t firstObjectOfEntity(EntityId) const override { return {}; }
    std::int64_t firstStructureOfEntity(EntityId) const override { return {}; }
};

class QuietMiniGames final : public menus::MiniGames {
public:
    const MiniGameStatus& status() const override { return none<MiniGameStatus>(); }
    void startMemoryGame() override {}
    // The interface hands out a reference that can be written through, which the const object of
    // none cannot supply, so a member stands behind it. The reference is the same on each call and
    // holds for as long as this service lives. startMemoryGame need not come first.
    MemoryGame& memoryGame() override { return memoryGame_; }
    void showScratchGame(std::string_view game) override {}
    void setScratchDismissed(bool) override {}
    void offerFreeScratch() override {}
    void testScratchGame(std::string_view game) override {}
    void requestSpinIndicator() override {}
    void requestScratchIndicator() override {}

private:
    // Held by value, which needs the complete type, so QuietMemoryGame has to be defined above
    // this class.
    QuietMemoryGame memoryGame_;
};

// A world without monsters: the type lookups and find give null, the lists are empty and the
// counts are 0. Queries that return text or an id give an empty one, so only the pointers need a
// test before they are read.
class QuietMonsters final : public menus::Monsters {
public:
    const MonsterType* type(MonsterTypeId) const override { return nullptr; }
    const MonsterType* typeOfEntity(EntityId) const override { return nullptr; }
    MonsterTypeId goldEpicVezodoBase() const override { return {}; }
    const UserMonster* find(UserMonsterId) const override { return nullptr; }
    std::span<const MonsterTypeId> bookPage(IslandId) const override { return {}; }
    std::string_view geneName(char code) const override { return {}; }
    const MonsterRules& rules() const override { return none<MonsterRules>(); }
    std::span<const UserMonsterId> breedingCandidates() const override { return {}; }
    int count() const override { return {}; }
    int countOnIsland(IslandId, MonsterTypeId) const override { return {}; }
    bool hasRoomForBoxEgg(EntityId) const override { return {}; }
    int evolveUnlockCount(MonsterTypeId) const override { return {}; }
    bool canEvolveMore(MonsterTypeId) const override { return {}; }
    bool isEarlyAwakenPending() const override { return {}; }
    bool hasCostumeEvent(UserMonsterId) const override { return {}; }
    TransposeCost transposeCost(UserMonsterId) const override { return {}; }
    std::string soulLinkRemovalText(UserMonsterId) const override { return {}; }
    std::vector<UserMonsterId> withGeneCount(int genes) const override { return {}; }
    std::vector<UserMonsterId> ofType(MonsterTypeId) const override { return {}; }
    // A default id, not the one passed in, so a caller cannot count on getting its monster back
    // unchanged.
    MonsterTypeId islandVersion(MonsterTypeId) const override { return {}; }
    void unmute(UserMonsterId) override {}
    void playSelectSound(MonsterTypeId, int variant) override {}
    void removeSoulLink(UserMonsterId) override {}
    void addSoulLink(UserMonsterId) override {}
    std::vector<UserMonsterId> soulLinkCandidates(Rarity) const override { return {}; }
    std::span<const SongLevel> songLevels() const override { return {}; }
    // An integer rate of 0. Working out the time to fill a store as amount / rate would be an
    // integer division by zero, which is undefined, so test the rate first.
    std::int64_t resourceRate(UserMonsterId) const override { return {}; }
    std::string_view resourceRateUnitKey() const override { return {}; }
    // Empty, as is eggsHeld, so code that walks the two side by side finds equal lengths and makes
    // no pass.
    std::vector<EggDefinition> eggsRequired(UserMonsterId, EggInventory) const override { return {}; }
    std::vector<int> eggsHeld(UserMonsterId, EggInventory) const override { return {}; }
    // False even for an egg compared with itself, so a search through a list by this test finds no
    // match.
    bool sameEgg(const EggDefinition&, const EggDefinition&) const override { return {}; }
    void notifyMaxEvolutions(MonsterTypeId) override {}
};

class QuietParticles final : public menus::Particles {
public:
    // The effect is not kept, so the caller may pass a temporary.
    void play(const ParticleEffect&) override {}
};

class QuietPlacements final : public menus::Placements {
public:
    void loadNewsFlash(std::string_view id) override {}
    void loadNewsFlash(std::string_view id, bool, int, int) override {}
    // Nothing is shown, so no closing follows from here. A caller that pauses for the placement
    // has to resume by other means.
    void showPlacement(std::string_view placement, bool, bool) override {}
};

class QuietPlayer final : public menus::Player {
public:
    const PlayerProfile& profile() const override { return none<PlayerProfile>(); }
    const TutorialGates& tutorial() const override { return none<TutorialGates>(); }
    const UnlockLevels& unlockLevels() const override { return none<UnlockLevels>(); }
    // 0 in each currency. By plain comparison a price of 0 can still be paid, since 0 >= 0, while
    // a price of 1 cannot.
    std::int64_t balance(Currency) const override { return {}; }
    // The argument is not used: each currency gets the same object, so the look does not identify
    // the currency.
    const CurrencyLook& currencyLook(Currency) const override { return none<CurrencyLook>(); }
    std::optional<Currency> currencyOfKind(std::string_view kind) const override { return {}; }
    std::int64_t inventoryAmount(EntityId) const override { return {}; }
    const LevelUnlocks& levelUnlocks() const override { return none<LevelUnlocks>(); }
    // The avatar does not reach profile, which is the constant record shared through none and
    // reads as before.
    void setAvatar(const Avatar&) override {}
    void clearAvatarPortraits() override {}
    std::span<const int> avatarPortraits() const override { return {}; }
    void setEmailToBind(std::string_view address) override {}
    void logOut() override {}
};

class QuietProcesses final : public menus::Processes {
public:
    double secondsLeft(Process) const override { return {}; }
    // False although secondsLeft is 0, and finish does not turn it true. Code that takes 0 seconds
    // left to mean finished reaches the opposite answer, so the two must not stand in for each
    // other.
    bool isFinished(Process) const override { return {}; }
    // The duration is not used: 3600 seconds cost 0 diamonds, the same as 0 seconds.
    std::int64_t diamondPrice(double seconds) const override { return {}; }
    std::string eggImage() const override { return {}; }
    void finish(Process) override {}
    void finishTraining(UserMonsterId, bool) override {}
    void removeBreeding() override {}
};

class QuietQuests final : public menus::Quests {
public:
    // The interface answers by pointer, so a missing list is null and not an empty vector. Test it
    // before looping; tribalQuests answers a span and can be looped over as it is.
    const std::vector<QuestId>* list(int number) const override { return nullptr; }
    const Quest* find(QuestId) const override { return nullptr; }
    bool isVisible(const Quest&) const override { return {}; }
    int maxMainQuests() const override { return {}; }
    std::int64_t property(QuestId, std::string_view index, std::string_view name) const override { return {}; }
    QuestId idOfName(std::string_view rowName) const override { return {}; }
    bool holds(std::string_view questName) const override { return {}; }
    bool adminViewMode() const override { return {}; }
    void setLastGoalTab(std::string_view tab) override {}
    void updateBadges() override {}
    void markRead(QuestId) override {}
    // markRead stores nothing, so there is nothing to commit and the order of the two calls does
    // not matter.
    void commitRead() override {}
    void markAllRead() override {}
    void complete(QuestId) override {}
    std::span<const Quest> tribalQuests() const override { return {}; }
    double tribalSecondsLeft() const override { return {}; }
};

class QuietRandom final : public menus::Random {
public:
    void seed(std::int64_t) override {}
    // A constant, so seed has no effect and two runs draw the same. A loop that draws again until
    // the value changes does not end.
    double uniform() override { return {}; }
    // The bounds are not read: between(1, 6) answers 0, not a number from 1 to 6. Code that uses
    // the result as an index into a range that starts above 0 needs another Random.
    int between(int lowest, int highest) override { return {}; }
};

// No screen changes, and as the methods return nothing the caller gets no sign of it. The screen
// that made the request stays as it was.
class QuietScreens final : public menus::Screens {
public:
    void showIslandWorld(const WorldLoad&) override {}
    void showWorldMap(MapMode) override {}
    void showStore(std::optional<StoreCategory>) override {}
    void showBattle() override {}
    void showComposer() override {}
};

class QuietScriptMemory final : public menus::ScriptMemory {
public:
    // No request reaches a collector from here, so this gives no promise that collection pauses
    // until restartCollection.
    void stopCollection() override {}
    void restartCollection() override {}
    void stepCollection(int size) override {}
    void collectAll() override {}
};

// Reports an empty selection and goes on doing so after selectObject, since the pointers are fixed
// at null. Actions such as sell or upgrade look nothing up, so they can be called with nothing
// selected.
class QuietSelection final : public menus::Selection {
public:
    const Entity* entity() const override { return nullptr; }
    const UserMonster* monster() const override { return nullptr; }
    const MonsterType* monsterType() const override { return nullptr; }
    const Structure* structure() const override { return nullptr; }
    const UserMonster* gymMonster() const override { return nullptr; }
    std::string objectName() const override { return {}; }
    std::string dipsterAnimation() const override { return {}; }
    void selectObject(std::int64_t islandObjectId) override {}
    void deselect() override {}
    void upgrade() override {}
    void sell() override {}
    void flip() override {}
    void mute() override {}
    void unmute() override {}
    void buyAnother() override {}
    void destroy() override {}
    void clearObstacle() override {}
    void feed() override {}
    void collect() override {}
    void megafy(MegaTerm) override {}
    void setMegaOn(bool) override {}
    void boxMonster() override {}
    void removeFromGoldIsland() override {}
    void askForName(const NameEntry&) override {}
    // Does not fall back on the typed text: a name field filled from this answer becomes empty.
    std::string randomName(std::string_view typed) const override { return {}; }
    void rename(std::string_view name) override {}
    bool activateBox() override { return {}; }
    void buyMissingEggs() override {}
    void placeBoxEgg(MonsterTypeId egg) override {}
    void feedTribal(Currency) override {}
    void updateTribalAdmin() override {}
    void selectOwnTribalMonster() override {}
    void refreshMonsterHud() override {}
    void refreshStructureHud() override {}
    const Titansoul* titansoul() const override { return nullptr; }
    void setAwakeStatus(int) override {}
    const UserMonster* hotelMonster() const override { return nullptr; }
    // The id is not kept, so hotelMonster is null afterwards as well.
    void setHotelMonsterId(std::string_view) override {}
    void setWarehouseItemId(std::string_view) override {}
};

class QuietSettings final : public menus::Settings {
public:
    // A key that was just set looks like one that was never set: after set("volume", "1"),
    // get("volume") is still empty. Test for empty before parsing a number, because std::stoi
    // throws on an empty string.
    std::string get(std::string_view key) const override { return {}; }
    void set(std::string_view key, std::string_view value) override {}
};

// Has to hand out real objects, because create returns an owner and add a reference. A program
// goes from create to the caller, who may pass it on to add. Its link answers false, so a caller
// that adds only linked programs does not get as far as add.
class QuietShaders final : public menus::Shaders {
public:
    // Null for any name, also for one passed to add, because add does not store the names. A
    // caller that creates a program on each miss therefore creates one each time.
    ShaderProgram* find(std::string_view name) override { return nullptr; }
    std::unique_ptr<ShaderProgram> create(std::string_view vertexSource, std::string_view fragmentSource) override
    {
        // A new object on each call, owned by the caller. The sources are not read, so empty ones
        // give the same kind of program as complete ones.
        return std::make_unique<QuietShaderProgram>();
    }
    ShaderProgram& add(std::string_view name, std::unique_ptr<ShaderProgram> linked) override
    {
        // Takes over the program, or puts a new one in the place of null, so that there is an
        // object to refer to below. The name is not compared with earlier ones: two adds under one
        // name leave two entries, and a reference to the first still holds. Entries are not
        // removed before the service is destroyed.
        programs_.push_back(linked ? std::move(linked) : std::make_unique<QuietShaderProgram>());
        // Refers to the program itself, not to its slot in the vector. When the vector grows, the
        // pointers move but the programs stay where they are, so references from earlier adds hold
        // for the life of this service.
        return *programs_.back();
    }

private:
    std::vector<std::unique_ptr<ShaderProgram>> programs_;
};

// No mail, no islands of friends and an empty tribe record. tribe can be read without a test,
// friendIsland cannot. hasNewMail is false from the start, so the mail methods have nothing to
// clear and may come in any order.
class QuietSocial final : public menus::Social {
public:
    bool hasNewMail() const override { return {}; }
    void hideMailIndicator() override {}
    void markMailRead() override {}
    void closeMail() override {}
    const TribeStatus& tribe() const override { return none<TribeStatus>(); }
    void clearTribeRequest() override {}
    void hideTribalTutorialArrow() override {}
    const FriendIsland* friendIsland(IslandId) const override { return nullptr; }
    void closeAdminFriendMenu() override {}
    void showRankSeason(RankSeason) override {}
};

class QuietStore final : public menus::Store {
public:
    void setPurchaseEntity(EntityId) override {}
    bool isAvailableOnCurrentIsland(EntityId) const override { return {}; }
    void showEntity(EntityId, std::string_view filter) override {}
    std::optional<StoreCategory> category() const override { return {}; }
    int itemCount() const override { return {}; }
    int lockedCount() const override { return {}; }
    // Null for any index. With itemCount at 0 no index is in range, so a loop over the items does
    // not come here.
    const StoreItemRecord* item(int index) const override { return nullptr; }
    // none serves std::string as well as records. The text is empty on each call, also after
    // setFilter, and the reference stays valid.
    const std::string& filter() const override { return none<std::string>(); }
    void setFilter(std::string_view) override {}
    const StoreRowLayout& rowLayout() const override { return none<StoreRowLayout>(); }
    bool hasBuyback() const override { return {}; }
    const StoreExchangeTerms& exchangeTerms() const override { return none<StoreExchangeTerms>(); }
    bool canBuyAnother(int index) const override { return {}; }
    int maxAmount(int index) const override { return {}; }
    int currentAmount(int index) const override { return {}; }
    std::int64_t saleAmount(int index) const override { return {}; }
    std::string saleDescription(int index) const override { return {}; }
    double secondsLeft(int index, StoreTimer) const override { return {}; }
    void setFilterStart(std::string_view filter, double xOffset) override {}
    void itemsFinished() override {}
    void updateScrollSize(NodeId row) override {}
    void select(std::string_view cellName) override {}
    // A default id, not that of the cell last passed to select. The setters for the selected cell
    // may be called without a selection.
    NodeId selectedCell() const override { return {}; }
    void reportExpired(std::string_view cellName) override {}
    const StoreOffer* offer(int id) const override { return nullptr; }
    // The id is not looked up: buy(12) is accepted although offer(12) is null, and nothing is
    // bought or charged.
    void buy(int offerId) override {}
    const StorePromotion* comboPromotion() const override { return nullptr; }
    const StorePromotion* promotion(std::string_view name) const override { return nullptr; }
    std::int64_t componentValue(std::string_view item, std::string_view component) const override { return {}; }
    std::string componentPriceText(std::string_view item, std::string_view component) const override { return {}; }
    std::vector<Reward> componentRewards(std::string_view item, std::string_view component) const override
    {
        return {};
    }
    std::string comboTitle(std::string_view item) const override { return {}; }
    std::string comboDescription(std::string_view item) const override { return {}; }
    // False even for an amount of 0, where a comparison with the balance of QuietPlayer, 0 >= 0,
    // would pass. Code that mixes the two ways of asking gets different answers.
    bool checkAffordable(std::int64_t amount, Currency) override { return {}; }
    bool nurseryHasRoom() const override { return {}; }
    void setSelectedTitle(std::string_view title) override {}
    void setSelectedAnimation(std::string_view animation) override {}
    void showSelectedLock(bool shown) override {}
    void setSelectedLockedLook(bool on, std::string_view text) override {}
    void setSelectedAvailability(std::string_view key, std::string_view time, bool shown) override {}
    void hideSelectedCost() override {}
    // False says that nothing was bought, whatever was passed to select before.
    bool buySelected() override { return {}; }
};

// Answers for several buildings at once. awakener and fuzer are null and need a test, while
// crucible and offers are empty records that can be read directly. Requests to start something
// return false or nothing, and no later query reflects them.
class QuietStructures final : public menus::Structures {
public:
    const Structure* find(UserStructureId) const override { return nullptr; }
    const Structure* awakener() const override { return nullptr; }
    void setAwakeStatus(UserStructureId awakener, int status) override {}
    const Structure* fuzer() const override { return nullptr; }
    // No value for any index, so an empty place is not confused with an egg whose type has the
    // default id.
    std::optional<MonsterTypeId> nurseryEgg(int index) const override { return {}; }
    void applyTorchState(UserStructureId, NodeId animation) override {}
    void applyBuddyTint(UserStructureId, NodeId animation) override {}
    void rebake() override {}
    int availableBakeries() const override { return {}; }
    std::int64_t rebakePrice() const override { return {}; }
    void setTimeWarp(bool on) override {}
    void saveWarpSpeed() override {}
    const CrucibleState& crucible() const override { return none<CrucibleState>(); }
    std::string checkCrucible() const override { return {}; }
    void runCrucibleTutorialCheck() override {}
    void dissipateHeat() override {}
    std::vector<UserMonsterId> crucibleMonsters() const override { return {}; }
    bool crucibleCanEvolve(MonsterTypeId) const override { return {}; }
    CrucibleHeatRange crucibleHeatRange(UserMonsterId) const override { return {}; }
    std::int64_t heatRelicCost(int heat, bool salePrice) const override { return {}; }
    std::int64_t crucibleKeyCost(UserMonsterId, int heat) const override { return {}; }
    bool crucibleGuarantees(UserMonsterId, int heat) const override { return {}; }
    // False says that the evolution did not start, at any heat. crucibleKeyCost is 0 for the same
    // arguments, so a cost of 0 must not be read as permission to start.
    bool startCrucibleEvolution(UserMonsterId, int heat) override { return {}; }
    bool crucibleFlagActive(int flag) const override { return {}; }
    bool crucibleGeneFlagged(MonsterTypeId, int gene) const override { return {}; }
    Rarity nucleusHighestRarity() const override { return {}; }
    int nucleusCount(int genes, Rarity) const override { return {}; }
    // 0 for any number of genes. Counting complete sets as nucleusCount / nucleusSetSize would be
    // an integer division by zero, which is undefined, so test the size first.
    int nucleusSetSize(int genes) const override { return {}; }
    int nucleusMaxSets() const override { return {}; }
    std::vector<LootType> nucleusRewardTypes(int sets) const override { return {}; }
    void collectNucleusReward() override {}
    bool canRepeatSynthesis() const override { return {}; }
    std::string_view critterGenes() const override { return {}; }
    int critters(std::string_view gene) const override { return {}; }
    int allCritters() const override { return {}; }
    std::string critterImage(std::string_view gene) const override { return {}; }
    std::vector<AttunerGene> attunerGenes(bool flag) const override { return {}; }
    // Null for any gene, in keeping with attunerGenes, which is empty for either flag.
    const AttunerGene* attunerGene(std::string_view gene) const override { return nullptr; }
    std::int64_t attunePrice(std::string_view gene) const override { return {}; }
    IslandId attunedIsland() const override { return {}; }
    std::string attunerDefaultGene() const override { return {}; }
    void clearAttunerDefaultGene() override {}
    void startAttuning(std::string_view fromGene, std::string_view toGene) override {}
    // A limit of 0, so a share worked out as instability / maxInstability is infinite, or NaN when
    // the instability is 0 too.
    double maxInstability() const override { return {}; }
    double synthesisBasePercent(int genes) const override { return {}; }
    double synthesisChanceVariable() const override { return {}; }
    std::int64_t synthesisCost(int genes) const override { return {}; }
    int crittersRequired(int genes) const override { return {}; }
    double fiveGeneCooldown() const override { return {}; }
    // Empty whatever the genes and count, which agrees with the false of canCreateMonster.
    std::vector<MonsterTypeId> creatableMonsters(std::string_view genes, int count) const override { return {}; }
    bool canCreateMonster(std::string_view genes, int count, bool allGenes) const override { return {}; }
    LastSynthesis lastSynthesis() const override { return {}; }
    // False although the counts alone would pass: crittersRequired is 0 and critters is 0, and 0
    // >= 0 holds. A screen that compares the counts itself can differ from one that asks here.
    bool hasCrittersFor(std::string_view genes, UserMonsterId) const override { return {}; }
    void startSynthesis(std::string_view genes, UserMonsterId) override {}
    void testBreeding() override {}
    void testCostumeBreeding() override {}
    void testCrucibleEvolution() override {}
    void testSynthesis(std::string_view genes, UserMonsterId, bool mercy) override {}
    void testNucleus() override {}
    const StructureOffers& offers() const override { return none<StructureOffers>(); }
    void fuzeBuddies() override {}
    void markFuzingNoticeShown() override {}
    void lightTorch() override {}
    void lightTorchForGood() override {}
    void unlightTorch() override {}
    void buyAnotherTorch() override {}
    void setTorchFlag(bool) override {}
    void breed() override {}
    void reopenBreedingMenu() override {}
    // The pair is not remembered, so reopenBreedingMenu has nothing to bring back.
    void breed(UserMonsterId left, UserMonsterId right) override {}
    void markBreedingPromotionShown() override {}
};

class QuietText final : public menus::Text {
public:
    // Empty text and not the key, so a label built from it is blank and does not show which key
    // was asked for.
    std::string translate(std::string_view key) const override { return {}; }
    std::string toUpper(std::string_view text) const override { return {}; }
    // 1500 becomes empty text, not 1500 without separators, so amounts vanish from a label.
    std::string withSeparators(std::int64_t amount) const override { return {}; }
    std::string timeLeft(double seconds) const override { return {}; }
    bool isValidInput(char32_t character) const override { return {}; }
    // 0 for any text, also for abc, so a length limit tested against this count is not reached.
    int countCharacters(std::string_view text) const override { return {}; }
    // The text comes by reference to be edited in place, yet it stays as it was. A loop that calls
    // this until the text is empty does not end.
    void removeLastCharacter(std::string& text) const override {}
    // The text is neither extended nor cut to the limit. isValidInput refuses each character too,
    // so typed input leaves no trace either way.
    void appendInput(std::string& text, std::string_view input, int limit) const override {}
    std::string_view textFont() const override { return {}; }
    std::string_view titleFont() const override { return {}; }
    std::string_view language() const override { return {}; }
    // Empty, so a search for the current language in it finds nothing. Test for the end before
    // using the result.
    std::span<const std::string> supportedLanguages() const override { return {}; }
    void setLanguage(std::string_view code) override {}
};

class QuietThemes final : public menus::Themes {
public:
    const Theme* find(ThemeId) const override { return nullptr; }
    std::vector<ThemeId> ofIsland(IslandId, ThemeFilter) const override { return {}; }
    // A default id, for which find answers null as for any other.
    ThemeId timedThemeOf(IslandId) const override { return {}; }
    bool isActiveOn(ThemeId, IslandId) const override { return {}; }
    // isActiveOn stays false afterwards, so a theme menu does not show the change.
    void activate(ThemeId) override {}
    void activateTrial(ThemeId) override {}
    void requestPurchase(ThemeId, std::string_view placement) override {}
    std::string packPriceText(std::string_view packKind, ThemeId) const override { return {}; }
    std::int64_t packContentId(std::string_view packKind, ThemeId) const override { return {}; }
    void showContentStorePage(std::int64_t contentId) override {}
    // Stays false after setThemesTabOpened, so a hint that lasts until the tab has been opened
    // does not go away.
    bool themesTabOpened() const override { return {}; }
    void setThemesTabOpened() override {}
};

// current stays null after each request to visit, so code that recognizes a visit by this pointer
// acts as if there were none. rate and joinTribe look nothing up and need no visit first.
class QuietVisits final : public menus::Visits {
public:
    const VisitedIsland* current() const override { return nullptr; }
    void visitRandom() override {}
    void visitRanked(RankStep) override {}
    void visitTopTribe(RankStep) override {}
    void visitFriendIsland(IslandId) override {}
    void returnToTopIslands() override {}
    void rate(bool like) override {}
    void joinTribe() override {}
};

// Layout and pins are dropped, not stored for later, so setting them before the map is shown
// prepares nothing. The modes read back false after setMotionSickMode as well.
class QuietWorldMap final : public menus::WorldMap {
public:
    int version() const override { return {}; }
    NodeId menu() const override { return {}; }
    bool isFriendMode() const override { return {}; }
    bool isMotionSickMode() const override { return {}; }
    bool wasEnteredFromIslandWorld() const override { return {}; }
    void deselectNode(const NodeDeselect&) override {}
    void updateTutorialArrow() override {}
    void hideTutorialArrow() override {}
    void setNodeRadius(double) override {}
    void setFocusOffset(Point) override {}
    void setMinimizeXOffset(double) override {}
    // This and minimizeEnded may come singly or in any order, since no state is kept between them.
    void minimizeStarted() override {}
    void minimizeEnded() override {}
    void setMinimized(bool) override {}
    void setMirrorMode(bool mirror, bool animate) override {}
    void setMotionSickMode(bool) override {}
    void setNodePin(const NodePin&) override {}
    void setNodeSelectedImage(std::string_view node, std::string_view sheet, std::string_view sprite,
                              Point offset) override
    {}
    void addTorchSticker(std::string_view node, std::string_view image, Point offset, bool lit) override {}
    void clearNodeGraphics() override {}
    void showPins() override {}
    void hidePins() override {}
    // No focus moves, animated or not, and no arrival is reported.
    void focusOnNode(IslandId, std::string_view node, bool animate, bool buyable) override {}
    // Empty, so there is no name to offer to focusOnPointOfInterest, which takes any name without
    // a check.
    std::vector<std::string> pointsOfInterest() const override { return {}; }
    void focusOnPointOfInterest(std::string_view name) override {}
    void deselectPointOfInterest() override {}
    void setPulseFade(std::string_view key, double alpha) override {}
};

// One of each, to lend to the Host.
struct QuietServices {
    // Members are built in this order and destroyed in reverse. None refers to another, so the
    // order carries no meaning. This object has to outlive whatever borrows from it, because the
    // borrower would be left with dangling references.
    QuietComponents components;
    QuietDialogs dialogs;
    QuietAnalytics analytics;
    QuietAudio audio;
    QuietClock clock;
    QuietDevice device;
    QuietParticles particles;
    QuietRandom random;
    QuietScriptMemory memory;
    QuietSettings settings;
    // The one member whose state changes in use. It owns its programs through unique_ptr, so
    // copying the whole struct does not compile.
    QuietShaders shaders;
    QuietText text;
    QuietBattleIsland battleIsland;
    QuietBattles battles;
    QuietBook book;
    QuietBuffs buffs;
    QuietCalendar calendar;
    QuietCamera camera;
    QuietCollectAll collectAll;
    QuietCostumes costumes;
    QuietCutscenes cutscenes;
    QuietEditing editing;
    QuietEntities entities;
    QuietEyeController eyeController;
    QuietFanfares fanfares;
    QuietHud hud;
    QuietInfoPanels infoPanels;
    QuietIslands islands;
    // Brings its memory game along, which is why QuietMemoryGame has no member of its own here.
    QuietMiniGames miniGames;
    QuietMonsters monsters;
    QuietPlacements placements;
    QuietPlayer player;
    QuietProcesses processes;
    QuietQuests quests;
    QuietScreens screens;
    QuietSelection selection;
    QuietSocial social;
    QuietStore store;
    QuietStructures structures;
    QuietThemes themes;
    QuietVisits visits;
    // If an interface gains a pure virtual method, its class above becomes abstract and this
    // struct stops compiling until an answer is added.
    QuietWorldMap worldMap;
};

} // namespace client
