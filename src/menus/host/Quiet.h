/*
 * Answers the host's interfaces with classes whose queries give empty values and whose commands
 * return without effect. A query that returns by value builds its answer on the spot, while one
 * that returns a const reference lends a shared default record from none(), which no setter can
 * reach, so a getter does not reflect an earlier set call. Two classes do more: Shaders keeps the
 * programs it is given, by name, and Text works on real ASCII and UTF-8 strings. Each class bears
 * the name of the interface it derives from, so within this namespace a bare name means the class
 * here and the menus:: prefix means the interface. Services gathers them as plain members, so a
 * reference to one must not outlive the Services object.
 */
#pragma once

// Do-nothing answers for the concerns of the host, for a client that has not written its own yet. Each answers what
// its interface's contract says for "nothing": no record, 0, false or "", a request dropped; where the contract says
// more, it keeps that (an unknown key is its own text, an upper-cased text is upper case, a random number lies within
// its ends). A client replaces them one concern at a time with its own, or derives from one and overrides the methods
// that its screens come to need. The menu system's own concerns (the tree, the popups, the bus, the scheduler, the
// contexts) and the log are not here: nothing runs without real ones. The layer never includes this file.

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/BattleIsland.h"
#include "menus/host/Battles.h"
#include "menus/host/Book.h"
#include "menus/host/Buffs.h"
#include "menus/host/Calendar.h"
#include "menus/host/Camera.h"
#include "menus/host/Clock.h"
#include "menus/host/CollectAll.h"
#include "menus/host/Components.h"
#include "menus/host/Costumes.h"
#include "menus/host/Cutscenes.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Editing.h"
#include "menus/host/Entities.h"
#include "menus/host/EyeController.h"
#include "menus/host/Fanfares.h"
#include "menus/host/Hud.h"
#include "menus/host/InfoPanels.h"
#include "menus/host/Islands.h"
#include "menus/host/MiniGames.h"
#include "menus/host/Monsters.h"
#include "menus/host/Particles.h"
#include "menus/host/Placements.h"
#include "menus/host/Player.h"
#include "menus/host/Processes.h"
#include "menus/host/Quests.h"
#include "menus/host/Random.h"
#include "menus/host/Screens.h"
#include "menus/host/ScriptMemory.h"
#include "menus/host/Selection.h"
#include "menus/host/Settings.h"
#include "menus/host/Shaders.h"
#include "menus/host/Social.h"
#include "menus/host/Store.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/host/Themes.h"
#include "menus/host/Visits.h"
#include "menus/host/WorldMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace menus::quiet {

// The record made by default, lent for the program's life, that a query answers by reference.
template<class Record>
const Record& none()
{
    // Built at the first call and then shared by every caller that asks for the same Record, so
    // the reference stays valid after the call, as one to a temporary would not. The braces keep a
    // struct's own member defaults: none<PlayerProfile>() has level 1 and seesAdverts true, not 0
    // and false. It is const because a change by one caller would show in the answers to the
    // others.
    static const Record empty{};
    return empty;
}

// Declared before MiniGames, which holds one by value and therefore needs the complete type. It
// has no members of its own, so it needs no resetting between games.
class MemoryGame : public menus::MemoryGame {
public:
    // Here and in the classes below, {} makes the return type's empty value: 0 for a number, false
    // for a bool, a null NodeId-like or enum value of 0, an empty string, view, span, vector or
    // optional, and for a struct whatever its own member defaults say.
    double cardScale() const override { return {}; }
    // With no cards there is no valid index, so the methods below that take a card's index ignore
    // it. It also means that the scale of 0 above has no card to shrink.
    int cardCount() const override { return {}; }
    Point cardPosition(int) const override { return {}; }
    int level() const override { return {}; }
    int levelCount() const override { return {}; }
    bool limitsMismatches() const override { return {}; }
    int mismatchCount() const override { return {}; }
    std::string_view cardImage(int) const override { return {}; }
    bool cardFadesOut(int) const override { return {}; }
    // Written out because {} would give 0, which a caller could not tell from an amount of zero.
    std::int64_t cardAmount(int) const override { return -1; }
    std::string_view prizeSprite() const override { return {}; }
    void playCardSound(int) override {}
    void playRewardParticle(const ParticleEffect&) override {}
    void cardSelected(NodeId) override {}
    void resetPendingPair() override {}
    void endLevelSequenceDone() override {}
};

// Declared before Components and Shaders, which both have to tell this class from the interface.
// It forgets the uniforms declared to it, so a name that was never declared and a name that was
// are taken alike by the setters.
class ShaderProgram : public menus::ShaderProgram {
public:
    void declare(const UniformDeclaration&) override {}
    // There is nothing to fail.
    bool link() override { return true; }
    void setFloat(std::string_view, double) override {}
    void setInteger(std::string_view, int) override {}
    void setVector2(std::string_view, double, double) override {}
    void setVector3(std::string_view, double, double, double) override {}
    void setVector4(std::string_view, double, double, double, double) override {}
    void setColor(std::string_view, Color, double) override {}
};

class Analytics : public menus::Analytics {
public:
    // An override that sends later has to copy the fields first: the array behind an
    // initializer_list written at the call lives only until that call's full expression ends, and
    // the string_view owns no characters either.
    void send(std::string_view, std::initializer_list<AnalyticsField>) override {}
};

class Audio : public menus::Audio {
public:
    void playSound(std::string_view) override {}
    void playMusic(std::string_view) override {}
    // Stays at 0 whatever seekMusic was told, and so does the duration. A caller that divides the
    // two to show progress gets 0.0 / 0.0, which is not a number, unless it tests the duration
    // first.
    double musicPosition() const override { return {}; }
    double musicDuration() const override { return {}; }
    void seekMusic(double) override {}
    void fadeMusic(double, double) override {}
    void fadeMidi(double, double) override {}
    void stopMidi() override {}
    void stopMusic() override {}
};

class BattleIsland : public menus::BattleIsland {
public:
    // An empty list here and null from campaign() for every id agree with each other, so code that
    // walks the list and code that looks an id up both find nothing.
    std::span<const Campaign> campaigns() const override { return {}; }
    const Campaign* campaign(int) const override { return nullptr; }
    // False regardless of the id, as are isTimed, isPostActive and isActive below. A campaign is
    // thus neither locked nor active here, and a caller should not take the one as the opposite of
    // the other.
    bool isLocked(int) const override { return {}; }
    bool isTimed(int) const override { return {}; }
    bool isPostActive(int) const override { return {}; }
    bool isActive(int) const override { return {}; }
    double secondsLeft(int) const override { return {}; }
    bool meetsCampaign(int, UserMonsterId) const override { return {}; }
    // The requirement comes by pointer and is not read, so a null one does no harm here. An
    // override that reads it has to settle for itself what null means.
    bool meetsSlot(const SlotRequirement*, UserMonsterId) const override { return {}; }
    int maxTrainingLevel() const override { return {}; }
    const Gym& gym() const override { return none<Gym>(); }
    bool disablesTraining() const override { return {}; }
    std::string musicFile() const override { return {}; }
    // Nothing stores the state, so this is still false after mute(). A button that reads it back
    // after a press keeps its unmuted look.
    bool isMuted() const override { return {}; }
    void mute() override {}
    void unmute() override {}
};

