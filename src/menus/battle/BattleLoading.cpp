/*
 * Runs the screen as a set of position slides driven from onTick. Show starts the two halves and
 * the topper, whose arrival requests the battle screen. Meanwhile onTick polls the host, and once
 * the battle is ready fill writes names, avatars and portraits, starts the remaining slides and
 * begins the countdown. When that runs out the root's "hide" sends the parts back out, and the end
 * of the topper's slide removes the root. "IsWaiting" on the root keeps fill from running twice.
 */
#include "menus/battle/BattleLoading.h"

#include "menus/battle/MonsterPortraits.h"
#include "menus/host/Battles.h"
#include "menus/host/Player.h"
#include "menus/host/Screens.h"
#include "menus/toolkit/ScheduledEvent.h"

#include <array>

namespace menus {

namespace Offset = MenuElementPositionOffsetTransition;

namespace {

constexpr double backgroundSeconds = 0.66;
constexpr double slideSeconds = 0.33;
constexpr double topperDelay = 0.17;
constexpr double infoDelay = 0.66;
constexpr double slotDelay = 1;
// With a start of 1 and a step of 0.17, slots 0, 1 and 2 wait 1, 1.17 and 1.34.
constexpr double slotDelayStep = 0.17; // between one slot and the next
// Counted from the moment the screen is filled, so the time the infos and slots take to slide in
// is part of it.
constexpr double holdSeconds = 4;
constexpr double infoX = 16;      // times the menu's horizontal scale
constexpr double infoY = -8;      // times the menu's vertical scale
constexpr double groupY = 80;     // times the menu's vertical scale
constexpr double slotStepY = 40;  // times the menu's vertical scale
constexpr double nameSize = 0.24; // times the menu's vertical scale
constexpr int slotCount = 3;

constexpr std::array<Name, 2> groups = {"PlayerSlots", "OpponentSlots"};

void showAvatar(Element image, const Avatar& avatar)
{
    image.setInt("Type", avatar.type);
    image.setString("Info", avatar.info);
    image.run("Refresh");
}

void showName(Element info, std::string_view name, double size)
{
    info["Text"].set({{"size", size}, {"text", name}, {"autoScale", 1}});
    info["TierText"].setVisible(false);
}

} // namespace

void BattleLoading::describe(HandlerTable& handlers)
{
    handlers.add("show", &BattleLoading::Show);
    handlers.add("hide", &BattleLoading::Hide);
}

// Gives each part its slide and its starting place before anything moves. The two tick options
// kept as members are set here too, since onTick passes them to the slides on every tick.
void BattleLoading::onInit()
{
    self().setInt("IsWaiting", 1);
    const Metrics& m = metrics();
    for (const Name background : {Name("LeftBG"), Name("RightBG")})
        Offset::OnInit(self()[background], {.duration = backgroundSeconds, .startX = 0.5 * m.screenWidth});
    Offset::OnInit(self()["Topper"], {.duration = slideSeconds,
                                      .startY = 0.75 * m.screenHeight,
                                      .endY = 0.25 * m.screenHeight,
                                      .delay = topperDelay});
    for (const Name name : {Name("PlayerInfo"), Name("OpponentInfo")}) {
        const Element info = self()[name];
        setUpInfo(info, infoDelay);
        // The same point as the slide's start. The infos aren't shown until fill runs, so they
        // have to wait out here, off to the side.
        info.setOffset({0.5 * m.screenWidth, infoY * m.menuScaleY});
    }
    for (const Name name : groups) {
        const Element group = self()[name];
        Offset::OnInit(group, {.duration = slideSeconds,
                               .startX = 0.5 * m.screenWidth,
                               .startY = groupY * m.menuScaleY,
                               .endY = groupY * m.menuScaleY});
        // The group is captured by value, so one set of methods serves both sides, and each
        // handler works on the slots of its own group.
        handle(group, "onInit", [this, group] { SlotsOnInit(group); });
        handle(group, "onTick", [this, group](double seconds) { SlotsOnTick(group, seconds); });
        handle(group, "show", [this, group] { SlotsShow(group); });
        handle(group, "hide", [this, group] { SlotsHide(group); });
    }
    ScheduledEvent::OnInit(self(), {.duration = holdSeconds});

    slide_ = {.ease = ease::quadIn};
    // The topper has options of its own because its slide drives the screen's course: its arrival
    // asks for the battle, and its departure ends the popup. The other parts share slide_, which
    // has no such callbacks.
    topperSlide_ = {.ease = ease::quadIn,
                    .onDoneShow = [this](Element) { host().screens.showBattle(); },
                    .onDoneHide = [this](Element) { self().root().remove(); }};
}

// Used twice with different delays: from onInit for the way in, and from Hide with 0 for the way
// out. The height is the same at both ends, so the info moves only sideways.
void BattleLoading::setUpInfo(Element info, double delay)
{
    const Metrics& m = metrics();
    Offset::OnInit(info, {.duration = slideSeconds,
                          .startX = 0.5 * m.screenWidth,
                          .startY = infoY * m.menuScaleY,
                          .endX = infoX * m.menuScaleX,
                          .endY = infoY * m.menuScaleY,
                          .delay = delay});
}

void BattleLoading::SlotsOnInit(Element group)
{
    const Metrics& m = metrics();
    for (int i = 0; i < slotCount; ++i) {
        const Element slot = group.child({"Slot", i});
        // Slots are stacked downwards from the group's origin in steps of 40: at a vertical scale
        // of 2, slots 0, 1 and 2 get y = 0, 80 and 160. Start and end share that y, so the slide
        // is horizontal.
        const double y = slotStepY * i * m.menuScaleY;
        Offset::OnInit(slot, {.duration = slideSeconds,
                              .startX = -0.5 * m.screenWidth,
                              .startY = y,
                              .endY = y,
                              .delay = slotDelay + slotDelayStep * i});
        slot.setOffset({-0.5 * m.screenWidth, y});
    }
}

void BattleLoading::SlotsOnTick(Element group, double seconds)
{
    for (int i = 0; i < slotCount; ++i)
        Offset::OnTick(group.child({"Slot", i}), seconds, slide_);
}

void BattleLoading::SlotsShow(Element group)
{
    for (int i = 0; i < slotCount; ++i)
        Offset::Show(group.child({"Slot", i}));
}

void BattleLoading::SlotsHide(Element group)
{
    for (int i = 0; i < slotCount; ++i)
        Offset::Hide(group.child({"Slot", i}));
}

// Starts just the parts that need no battle data. The infos and the slot groups follow from fill.
void BattleLoading::Show()
{
    Offset::Show(self()["LeftBG"]);
    Offset::Show(self()["RightBG"]);
    Offset::Show(self()["Topper"]);
}

void BattleLoading::onTick(double seconds)
{
    for (const Name name : {Name("LeftBG"), Name("RightBG"), Name("PlayerInfo"), Name("PlayerSlots"),
                            Name("OpponentInfo"), Name("OpponentSlots")})
        Offset::OnTick(self()[name], seconds, slide_);
    // The topper's hide removes the screen: nothing of it is to be touched after that.
    Offset::OnTick(self()["Topper"], seconds, topperSlide_);
    // The topper's callback may have removed the root during the tick above, and the countdown and
    // fill below both use it.
    if (!self())
        return;

    ScheduledEvent::OnTick(self(), seconds, {.onComplete = [](Element root) { root.run("hide"); }});
    // Asked again on every tick until the host is ready. fill sets "IsWaiting" to 0, so the battle
    // is read once and the countdown is started once.
    if (self().getInt("IsWaiting") == 1 && host().battles.isBattleReady())
        fill();
}

// Reads the battle settings, so it must not run before the host reports the battle as ready. The
// contents are written before the slides start, so that no part comes in with its old text or
// picture.
void BattleLoading::fill()
{
    const BattleSettings& settings = host().battles.battleSettings();
    const PlayerProfile& player = host().player.profile();
    const double size = nameSize * metrics().menuScaleY;

    showName(self()["PlayerInfo"], player.displayName, size);
    showAvatar(self()["PlayerProfileImg"], player.avatar);
    const Element opponent = self()["OpponentInfo"];
    if (settings.versus) {
        showName(opponent, settings.opponentName, size);
        showAvatar(self()["OpponentProfileImg"], settings.opponentAvatar);
    } else {
        // Without a versus opponent there is no name or avatar to show. The info element still
        // slides in below, but with both of its texts hidden.
        opponent["Text"].setVisible(false);
        opponent["TierText"].setVisible(false);
        self()["OpponentProfileImg"].component("Sprite").setVisible(false);
    }
    fillSlots(self()["PlayerSlots"], settings.playerTeam, false);
    fillSlots(self()["OpponentSlots"], settings.opponentTeam, true);

    Offset::Show(self()["PlayerInfo"]);
    Offset::Show(opponent);
    // Runs the handler installed in onInit, SlotsShow, which slides the slots one by one. Hide
    // instead moves the groups themselves, so on the way out the slots travel together.
    for (const Name name : groups)
        self()[name].run("show");
    ScheduledEvent::Start(self());
    self().setInt("IsWaiting", 0);
}

void BattleLoading::fillSlots(Element group, const std::vector<BattleMember>& team, bool mirrored)
{
    for (int i = 0; i < slotCount; ++i) {
        const Element slot = group.child({"Slot", i});
        // A team may have fewer members than there are slots: with one member, slots 1 and 2 get a
        // null pointer and are hidden, just like a slot whose member has no monster. Members past
        // the third aren't shown.
        const BattleMember* member = i < static_cast<int>(team.size()) ? &team[i] : nullptr;
        if (!member || member->monsterId == MonsterTypeId::None) {
            slot["Text"].setVisible(false);
            slot.run("hide");
            continue;
        }
        const Element portrait = slot["CharacterImage"]["Sprite"];
        portrait.setString("spriteName",
                           MonsterPortraits::getDefaultMonsterPortrait(host(), static_cast<int>(member->monsterId)));
        if (mirrored)
            portrait.setInt("hFlip", 1);
        const Element level = slot["CharacterLevel"];
        level.setInt("level", member->level);
        level.run("refresh");
        slot["Text"].setText(member->name);
    }
}

// Reached through the root's "hide" when the countdown completes. The topper's slide out is what
// finally removes the screen, so it has to be started here along with the rest.
void BattleLoading::Hide()
{
    Offset::Hide(self()["LeftBG"]);
    Offset::Hide(self()["RightBG"]);
    Offset::Hide(self()["Topper"]);
    for (const Name name : {Name("PlayerInfo"), Name("OpponentInfo")}) {
        const Element info = self()[name];
        // Set up again without a delay, so that the 0.66 the infos wait on the way in doesn't hold
        // them back on the way out.
        setUpInfo(info, 0);
        Offset::Hide(info);
    }
    for (const Name name : groups)
        Offset::Hide(self()[name]);
}

} // namespace menus