class Battles : public menus::Battles {
public:
    const BattleStatus& status() const override { return none<BattleStatus>(); }
    // Agrees with versusPlayer() below, which is null: code that tests this first does not go on
    // to read a player.
    bool hasVersusData(int) const override { return {}; }
    ActionLook actionLook(int) const override { return {}; }
    void refreshCampaignStatus() override {}
    int progress(int) const override { return {}; }
    bool isCompleted(int) const override { return {}; }
    // Remains 0 after selectCampaign(), since the choice is not kept. Code that selects a campaign
    // and then reads the choice back gets 0, not the id it passed.
    int selectedCampaignId() const override { return {}; }
    void selectCampaign(int) override {}
    void clearNewCampaign() override {}
    const VersusPlayer* versusPlayer() const override { return nullptr; }
    int totalAttempts() const override { return {}; }
    void updateVersusStatus() override {}
    void refillAttempts(int, bool) override {}
    // Hands out nothing at the first call and at later ones, so a caller that takes rewards until
    // the answer is empty stops at once.
    std::optional<SeasonReward> takeSeasonReward() override { return {}; }
    std::span<const UserMonsterId> loadout(int) const override { return {}; }
    std::span<const UserMonsterId> availableMonsters() const override { return {}; }
    void setPreferredSlot(BattleKind, int, UserMonsterId) override {}
    void setBattleSlot(int, UserMonsterId) override {}
    void startCampaignBattle(int, int) override {}
    void startVersusBattle(int) override {}
    void startFriendBattle() override {}
    const BattleSettings& battleSettings() const override { return none<BattleSettings>(); }
    int runningCampaignId() const override { return {}; }
    // Stays false, even after one of the start calls above. Code that holds a screen back until
    // the battle is ready goes on waiting, so a client that starts battles has to replace this
    // together with them.
    bool isBattleReady() const override { return {}; }
    void finishBattle(bool) override {}
    void sendToBattleView(const msg::MsgBattleAction&) override {}
};

class Book : public menus::Book {
public:
    void setIsland(IslandId) override {}
    // Setting the island, filter, rarity or spotlight of the book leaves the matching getter as it
    // was, since nothing is kept. A client that overrides one of these setters should override its
    // getter too, or the screen will not see the change.
    IslandId island() const override { return {}; }
    bool usesPages() const override { return {}; }
    void refreshCount() override {}
    // Empty for every rarity, so a screen that lays the book out from this list makes no entries,
    // and the per-species queries below are then not reached through it.
    std::span<const MonsterTypeId> species(Rarity) const override { return {}; }
    BookPosition position(MonsterTypeId) const override { return {}; }
    bool hasCollected(MonsterTypeId) const override { return {}; }
    bool hasCollectedForInfo(MonsterTypeId) const override { return {}; }
    bool isAvailable(MonsterTypeId, BookForm) const override { return {}; }
    bool isLimited(MonsterTypeId, BookForm) const override { return {}; }
    double secondsAvailable(MonsterTypeId) const override { return {}; }
    BookCount count(Rarity, bool) const override { return {}; }
    BookCount seasonalCount(std::optional<Rarity>) const override { return {}; }
    BookCount costumeCount(Rarity) const override { return {}; }
    bool showsSeasonalCount() const override { return {}; }
    std::string_view islandNameKey(IslandKind) const override { return {}; }
    BookPrices prices(EntityId, bool) const override { return {}; }
    bool showsBoxMonsterButton() const override { return {}; }
    BookFilter filter() const override { return {}; }
    void setFilter(BookFilter) override {}
    Rarity rarity() const override { return {}; }
    void setRarity(Rarity) override {}
    // Uses the named constant instead of {}, so that the answer means no spotlight whatever value
    // stands behind that name. The value 0 could just as well be a species.
    MonsterTypeId spotlight() const override { return noSpotlight; }
    void setSpotlight(MonsterTypeId) override {}
    void playSound(MonsterTypeId) override {}
    void showHatchPopup(MonsterTypeId, CostumeId) override {}
    void showEvolvePopup(MonsterTypeId, CostumeId) override {}
    std::string_view eggHoldingContext() const override { return {}; }
};

class Buffs : public menus::Buffs {
public:
    // Null for every kind of buff, so the caller must test the pointer before it reads the event.
    const BuffEvent* event(BuffKind) const override { return nullptr; }
};

class Calendar : public menus::Calendar {
public:
    // The state comes by reference and so exists even here, with its default members, while the
    // two look-ups below can answer null. A caller needs a null test for a calendar but not for
    // the state.
    const DailyLoginState& dailyLogin() const override { return none<DailyLoginState>(); }
    const LoginCalendar* find(int) const override { return nullptr; }
    const LoginCalendar* ofIsland(IslandId) const override { return nullptr; }
    std::string awakenerClosedAnimation(int, int) const override { return {}; }
    void collect(std::int64_t) override {}
    void resetForQa(int, int) override {}
    std::int64_t catchUpBaseCost() const override { return {}; }
    int catchUpMaxDays() const override { return {}; }
};

class Camera : public menus::Camera {
public:
    // Returns a fresh default view each time, unaffected by moveTo(). Code that saves the view,
    // moves the camera and later restores the saved view still runs through, with both moves
    // dropped.
    CameraView view() const override { return {}; }
    void moveTo(CameraView, double) override {}
    void moveToStructure(UserStructureId, double, double) override {}
    void moveToSelection(double, double) override {}
    void shake(double, double, double) override {}
    void applyDefaultSettings() override {}
    Rect gridView() const override { return {}; }
};

class Clock : public menus::Clock {
public:
    // Time stands still: two readings differ by 0, however long apart they are taken. A loop or a
    // countdown that waits for some time to pass on this clock does not end, so screens with
    // timers need a real one.
    std::int64_t serverMilliseconds() const override { return {}; }
    std::int64_t wallMilliseconds() override { return {}; }
    double processorSeconds() const override { return {}; }
};

class CollectAll : public menus::CollectAll {
public:
    // Lends the shared default status, which markBounceSeen() below cannot alter. Whatever the
    // status says about the bounce is therefore the same before and after that call.
    const CollectAllStatus& status() const override { return none<CollectAllStatus>(); }
    void requestConfirmation() override {}
    void markBounceSeen() override {}
};

class Components : public menus::Components {
public:
    // The menus:: prefix is required. A bare ShaderProgram would name the class above, the
    // parameter type would differ from the interface's, and override would refuse to compile. The
    // same holds for setLayerProgram below.
    void attachProgram(NodeId, menus::ShaderProgram*) override {}
    void listenToTouches(NodeId, NodeId) override {}
    void setScrollSize(NodeId, double) override {}
    // Gives 0 after any setScrollOffset(). Code that scrolls by reading the offset, adding a step
    // and writing the sum back passes the same sum each time, for example 0 + 10 = 10 and then 10
    // again.
    double scrollOffset(NodeId) const override { return {}; }
    void setScrollOffset(NodeId, double) override {}
    void setScrollArea(NodeId, Size) override {}
    Point scrollPosition(NodeId) const override { return {}; }
    void setScrollPosition(NodeId, Point) override {}
    // Zero, not 1, so it is no neutral factor: a length multiplied by it vanishes and one divided
    // by it becomes infinite. An override that supports zooming should come with its own starting
    // value.
    double zoom(NodeId) const override { return {}; }
    void setZoom(NodeId, double) override {}
    Point zoomPoint(NodeId) const override { return {}; }
    void setTouchInput(bool) override {}
    void remapLayer(NodeId, std::string_view, std::string_view) override {}
    // Overloads share one name, and an override in a derived class hides the others from calls
    // made through that class. A class that replaces one remapImage should bring in the other with
    // a using declaration, while calls through the interface reach both without it.
    void remapImage(NodeId, std::string_view, std::string_view) override {}
    void remapImage(NodeId, std::string_view, std::string_view, std::string_view) override {}
    void setLayerProgram(NodeId, std::string_view, menus::ShaderProgram*) override {}
    Point layerPosition(NodeId, std::string_view) const override { return {}; }
    double nodeRotation(NodeId, std::string_view) const override { return {}; }
    void resetAnimation(NodeId) override {}
    // An empty optional lets the caller tell that there is no such layer. layerPosition() above
    // has no such way out and gives a default Point instead.
    std::optional<Rect> layerRect(NodeId, std::string_view) const override { return {}; }
    void setAnimationTime(NodeId, double) override {}
};

class Costumes : public menus::Costumes {
public:
    // Null for every id, so the ids and prices that other methods take or give have no costume
    // record behind them. The caller has to test the pointer before it reads one.
    const Costume* find(CostumeId) const override { return nullptr; }
    std::vector<CostumeId> ofMonster(UserMonsterId) const override { return {}; }
    void apply(CostumeId, NodeId) override {}
    int credits(CostumeId) const override { return {}; }
    // A price multiplied by this comes to 0, as do the two conversions below. None of the three is
    // a neutral 1.
    double buyNowMultiplier() const override { return {}; }
    double medalsToDiamonds(std::int64_t) const override { return {}; }
    double medalsToCoins(std::int64_t) const override { return {}; }
    bool isBought(CostumeId, UserMonsterId) const override { return {}; }
    void equip(CostumeId, UserMonsterId) override {}
    void buyFor(CostumeId, UserMonsterId, bool) override {}
    void buyWithMonster(MonsterTypeId, CostumeId) override {}
    bool isOnSale(CostumeId) const override { return {}; }
    double saleSecondsLeft(CostumeId) const override { return {}; }
    std::int64_t currentDiamondPrice(CostumeId) const override { return {}; }
    std::int64_t currentMedalPrice(CostumeId) const override { return {}; }
    // Empty, which a caller can tell from a timer that has reached 0 seconds. It agrees with
    // isOnSale(), which is false.
    std::optional<double> timedSaleLeft(CostumeId, UserMonsterId) const override { return {}; }
    std::optional<double> timedAvailabilityLeft(CostumeId, UserMonsterId) const override { return {}; }
    std::vector<CostumeId> takeTeleportUnlock() override { return {}; }
};

class Cutscenes : public menus::Cutscenes {
public:
    void start() override {}
    void end() override {}
    void showBorders(double, double) override {}
    void hideBorders(double) override {}
    void setGameObjectsAlpha(double) override {}
};

class Device : public menus::Device {
public:
    // The same shared default record at each call, so changes such as setWindowSize() below do not
    // show in it.
    const DeviceInfo& info() const override { return none<DeviceInfo>(); }
    std::string clipboardText() const override { return {}; }
    ApiDescription describeApi() const override { return {}; }
    bool isCurrentWindowSize(WindowSize) const override { return {}; }
    // False for every size, so a menu that offers just the enabled sizes offers none. As
    // isCurrentWindowSize() is false as well, none of them is marked as current.
    bool isWindowSizeEnabled(WindowSize) const override { return {}; }
    void setWindowSize(WindowSize) override {}
    void checkPermission(std::string_view, std::string_view) override {}
    void checkNotificationSettings() override {}
};

class Dialogs : public menus::Dialogs {
public:
    // As with remapImage, a derived class that overrides one notify hides the other from calls
    // through its own type. The overloads of answerConfirmation below work the same way.
    void notify(std::string_view) override {}
    void notify(std::string_view, std::string_view) override {}
    // Shows nothing and sends back no answer, neither yes nor no. A flow that continues in the
    // handler of the answer stops at this point, so a client needs real dialogs before it can test
    // such a flow.
    void confirm(const Confirmation&) override {}
    void promptSpeedUp(const SpeedUpPrompt&) override {}
    void showBusy() override {}
    void answerConfirmation(std::string_view, bool) override {}
    void answerConfirmation(std::string_view, bool, std::string_view) override {}
    void answerTextEntry(std::string_view, std::string_view, bool) override {}
};

class Editing : public menus::Editing {
public:
    EditState state() const override { return {}; }
    // False, and so is enterPaintMode(), while state() keeps its default value. A caller that goes
    // by the result does not enter a mode that it would later have to leave through endMove().
    bool startMove() override { return {}; }
    void endMove(EditOutcome) override {}
    void startDecorationScaling() override {}
    void cancelDecorationScaling() override {}
    void setVolume(double) override {}
    void startBuddyLighting() override {}
    void endBuddyLighting(EditOutcome) override {}
    bool hasSavedPaint() const override { return {}; }
    bool enterPaintMode(bool) override { return {}; }
    EntityId paintSelection() const override { return {}; }
    void setPaintSelection(EntityId) override {}
    std::vector<PaintTile> paintTiles() const override { return {}; }
    void refreshPaintCounters() override {}
    void setPaintState(std::string_view) override {}
    void store() override {}
    void showNoWarehouseError() override {}
    bool hasBedsForHotelMonster() const override { return {}; }
    void placeHotelMonster() override {}
    void placeStoredDecoration() override {}
    void placeStoredBuddy() override {}
    void sellHotelMonster() override {}
    void sellStoredDecoration() override {}
};

class Entities : public menus::Entities {
public:
    // Knows no entity, whatever the id. Ids that reach a screen by another way, for example from
    // its own data, still need the null test here.
    const Entity* find(EntityId) const override { return nullptr; }
};

class EyeController : public menus::EyeController {
public:
    void setLocked(bool) override {}
    void setState(EyeState) override {}
};

class Fanfares : public menus::Fanfares {
public:
    void markEggViewed() override {}
    void markCrucibleMonsterViewed() override {}
    CrucibleFlagArt crucibleFlagArt() const override { return {}; }
    // Gives the same default id at each call. That is enough here, because
    // playCrucibleFlagOpening() ignores the id, but an override that really attaches flags needs
    // distinct ids to tell its attachments apart.
    FlagAttachmentId attachCrucibleFlags(NodeId, int) override { return {}; }
    void playCrucibleFlagOpening(FlagAttachmentId, int) override {}
    void finishFlagFanfare() override {}
};

class Hud : public menus::Hud {
public:
    // The id 0 has no promotion behind it: promotion() is null for it as for the rest. Test the
    // pointer, not the id.
    int promotionId() const override { return {}; }
    const HudPromotion* promotion(int) const override { return nullptr; }
    bool isPaintMode() const override { return {}; }
    void show() override {}
};

class InfoPanels : public menus::InfoPanels {
public:
    // The default tab at each call, as saveTab() below keeps nothing. An info panel that reopens
    // on the saved tab therefore opens on the same one each time.
    InfoTab savedTab() const override { return {}; }
    void saveTab(InfoTab) override {}
};

class Islands : public menus::Islands {
public:
    // A reference cannot be null, so there is always a current island to read, holding its default
    // members. find() is null for every id all the same, including the id that this record bears,
    // so the two must not be taken as interchangeable.
    const Island& current() const override { return none<Island>(); }
    const Island* find(IslandId) const override { return nullptr; }
    int ownedCount() const override { return {}; }
    bool canAwaken(IslandKind) const override { return {}; }
    void endFirstTimeTutorial(IslandId) override {}
    void clearFirstVisit(IslandId) override {}
    void showFirstVisitPopup(IslandId) override {}
    int freeBeds() const override { return {}; }
    // An empty list, in step with the owned count of 0 above. The arguments change nothing, so
    // ascending and descending orders compare equal.
    std::vector<IslandId> order(bool, Order) const override { return {}; }
    bool hasPreviousIslands(IslandId) const override { return {}; }
    bool canUnlock(IslandId) const override { return {}; }
    bool canAfford(IslandId) const override { return {}; }
    const IslandReadiness* readiness(IslandId) const override { return nullptr; }
    bool hasStructureOfType(IslandId, int) const override { return {}; }
    // Drops the purchase without asking the player, and no island comes to be owned. canUnlock()
    // and canAfford() above are false for every island, so a screen that tests them does not get
    // this far.
    void confirmPurchase(IslandId, std::int64_t, Currency) override {}
    void activateFromMap(IslandId) override {}
    std::int64_t firstStructureOfType(int) const override { return {}; }
    std::int64_t firstObjectOfEntity(EntityId) const override { return {}; }
    std::int64_t firstStructureOfEntity(EntityId) const override { return {}; }
};

class MiniGames : public menus::MiniGames {
public:
    const MiniGameStatus& status() const override { return none<MiniGameStatus>(); }
    void startMemoryGame() override {}
    // Lends the member below, the same object at each call, so the caller must not delete it or
    // keep the reference beyond this object's life. It can be asked for without startMemoryGame()
    // first, which does nothing here.
    menus::MemoryGame& memoryGame() override { return memoryGame_; }
    void showScratchGame(std::string_view) override {}
    void setScratchDismissed(bool) override {}
    void offerFreeScratch() override {}
    void testScratchGame(std::string_view) override {}
    void requestSpinIndicator() override {}
    void requestScratchIndicator() override {}

private:
    MemoryGame memoryGame_;
};

class Monsters : public menus::Monsters {
public:
    // Null for every id, as is typeOfEntity(). Methods here that return a MonsterTypeId still give
    // a default one, so an id in hand does not mean that there is a type to read.
    const MonsterType* type(MonsterTypeId) const override { return nullptr; }
    const MonsterType* typeOfEntity(EntityId) const override { return nullptr; }
    MonsterTypeId goldEpicVezodoBase() const override { return {}; }
    const UserMonster* find(UserMonsterId) const override { return nullptr; }
    std::span<const MonsterTypeId> bookPage(IslandId) const override { return {}; }
    std::string_view geneName(char) const override { return {}; }
    const MonsterRules& rules() const override { return none<MonsterRules>(); }
    // A span owns nothing, so an override that answers with one must keep the elements in storage
    // that outlives the call. ofType() and withGeneCount() return vectors by value and are free of
    // that duty.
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
    std::vector<UserMonsterId> withGeneCount(int) const override { return {}; }
    std::vector<UserMonsterId> ofType(MonsterTypeId) const override { return {}; }
    MonsterTypeId islandVersion(MonsterTypeId) const override { return {}; }
    void unmute(UserMonsterId) override {}
    void playSelectSound(MonsterTypeId, int) override {}
    void removeSoulLink(UserMonsterId) override {}
    void addSoulLink(UserMonsterId) override {}
    std::vector<UserMonsterId> soulLinkCandidates(Rarity) const override { return {}; }
    std::span<const SongLevel> songLevels() const override { return {}; }
    std::int64_t resourceRate(UserMonsterId) const override { return {}; }
    std::string_view resourceRateUnitKey() const override { return {}; }
    // Empty, as is eggsHeld() below. The two have the same length, so a loop that walks both by
    // one index runs zero times and reads past neither.
    std::vector<EggDefinition> eggsRequired(UserMonsterId, EggInventory) const override { return {}; }
    std::vector<int> eggsHeld(UserMonsterId, EggInventory) const override { return {}; }
    // False even for an egg compared with itself. A search by this test finds no match, and one
    // that looks for differences reports every pair.
    bool sameEgg(const EggDefinition&, const EggDefinition&) const override { return {}; }
    void notifyMaxEvolutions(MonsterTypeId) override {}
};

class Particles : public menus::Particles {
public:
    void play(const ParticleEffect&) override {}
};

class Placements : public menus::Placements {
public:
    // An override of one loadNewsFlash hides the other from calls through the derived type, as
    // with the overloads above.
    void loadNewsFlash(std::string_view) override {}
    void loadNewsFlash(std::string_view, bool, int, int) override {}
    void showPlacement(std::string_view, bool, bool) override {}
};

class Player : public menus::Player {
public:
    // The inherited level() is not virtual and reads this record, so it gives 1, the default of
    // PlayerProfile. To change the level, override profile(); a level() of one's own would not be
    // seen through the interface.
    const PlayerProfile& profile() const override { return none<PlayerProfile>(); }
    // Each gate is false by default, so the tutorials hold nothing back and the features they
    // guard count as open.
    const TutorialGates& tutorial() const override { return none<TutorialGates>(); }
    // Every level here is 0, below the player level of 1 from the default profile, so a test of
    // the one against the other finds the features open.
    const UnlockLevels& unlockLevels() const override { return none<UnlockLevels>(); }
    std::int64_t balance(Currency) const override { return {}; }
    const CurrencyLook& currencyLook(Currency) const override { return none<CurrencyLook>(); }
    // No currency for any kind, not even for the kind in the record from currencyLook(): going
    // from a currency to its look and back does not return to the start.
    std::optional<Currency> currencyOfKind(std::string_view) const override { return {}; }
    std::int64_t inventoryAmount(EntityId) const override { return {}; }
    const LevelUnlocks& levelUnlocks() const override { return none<LevelUnlocks>(); }
    void setAvatar(const Avatar&) override {}
    void clearAvatarPortraits() override {}
    std::span<const int> avatarPortraits() const override { return {}; }
    void setEmailToBind(std::string_view) override {}
    void logOut() override {}
};

class Processes : public menus::Processes {
public:
    // Zero reads as time that has just run out, while isFinished() below is false. Code that
    // decides by the time and code that decides by the host's test thus disagree here; the latter
    // is the one that says whether there is something to collect.
    double secondsLeft(Process) const override { return {}; }
    bool isFinished(Process) const override { return {}; }
    // Does not look at the seconds, so 3600 seconds cost 0 as well. By the interface's contract
    // that means nothing is left to pay for, not that speeding up is free.
    std::int64_t diamondPrice(double) const override { return {}; }
    std::string eggImage() const override { return {}; }
    void finish(Process) override {}
    void finishTraining(UserMonsterId, bool) override {}
    void removeBreeding() override {}
};

class Quests : public menus::Quests {
public:
    // Null, which by the contract says that the host has no such list, and is not the same as an
    // empty one. The goals screen asks for list 2 and has to test the pointer before it loops.
    const std::vector<QuestId>* list(int) const override { return nullptr; }
    const Quest* find(QuestId) const override { return nullptr; }
    // Says no without reading the quest. As find() knows no quest, a Quest to ask about has to
    // come from the caller's own data.
    bool isVisible(const Quest&) const override { return {}; }
    int maxMainQuests() const override { return {}; }
    std::int64_t property(QuestId, std::string_view, std::string_view) const override { return {}; }
    // The empty QuestId is None, whose value is 0. Passing it on to find() is harmless and gives
    // null.
    QuestId idOfName(std::string_view) const override { return {}; }
    bool holds(std::string_view) const override { return {}; }
    bool adminViewMode() const override { return {}; }
    void setLastGoalTab(std::string_view) override {}
    void updateBadges() override {}
    // Keeps no mark, so commitRead() has nothing to commit and the order of the two does not
    // matter here. An override has to keep to the contract's order: marks first, then the commit.
    void markRead(QuestId) override {}
    void commitRead() override {}
    void markAllRead() override {}
    void complete(QuestId) override {}
    std::span<const Quest> tribalQuests() const override { return {}; }
    double tribalSecondsLeft() const override { return {}; }
};

// Always the lowest that is asked for.
class Random : public menus::Random {
public:
    // The seed changes nothing, so each run gives the same draws.
    void seed(std::int64_t) override {}
    double uniform() override { return 0; }
    // The upper end is ignored: between(3, 9) gives 3, and so does the next call. A caller that
    // draws again until it gets another value would loop for ever.
    int between(int lowest, int) override { return lowest; }
};

class Screens : public menus::Screens {
public:
    // Returns with no change of screen, so the caller must be able to go on where it is. The same
    // goes for the other four requests.
    void showIslandWorld(const WorldLoad&) override {}
    void showWorldMap(MapMode) override {}
    void showStore(std::optional<StoreCategory>) override {}
    void showBattle() override {}
    void showComposer() override {}
};

class ScriptMemory : public menus::ScriptMemory {
public:
    // Leaves the collector as it is, and restartCollection() does too, so an unpaired call has no
    // effect here. With a real collector, a stop without its restart would let memory grow.
    void stopCollection() override {}
    void restartCollection() override {}
    void stepCollection(int) override {}
    void collectAll() override {}
};

class Selection : public menus::Selection {
public:
    // Null here and in the other look-ups that return pointers: nothing is selected, and
    // selectObject() below does not change that. A screen opened on a selection has to cope with
    // null.
    const Entity* entity() const override { return nullptr; }
    const UserMonster* monster() const override { return nullptr; }
    const MonsterType* monsterType() const override { return nullptr; }
    const Structure* structure() const override { return nullptr; }
    const UserMonster* gymMonster() const override { return nullptr; }
    std::string objectName() const override { return {}; }
    std::string dipsterAnimation() const override { return {}; }
    void selectObject(std::int64_t) override {}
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
    // An empty name, whatever is asked for, so code that draws names until it gets a usable one
    // does not end.
    std::string randomName(std::string_view) const override { return {}; }
    void rename(std::string_view) override {}
    // False tells the caller that no box was activated, so code that goes by the result does not
    // carry on as if one had been.
    bool activateBox() override { return {}; }
    void buyMissingEggs() override {}
    void placeBoxEgg(MonsterTypeId) override {}
    void feedTribal(Currency) override {}
    void updateTribalAdmin() override {}
    void selectOwnTribalMonster() override {}
    void refreshMonsterHud() override {}
    void refreshStructureHud() override {}
    const Titansoul* titansoul() const override { return nullptr; }
    void setAwakeStatus(int) override {}
    const UserMonster* hotelMonster() const override { return nullptr; }
    void setHotelMonsterId(std::string_view) override {}
    void setWarehouseItemId(std::string_view) override {}
};

class Settings : public menus::Settings {
public:
    // An empty string for every key, including one that was just set. A caller that turns the text
    // into a number or a switch needs its own fallback for the empty case.
    std::string get(std::string_view) const override { return {}; }
    void set(std::string_view, std::string_view) override {}
};

// A registry that keeps what it is given, so that a program is built once and found again by its name.
class Shaders : public menus::Shaders {
public:
    // Null means that no program was added under this name, because add() leaves no null entry
    // behind. The expected course is to ask here first and to create, link and add a program only
    // on null. The pointer is borrowed; the registry keeps ownership.
    menus::ShaderProgram* find(std::string_view name) override
    {
        // Looks the view up directly, without first building a std::string from it. That works
        // because the map's std::less<> is transparent; with the default comparator this line
        // would not compile.
        const auto found = programs_.find(name);
        return found != programs_.end() ? found->second.get() : nullptr;
    }
    // Ignores both arguments and hands a new program to the caller, who owns it. The registry does
    // not know it until it goes to add(), so find() does not see it before then. The return type
    // must be the interface's, since override allows a more derived type for plain pointers and
    // references but not for unique_ptr.
    std::unique_ptr<menus::ShaderProgram> create(std::string_view, std::string_view) override
    {
        return std::make_unique<ShaderProgram>();
    }
    // Takes ownership and returns the program now kept, which stays where it is while further
    // names are added. Adding a name a second time destroys the earlier program, and pointers to
    // it from find() or add() then dangle.
    menus::ShaderProgram& add(std::string_view name, std::unique_ptr<menus::ShaderProgram> linked) override
    {
        // The subscript makes a null entry for a new name and finds the old one for a known name.
        // It needs a std::string as its key, hence the conversion.
        std::unique_ptr<menus::ShaderProgram>& kept = programs_[std::string(name)];
        // A null argument is replaced by a do-nothing program. Without that, the dereference below
        // would be undefined and find() could not tell a kept name from an unknown one.
        kept = linked ? std::move(linked) : std::make_unique<ShaderProgram>();
        return *kept;
    }

private:
    // Owns the programs, so they live until their name is added again or the registry itself goes.
    std::map<std::string, std::unique_ptr<menus::ShaderProgram>, std::less<>> programs_;
};

class Social : public menus::Social {
public:
    bool hasNewMail() const override { return {}; }
    void hideMailIndicator() override {}
    void markMailRead() override {}
    void closeMail() override {}
    // A default record that clearTribeRequest() below cannot change, so a request that it shows
    // would still be there after the clearing.
    const TribeStatus& tribe() const override { return none<TribeStatus>(); }
    void clearTribeRequest() override {}
    void hideTribalTutorialArrow() override {}
    const FriendIsland* friendIsland(IslandId) const override { return nullptr; }
    void closeAdminFriendMenu() override {}
    void showRankSeason(RankSeason) override {}
};

class Store : public menus::Store {
public:
    void setPurchaseEntity(EntityId) override {}
    bool isAvailableOnCurrentIsland(EntityId) const override { return {}; }
    void showEntity(EntityId, std::string_view) override {}
    std::optional<StoreCategory> category() const override { return {}; }
    // No items, so no index is valid. The queries by index below answer null, 0 or false for
    // whatever index they get instead of failing.
    int itemCount() const override { return {}; }
    int lockedCount() const override { return {}; }
    const StoreItemRecord* item(int) const override { return nullptr; }
    // Returned by reference, so it needs a string that outlives the call, and the shared empty one
    // serves. setFilter() does not write to it.
    const std::string& filter() const override { return none<std::string>(); }
    void setFilter(std::string_view) override {}
    const StoreRowLayout& rowLayout() const override { return none<StoreRowLayout>(); }
    bool hasBuyback() const override { return {}; }
    const StoreExchangeTerms& exchangeTerms() const override { return none<StoreExchangeTerms>(); }
    // False, with both the maximum and the current amount at 0. That agrees with a test of current
    // against maximum: 0 < 0 is false too.
    bool canBuyAnother(int) const override { return {}; }
    int maxAmount(int) const override { return {}; }
    int currentAmount(int) const override { return {}; }
    std::int64_t saleAmount(int) const override { return {}; }
    std::string saleDescription(int) const override { return {}; }
    // Zero for each kind of timer. A cell that reports itself as expired at 0 would do so on its
    // first check, and reportExpired() below drops the report.
    double secondsLeft(int, StoreTimer) const override { return {}; }
    void setFilterStart(std::string_view, double) override {}
    void itemsFinished() override {}
    void updateScrollSize(NodeId) override {}
    void select(std::string_view) override {}
    NodeId selectedCell() const override { return {}; }
    void reportExpired(std::string_view) override {}
    const StoreOffer* offer(int) const override { return nullptr; }
    void buy(int) override {}
    const StorePromotion* comboPromotion() const override { return nullptr; }
    const StorePromotion* promotion(std::string_view) const override { return nullptr; }
    // An unknown promotion or component gives 0 here, an empty text from componentPriceText() and
    // no rewards from componentRewards(), so the three agree that there is nothing.
    std::int64_t componentValue(std::string_view, std::string_view) const override { return {}; }
    std::string componentPriceText(std::string_view, std::string_view) const override { return {}; }
    std::vector<Reward> componentRewards(std::string_view, std::string_view) const override { return {}; }
    std::string comboTitle(std::string_view) const override { return {}; }
    std::string comboDescription(std::string_view) const override { return {}; }
    // False even for a price of 0, as the balance is not consulted. A purchase that depends on
    // this test does not proceed.
    bool checkAffordable(std::int64_t, Currency) override { return {}; }
    bool nurseryHasRoom() const override { return {}; }
    void setSelectedTitle(std::string_view) override {}
    void setSelectedAnimation(std::string_view) override {}
    void showSelectedLock(bool) override {}
    void setSelectedLockedLook(bool, std::string_view) override {}
    void setSelectedAvailability(std::string_view, std::string_view, bool) override {}
    void hideSelectedCost() override {}
    bool buySelected() override { return {}; }
};

class Structures : public menus::Structures {
public:
    // Null for every id. The awakener and the fuzer are looked up on their own and are null as
    // well.
    const Structure* find(UserStructureId) const override { return nullptr; }
    const Structure* awakener() const override { return nullptr; }
    void setAwakeStatus(UserStructureId, int) override {}
    const Structure* fuzer() const override { return nullptr; }
    // Empty means no egg in that nursery, which a caller could not tell from a real species if the
    // type were returned bare.
    std::optional<MonsterTypeId> nurseryEgg(int) const override { return {}; }
    void applyTorchState(UserStructureId, NodeId) override {}
    void applyBuddyTint(UserStructureId, NodeId) override {}
    void rebake() override {}
    int availableBakeries() const override { return {}; }
    std::int64_t rebakePrice() const override { return {}; }
    void setTimeWarp(bool) override {}
    void saveWarpSpeed() override {}
    // A default state, lent by reference. The heat calls below do not write to it, so the crucible
    // looks the same before and after dissipateHeat().
    const CrucibleState& crucible() const override { return none<CrucibleState>(); }
    std::string checkCrucible() const override { return {}; }
    void runCrucibleTutorialCheck() override {}
    void dissipateHeat() override {}
    std::vector<UserMonsterId> crucibleMonsters() const override { return {}; }
    bool crucibleCanEvolve(MonsterTypeId) const override { return {}; }
    CrucibleHeatRange crucibleHeatRange(UserMonsterId) const override { return {}; }
    std::int64_t heatRelicCost(int, bool) const override { return {}; }
    std::int64_t crucibleKeyCost(UserMonsterId, int) const override { return {}; }
    bool crucibleGuarantees(UserMonsterId, int) const override { return {}; }
    // False reports that no evolution was started. It matches crucibleCanEvolve(), which is false
    // for every species.
    bool startCrucibleEvolution(UserMonsterId, int) override { return {}; }
    bool crucibleFlagActive(int) const override { return {}; }
    bool crucibleGeneFlagged(MonsterTypeId, int) const override { return {}; }
    Rarity nucleusHighestRarity() const override { return {}; }
    int nucleusCount(int, Rarity) const override { return {}; }
    // Zero, like the count above. A caller that works out full sets as count divided by size has
    // to test for 0 first, because an integer division by 0 is undefined.
    int nucleusSetSize(int) const override { return {}; }
    int nucleusMaxSets() const override { return {}; }
    std::vector<LootType> nucleusRewardTypes(int) const override { return {}; }
    void collectNucleusReward() override {}
    bool canRepeatSynthesis() const override { return {}; }
    std::string_view critterGenes() const override { return {}; }
    int critters(std::string_view) const override { return {}; }
    int allCritters() const override { return {}; }
    std::string critterImage(std::string_view) const override { return {}; }
    std::vector<AttunerGene> attunerGenes(bool) const override { return {}; }
    const AttunerGene* attunerGene(std::string_view) const override { return nullptr; }
    std::int64_t attunePrice(std::string_view) const override { return {}; }
    IslandId attunedIsland() const override { return {}; }
    std::string attunerDefaultGene() const override { return {}; }
    void clearAttunerDefaultGene() override {}
    void startAttuning(std::string_view, std::string_view) override {}
    // Zero, so a meter that shows instability as a share of this maximum has to test for it before
    // it divides.
    double maxInstability() const override { return {}; }
    double synthesisBasePercent(int) const override { return {}; }
    double synthesisChanceVariable() const override { return {}; }
    std::int64_t synthesisCost(int) const override { return {}; }
    int crittersRequired(int) const override { return {}; }
    double fiveGeneCooldown() const override { return {}; }
    std::vector<MonsterTypeId> creatableMonsters(std::string_view, int) const override { return {}; }
    bool canCreateMonster(std::string_view, int, bool) const override { return {}; }
    LastSynthesis lastSynthesis() const override { return {}; }
    bool hasCrittersFor(std::string_view, UserMonsterId) const override { return {}; }
    // Starts nothing, so lastSynthesis() and canRepeatSynthesis() above answer afterwards just as
    // they did before.
    void startSynthesis(std::string_view, UserMonsterId) override {}
    void testBreeding() override {}
    void testCostumeBreeding() override {}
    void testCrucibleEvolution() override {}
    void testSynthesis(std::string_view, UserMonsterId, bool) override {}
    void testNucleus() override {}
    const StructureOffers& offers() const override { return none<StructureOffers>(); }
    void fuzeBuddies() override {}
    void markFuzingNoticeShown() override {}
    void lightTorch() override {}
    void lightTorchForGood() override {}
    void unlightTorch() override {}
    void buyAnotherTorch() override {}
    void setTorchFlag(bool) override {}
    // This overload takes no monsters and the one below takes two. A derived class that overrides
    // one hides the other from calls through its own type.
    void breed() override {}
    void reopenBreedingMenu() override {}
    void breed(UserMonsterId, UserMonsterId) override {}
    void markBreedingPromotionShown() override {}
};

// One language without translations: a key is its own text, upper case is ASCII's, and an amount has no separators.
// The player may type any character but the control ones, and text is counted in whole UTF-8 characters.
class Text : public menus::Text {
public:
    // Returns a copy, because the result must own its characters while the key is only a view. A
    // missing translation therefore shows on screen as its key.
    std::string translate(std::string_view key) const override { return std::string(key); }
    std::string toUpper(std::string_view text) const override
    {
        // Works on a copy whose length does not change, since ASCII letters map byte for byte.
        std::string upper(text);
        for (char& character : upper) {
            // Compares with the plain letters, not through std::toupper, so the result does not
            // depend on the locale. For 'm', 109 - 97 + 65 = 77, which is 'M'. The bytes of longer
            // UTF-8 characters fall outside the range whether char is signed or not, so é stays as
            // it is.
            if (character >= 'a' && character <= 'z')
                character = static_cast<char>(character - 'a' + 'A');
        }
        return upper;
    }
    // Plain digits, with a minus sign for a negative amount: 1234567 gives 1234567.
    std::string withSeparators(std::int64_t amount) const override { return std::to_string(amount); }
    // Empty for any number of seconds, so a countdown label stays blank.
    std::string timeLeft(double) const override { return {}; }

    // Takes everything from the space (0x20) upwards except 0x7F, the delete character. Tab and
    // line feed lie below the space and are refused.
    bool isValidInput(char32_t character) const override { return character >= U' ' && character != U'\x7f'; }
    int countCharacters(std::string_view text) const override
    {
        int count = 0;
        // A UTF-8 character has one byte that is not a continuation byte, so counting those counts
        // the characters. For aé the bytes are 0x61, 0xC3 and 0xA9; the last does not count, which
        // gives 2. An accent typed as a separate combining character counts on its own.
        for (const char byte : text)
            count += isContinuation(byte) ? 0 : 1;
        return count;
    }
    void removeLastCharacter(std::string& text) const override
    {
        // Strips the trailing continuation bytes, then the lead byte goes below. From aé it first
        // takes 0xA9, then 0xC3, and leaves a. Removing a single byte would leave half a character
        // behind.
        while (!text.empty() && isContinuation(text.back()))
            text.pop_back();
        // Asked again because the text may have been empty from the start or may have held nothing
        // but continuation bytes. Calling pop_back on an empty string is undefined.
        if (!text.empty())
            text.pop_back();
    }
    // The limit counts characters of the whole text, not bytes and not just the new input. With
    // the text ab, the input cdé and a limit of 4, c and d go in and é is dropped. A text already
    // at or over the limit is left alone, not cut. The input must not be a view into the text
    // itself, since appending may move its characters.
    void appendInput(std::string& text, std::string_view input, int limit) const override
    {
        int count = countCharacters(text);
        for (std::size_t start = 0; start < input.size() && count < limit;) {
            // Starting one past the lead byte means that each round advances by at least one byte,
            // so the loop ends even when the input begins with a stray continuation byte.
            std::size_t end = start + 1;
            while (end < input.size() && isContinuation(input[end]))
                ++end;
            // Holds one whole character. For é! the first round takes bytes 0 and 1 and the second
            // takes the exclamation mark at 2, so the limit cannot split a character.
            const std::string_view character = input.substr(start, end - start);
            // Only the one-byte characters can be control characters.
            if (character.size() > 1 || isValidInput(static_cast<unsigned char>(character[0]))) {
                // The test above calls isValidInput(), which is virtual, for one-byte characters
                // alone. A derived class that narrows the allowed characters there affects those,
                // while longer ones come in here unasked.
                text += character;
                // Stands inside the test, so a refused character uses up none of the limit: a,
                // line feed, b with a limit of 2 still gives ab.
                ++count;
            }
            // Outside the test, so the loop moves on past a refused character too.
            start = end;
        }
    }

    // An empty view whose data() is null, as for the two below. It can be copied and compared, but
    // must not go to a C function that expects a terminated string.
    std::string_view textFont() const override { return {}; }
    std::string_view titleFont() const override { return {}; }
    std::string_view language() const override { return {}; }
    std::span<const std::string> supportedLanguages() const override { return {}; }
    void setLanguage(std::string_view) override {}

private:
    // Keeps the top two bits of the byte, which are 10 in a continuation byte. 0xA9 gives 0x80 and
    // is one; the lead byte 0xC3 gives 0xC0 and the letter a, 0x61, gives 0x40, so neither is.
    static bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
};

class Themes : public menus::Themes {
public:
    // Null for every id, so the id from timedThemeOf() has no theme behind it either.
    const Theme* find(ThemeId) const override { return nullptr; }
    std::vector<ThemeId> ofIsland(IslandId, ThemeFilter) const override { return {}; }
    ThemeId timedThemeOf(IslandId) const override { return {}; }
    bool isActiveOn(ThemeId, IslandId) const override { return {}; }
    void activate(ThemeId) override {}
    void activateTrial(ThemeId) override {}
    void requestPurchase(ThemeId, std::string_view) override {}
    std::string packPriceText(std::string_view, ThemeId) const override { return {}; }
    std::int64_t packContentId(std::string_view, ThemeId) const override { return {}; }
    void showContentStorePage(std::int64_t) override {}
    // Still false after setThemesTabOpened(), so whatever depends on the tab's first opening
    // happens at each opening.
    bool themesTabOpened() const override { return {}; }
    void setThemesTabOpened() override {}
};

class Visits : public menus::Visits {
public:
    // Null says that no island is being visited, and the visit requests below leave it so.
    const VisitedIsland* current() const override { return nullptr; }
    void visitRandom() override {}
    void visitRanked(RankStep) override {}
    void visitTopTribe(RankStep) override {}
    void visitFriendIsland(IslandId) override {}
    void returnToTopIslands() override {}
    void rate(bool) override {}
    void joinTribe() override {}
};

class WorldMap : public menus::WorldMap {
public:
    int version() const override { return {}; }
    NodeId menu() const override { return {}; }
    bool isFriendMode() const override { return {}; }
    // Unmoved by setMotionSickMode() below. A switch that sets the opposite of what it reads here
    // asks for true each time.
    bool isMotionSickMode() const override { return {}; }
    bool wasEnteredFromIslandWorld() const override { return {}; }
    void deselectNode(const NodeDeselect&) override {}
    void updateTutorialArrow() override {}
    void hideTutorialArrow() override {}
    void setNodeRadius(double) override {}
    void setFocusOffset(Point) override {}
    void setMinimizeXOffset(double) override {}
    void minimizeStarted() override {}
    void minimizeEnded() override {}
    void setMinimized(bool) override {}
    void setMirrorMode(bool, bool) override {}
    void setMotionSickMode(bool) override {}
    void setNodePin(const NodePin&) override {}
    void setNodeSelectedImage(std::string_view, std::string_view, std::string_view, Point) override {}
    void addTorchSticker(std::string_view, std::string_view, Point, bool) override {}
    void clearNodeGraphics() override {}
    void showPins() override {}
    void hidePins() override {}
    void focusOnNode(IslandId, std::string_view, bool, bool) override {}
    // No names, so a screen has none to pass to focusOnPointOfInterest(), which would ignore them
    // in any case.
    std::vector<std::string> pointsOfInterest() const override { return {}; }
    void focusOnPointOfInterest(std::string_view) override {}
    void deselectPointOfInterest() override {}
    void setPulseFade(std::string_view, double) override {}
};

// One of each, to lend to the Host.
struct Services {
    // Held by value, so the objects share the life of this struct and whoever borrows one must be
    // gone before it. The types are the ones above, not the interfaces, as the bare names are
    // looked up in this namespace first.
    Components components;
    Dialogs dialogs;
    Analytics analytics;
    Audio audio;
    Clock clock;
    Device device;
    Particles particles;
    Random random;
    ScriptMemory memory;
    Settings settings;
    // Has no ShaderProgram member beside it, because programs come from create() and are kept in
    // here. They are freed along with this member.
    Shaders shaders;
    Text text;
    BattleIsland battleIsland;
    Battles battles;
    Book book;
    Buffs buffs;
    Calendar calendar;
    Camera camera;
    CollectAll collectAll;
    Costumes costumes;
    Cutscenes cutscenes;
    Editing editing;
    Entities entities;
    EyeController eyeController;
    Fanfares fanfares;
    Hud hud;
    InfoPanels infoPanels;
    Islands islands;
    // Brings its own MemoryGame, which is why that class has no member in this struct.
    MiniGames miniGames;
    Monsters monsters;
    Placements placements;
    Player player;
    Processes processes;
    Quests quests;
    Screens screens;
    Selection selection;
    Social social;
    Store store;
    Structures structures;
    Themes themes;
    Visits visits;
    WorldMap worldMap;
};

} // namespace menus::quiet
