/*
 * Runs the pane where the player fills battle slots and starts a campaign, versus or friend
 * battle, with rules_ choosing the differences. onInit binds the handlers of the slot row, the
 * opponents' row and the start button to this one object. Populating writes each slot's monster
 * into element properties; the start button reads "UniqueMonsterId" back from the slots, checks
 * the rule and hands the monsters to the host. Fades set the alpha of the rows, and the rows' own
 * ticks pass it on to their slots.
 */
#include "menus/battle/LoadoutPane.h"

#include "menus/battle/TeamRecord.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Entities.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Text.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"

#include <string>
#include <utility>

namespace menus {

namespace Offset = MenuElementPositionOffsetTransition;

namespace {

constexpr double fadeSeconds = 0.66;
constexpr double touchableAlpha = 0.9; // a slot below it is fading and takes no taps
constexpr double slotPriority = -2;
constexpr Color red{1, 0, 0};

// Where the friend pane's panel and start button slide from and to: times the menu's or the HUD's scale, or the
// screen's height.
constexpr double friendPanelX = 80;
constexpr double friendPanelY = 8;
constexpr double friendButtonY = 26;

constexpr std::string_view slotTemplate = "template_battle_campaign_infopane_entry";
constexpr std::string_view emptyAnimation = "battle_slot_empty.bin";

// Translated here because the number is appended: the joined text is no longer a key that could be
// looked up later.
std::string levelText(const Host& host, int level)
{
    return host.text.translate("LEVEL") + " " + std::to_string(level);
}

// Goes from the type to its entity and gives an empty string when either is missing.
std::string animationFileOf(const Host& host, const MonsterType* type)
{
    const Entity* entity = type ? host.entities.find(type->entity) : nullptr;
    return entity ? entity->animationFile : std::string();
}

} // namespace

void LoadoutPane::describe(HandlerTable& handlers)
{
    handlers.add("show", &LoadoutPane::show);
    handlers.add("hide", &LoadoutPane::hide);
    handlers.add("refresh", &LoadoutPane::refresh);
}

void LoadoutPane::onInit()
{
    const Element team = teamView();
    // These handlers sit on the child elements but run as methods of this pane, so they share
    // rules_, the fades and shown_.
    handle(team, "onInit", &LoadoutPane::TeamViewOnInit);
    handle(team, "onTick", &LoadoutPane::TeamViewOnTick);
    handle(team, "repopulate", &LoadoutPane::TeamViewRepopulate);
    handle(team, "populate", &LoadoutPane::TeamViewPopulate);
    handle(team, "show", &LoadoutPane::TeamViewShow);
    handle(team, "hide", &LoadoutPane::TeamViewHide);
    handle(team, "onEntrySelected", &LoadoutPane::TeamViewOnEntrySelected);
    if (rules_.hasOpponents) {
        const Element opponents = opponentView();
        handle(self(), "selectNewTab", &LoadoutPane::selectNewTab);
        handle(opponents, "onInit", &LoadoutPane::OpponentViewOnInit);
        handle(opponents, "onTick", &LoadoutPane::OpponentViewOnTick);
        handle(opponents, "repopulate", &LoadoutPane::OpponentViewRepopulate);
        handle(opponents, "populate", &LoadoutPane::OpponentViewPopulate);
        handle(opponents, "show", &LoadoutPane::OpponentViewShow);
        handle(opponents, "hide", &LoadoutPane::OpponentViewHide);
    }

    const Element button = startButton();
    handle(button, "onPostInit", &LoadoutPane::StartButtonOnPostInit);
    handle(button, "onTick", &LoadoutPane::StartButtonOnTick);
    handle(button["Touch"], "onTouchUp", &LoadoutPane::StartButtonOnTouchUp);
    if (rules_.hasTouchRelease)
        handle(button["Touch"], "onTouchRelease", &LoadoutPane::StartButtonOnTouchRelease);
    handle(button, "enable", &LoadoutPane::StartButtonEnable);
    handle(button, "disable", &LoadoutPane::StartButtonDisable);
    handle(button, "show", &LoadoutPane::StartButtonShow);
    handle(button, "hide", &LoadoutPane::StartButtonHide);
    handle(button, "refresh", &LoadoutPane::StartButtonRefresh);

    // The panel is optional. Its hooks are bound on its parent, not on the panel itself.
    if (const Element panel = self().find("ProgressInfoPanel")) {
        handle(panel.parent(), "OnProgressPanelShow", &LoadoutPane::onProgressPanelShow);
        handle(panel.parent(), "OnProgressPanelHide", &LoadoutPane::onProgressPanelHide);
    }

    const Element bg = self()["BG"].component("Sprite");
    fade_ = {.duration = fadeSeconds};
    // One variant fades the pane itself and leaves the opponents alone. The other covers both rows
    // and both tabs, so it needs a layout with opponents. Both callbacks hold this, so the pane
    // must stay at its address while fade_ can tick.
    if (rules_.fadesOwnAlpha) {
        fade_.onUpdate = [this, bg](double alpha, FadeTransition&) {
            self().setAlpha(alpha);
            bg.setAlpha(alpha);
            teamView().setAlpha(alpha);
            self()["TeamTab"].setAlpha(alpha);
        };
    } else {
        fade_.onUpdate = [this, bg](double alpha, FadeTransition&) {
            bg.setAlpha(alpha);
            teamView().setAlpha(alpha);
            opponentView().setAlpha(alpha);
            for (const Name tab : {Name("TeamTab"), Name("OpponentsTab")}) {
                self()[tab].setAlpha(alpha);
                self()[tab].run("update");
            }
        };
    }
    // The rule decides whether the fade is set to 0 here or only in onPostInit.
    if (rules_.fadeStartsAtInit)
        fade_.SetAlpha(0);
    shown_ = false;
}

void LoadoutPane::onPostInit()
{
    if (rules_.fadeStartsAtInit)
        self()["BG"].component("Sprite").setAlpha(0);
    else
        fade_.SetAlpha(0);
    // In selectNewTab any id other than 0 means the opponents, so a pane that has them opens on
    // their tab.
    self().setInt("selectedTabId", 1);
    self().run("selectNewTab");

    // A sliding pane brings itself in and fills its slot row here. Other panes wait for "show",
    // and for "populate" or "refresh" to fill the row.
    if (rules_.slides) {
        const Element panel = self()["BG"];
        const Element button = startButton();
        // startX equals endX, so the panel moves only vertically, from two screen heights away.
        Offset::OnInit(panel, {.duration = fadeSeconds,
                               .startX = friendPanelX * metrics().menuScaleX,
                               .startY = 2 * metrics().screenHeight,
                               .endX = friendPanelX * metrics().menuScaleX,
                               .endY = friendPanelY * metrics().hudScale});
        Offset::Show(panel);
        Offset::OnInit(button, {.duration = fadeSeconds,
                                .startY = -2 * metrics().screenHeight,
                                .endY = friendButtonY * metrics().menuScaleY});
        Offset::Show(button);
        // The end of a hiding slide removes the root, and with it the whole popup including this
        // pane.
        slide_ = {.ease = ease::quadIn, .onDoneHide = [this](Element) { self().root().remove(); }};
        teamView().run("populate");
    }
}

void LoadoutPane::onTick(double seconds)
{
    fade_.Tick(seconds);
    // Comes after the fade's tick, so that the tab updates with this tick's alpha.
    if (rules_.fadesOwnAlpha)
        self()["TeamTab"].run("update");
    if (rules_.slides) {
        Offset::OnTick(self()["BG"], seconds, slide_);
        Offset::OnTick(startButton(), seconds, slide_);
    }
}

void LoadoutPane::show()
{
    fade_.Show();
    startButton().run("show");
    if (!rules_.progressPart.empty())
        self()[Name(rules_.progressPart)].run("show");
    shown_ = true;
}

void LoadoutPane::hide()
{
    // Starts the panel's slide only; the button's own slide starts in StartButtonHide, through
    // "hide" below.
    if (rules_.slides)
        Offset::Hide(self()["BG"]);
    fade_.Hide();
    startButton().run("hide");
    if (!rules_.progressPart.empty())
        self()[Name(rules_.progressPart)].run("hide");
    if (rules_.hidesProgressPanel)
        self()["ProgressInfoPanel"].run("hide");
    shown_ = false;
}

void LoadoutPane::refresh()
{
    teamView().run("repopulate");
    if (rules_.hasOpponents)
        opponentView().run("repopulate");
    // The tab is selected after the rows are rebuilt, because selectNewTab runs "show" or "hide"
    // on the slots, and "repopulate" has just replaced them.
    self().setInt("selectedTabId", 1);
    self().run("selectNewTab");
}

void LoadoutPane::selectNewTab()
{
    // Starts from the team's tab as the one shown and swaps both pairs for any id other than 0, so
    // that tab and row change together.
    Element shownTab = self()["TeamTab"];
    Element otherTab = self()["OpponentsTab"];
    Element shownRow = teamView();
    Element otherRow = opponentView();
    if (self().getInt("selectedTabId") != 0) {
        std::swap(shownTab, otherTab);
        std::swap(shownRow, otherRow);
    }
    shownTab.run("selectTab");
    otherTab.run("deselectTab");
    shownRow.run("show");
    otherRow.run("hide");
}

TeamRecord LoadoutPane::record() const
{
    // Built anew on each call, so each handler works with the host's state at that moment.
    return TeamRecord::of(host(), rules_.kind);
}

// --- The slot row ---

void LoadoutPane::TeamViewOnInit()
{
    teamView().set({{"alpha", rules_.rowAlpha}, {"isActive", rules_.rowActive}, {"SelectedEntry", -1}});
}

// Copies the row's alpha to its slots and ties their taps to it: at 0.5 a slot takes no taps, at
// 0.95 it does. As this runs in the row's tick, it overrides a slot's touch state set elsewhere.
void LoadoutPane::passAlpha(Element row)
{
    const double alpha = row.getFloat("alpha");
    MenuHelpers::ForEachEntry(row, [alpha](Element slot) {
        slot.setAlpha(alpha);
        slot["Touch"].setEnabled(alpha >= touchableAlpha);
    });
}

void LoadoutPane::TeamViewOnTick(double)
{
    // Slots of an inactive row keep their last alpha and touch state. The opponents' row has no
    // such flag and passes its alpha on each tick.
    if (teamView().getInt("isActive") == 1)
        passAlpha(teamView());
}

void LoadoutPane::TeamViewShow()
{
    teamView().setInt("isActive", 1);
    MenuHelpers::ForEachEntry(teamView(), [](Element slot) { slot.run("show"); });
}

void LoadoutPane::TeamViewHide()
{
    teamView().setInt("isActive", 0);
    MenuHelpers::ForEachEntry(teamView(), [](Element slot) { slot.run("hide"); });
}

void LoadoutPane::TeamViewRepopulate()
{
    // The old slots go first because the new ones take the same names, and the start button looks
    // slots up by name.
    MenuHelpers::ForEachEntry(teamView(), [](Element slot) { slot.remove(); });
    teamView().run("populate");
}

void LoadoutPane::TeamViewPopulate()
{
    // Without a valid record no slots are created, so after "repopulate" the row stays empty.
    const TeamRecord team = record();
    if (!team)
        return;

    const int count = team.slotCount();
    const Element header =
        rules_.headerInTeamInfo ? self()["TeamTab"]["TeamInfo"]["Required"] : self()["TeamTab"]["Required"];
    header.setText(replacePlaceholders(host().text.translate(rules_.headerKey), {{rules_.headerToken, count}}));

    const auto saved = host().battles.loadout(team.campaign->id);
    const Element row = teamView();
    double width = 0;
    for (int index = 0; index < count; ++index) {
        const Element slot = row.create(slotTemplate, {"entry", index});
        // The saved loadout may be shorter than the row: with 3 slots and 2 saved monsters, index
        // 2 is filled as empty. The properties are written before init, so that they are in place
        // when the slot starts up.
        fillSlot(slot, index, index < static_cast<int>(saved.size()) ? saved[index] : UserMonsterId::None, team);
        // A provisional place. The final one needs the total width, which is known only once each
        // slot has been initialised and measured; layOutRow then sets it.
        slot.place({.anchors = anchor::center});
        slot.setSearchable(false);
        slot.init();
        slot.postInit();
        width += slot.width();
        slot.setPositionBroadcast();
    }
    layOutRow(row, count, width);
    if (rules_.countsBeds)
        showBeds(team);
}

void LoadoutPane::fillSlot(Element slot, int index, UserMonsterId id, const TeamRecord& team) const
{
    const Host& host = this->host();
    // A saved id that the host no longer finds is shown as an empty slot, just like None.
    const UserMonster* monster = id != UserMonsterId::None ? host.monsters.find(id) : nullptr;
    // Requirements belong to the first slots: with 2 of them, indexes 0 and 1 are marked.
    slot.set({{"Id", index}, {"HasRequirement", index < static_cast<int>(team.requirements().size())}});
    if (!monster) {
        // A "UniqueMonsterId" of 0 is what marks a slot as empty; showBeds and startRuleHolds
        // count only values above 0.
        slot.set({{"UniqueMonsterId", 0},
                  {"MonsterId", 0},
                  {"NameText", host.text.translate("BATTLE_SLOT_EMPTY")},
                  {"LevelText", "BATTLE_SLOT_EMPTY2"},
                  {"AnimationFile", emptyAnimation},
                  {"AnimationName", "base"},
                  {"AnimationFlipped", 0},
                  {"CostumeId", 0}});
        return;
    }

    // The player's monsters face the opponents.
    const MonsterType* type = host.monsters.type(monster->type);
    slot.set({{"UniqueMonsterId", raw(monster->id)},
              {"MonsterId", raw(monster->type)},
              {"NameText", monster->name},
              {"LevelText", levelText(host, monster->level)},
              {"AnimationFile", animationFileOf(host, type)},
              {"AnimationName", "Store"},
              {"AnimationFlipped", !(type && type->flippedInBattle)},
              {"CostumeId", raw(monster->costume)}});
}

// The slots stand side by side in equal steps of their average width, centred on the row.
void LoadoutPane::layOutRow(Element row, int count, double totalWidth)
{
    // Avoids the division by zero below.
    if (count == 0)
        return;
    const double step = totalWidth / count;
    MenuHelpers::ForEachEntry(row, [&](Element slot, int index) {
        // The offset is that of the slot's left edge from the row's centre. Three slots with a
        // total width of 300 have a step of 100 and start at -150, -50 and 50.
        slot.place({.offset = {-totalWidth / 2 + index * step, 0},
                    .priority = slotPriority,
                    .anchors = anchor::left,
                    .targetAnchors = anchor::center});
    });
}

void LoadoutPane::showBeds(const TeamRecord& team) const
{
    // Counted from the slots, not from the saved loadout. A monster whose type is unknown adds no
    // beds.
    int beds = 0;
    MenuHelpers::ForEachEntry(teamView(), [&](Element slot) {
        if (slot.getInt64("UniqueMonsterId") > 0) {
            const MonsterType* type = host().monsters.typeOf(UserMonsterId{slot.getInt64("UniqueMonsterId")});
            beds += type ? type->beds : 0;
        }
    });
    const Element group = self()["TeamTab"]["Beds"];
    group["Current"].setText(std::to_string(beds));
    group["Max"].setText("/" + std::to_string(team.tier->maxBeds));
    // Exactly the maximum is still white, which matches the limit in startRuleHolds. team.tier is
    // read unchecked, so countsBeds may be set only for battles whose record has a tier.
    group["Current"].setColor(beds > team.tier->maxBeds ? red : color::white);
    group.run("center");
}

// Opens the picker, unless no monster could fill the slot; an empty choice does not count.
void LoadoutPane::TeamViewOnEntrySelected()
{
    const int slot = teamView().getInt("SelectedEntry");
    const TeamRecord team = record();
    // Each monster that the slot accepts adds 1. An invalid record leaves the count at 0 and so
    // ends in the same notice.
    int candidates = 0;
    if (team) {
        for (const UserMonsterId monster : host().battles.availableMonsters())
            candidates += team.accepts(host(), slot, monster);
    }
    if (candidates == 0) {
        host().dialogs.notify("NOTIFICATION_BATTLE_NO_AVAILABLE_MONSTERS");
        return;
    }
    picker().setInt("Refresh", 1);
    picker().run("show");
}

// --- The opponents' row ---

void LoadoutPane::OpponentViewOnInit()
{
    opponentView().setFloat("alpha", 1);
}

void LoadoutPane::OpponentViewOnTick(double)
{
    passAlpha(opponentView());
}

void LoadoutPane::OpponentViewShow()
{
    MenuHelpers::ForEachEntry(opponentView(), [](Element entry) { entry.run("show"); });
}

void LoadoutPane::OpponentViewHide()
{
    MenuHelpers::ForEachEntry(opponentView(), [](Element entry) { entry.run("hide"); });
}

void LoadoutPane::OpponentViewRepopulate()
{
    MenuHelpers::ForEachEntry(opponentView(), [](Element entry) { entry.remove(); });
    opponentView().run("populate");
}

void LoadoutPane::OpponentViewPopulate()
{
    const TeamRecord team = record();
    // Only the battle is needed here, so this tests it directly instead of the whole record.
    if (!team.battle || team.battle->monsters.empty())
        return;

    const Host& host = this->host();
    const Element row = opponentView();
    double width = 0;
    int index = 0;
    for (const Opponent& opponent : team.battle->monsters) {
        const Element entry = row.create(slotTemplate, {"entry", index});
        const MonsterType* type = host.monsters.type(opponent.monsterId);
        // Opponents use the slot template but get no "UniqueMonsterId", and "HasRequirement" is 0.
        // Their flip is the reverse of the player's, so that the two sides face each other.
        entry.set({{"Id", index},
                   {"HasRequirement", 0},
                   {"MonsterId", raw(opponent.monsterId)},
                   {"NameText", opponent.name},
                   {"LevelText", levelText(host, opponent.level)},
                   {"AnimationFile", animationFileOf(host, type)},
                   {"AnimationName", "Store"},
                   {"AnimationFlipped", type && type->flippedInBattle},
                   {"CostumeId", raw(opponent.costumeId)}});
        entry.place({.anchors = anchor::center});
        entry.setSearchable(false);
        entry.init();
        entry.postInit();
        width += entry.width();
        entry.setPositionBroadcast();
        ++index;
    }
    // After the loop index equals the number of entries, which is the count that layOutRow divides
    // by.
    layOutRow(row, index, width);
}

// --- The start button ---

void LoadoutPane::StartButtonOnPostInit()
{
    const Element button = startButton();
    if (rules_.start == PaneRules::Start::Campaign)
        button.setFloat("alpha", 0);
    // The end of the fade-in runs "refresh", so the start rule is checked only once the button is
    // fully visible. The end of the fade-out hides the label, which StartButtonShow has to make
    // visible again.
    startFade_ = {.duration = fadeSeconds,
                  .onUpdate =
                      [button](double alpha, FadeTransition&) {
                          button.setAlpha(alpha);
                          button.run("updateComponents");
                          button["Label"].setAlpha(alpha);
                      },
                  .onDoneShow = [button](FadeTransition&) { button.run("refresh"); },
                  .onDoneHide = [button](FadeTransition&) { button["Label"].setVisible(false); }};

    // Campaign and versus buttons start out blocked and wait for "show"; the friend battle's
    // button begins its fade-in at once.
    switch (rules_.start) {
    case PaneRules::Start::Campaign:
        button.setInt("canStart", 0);
        button.run("disable");
        button.run("updateComponents");
        break;
    case PaneRules::Start::Versus:
        button.setInt("canStart", 0);
        button.run("disable");
        startFade_.SetAlpha(0);
        break;
    case PaneRules::Start::Friend:
        // Its fade-in ends in "refresh", which sets "canStart" from the rule before the button takes taps.
        button.run("disable");
        button.setInt("canStart", 1);
        startFade_.SetAlpha(0);
        startFade_.Show();
        break;
    }
}

void LoadoutPane::StartButtonOnTick(double seconds)
{
    startFade_.Tick(seconds);
}

void LoadoutPane::StartButtonEnable()
{
    startButton()["Touch"].setEnabled(true);
    startButton()["Label"].setColor(color::white);
}

void LoadoutPane::StartButtonDisable()
{
    startButton()["Touch"].setEnabled(false);
    startButton()["Label"].setColor(color::grey);
}

void LoadoutPane::StartButtonShow()
{
    startButton()["Label"].setVisible(true);
    // A sliding button is brought in by the slide that onPostInit starts, so no fade is started
    // for it here.
    if (!rules_.slides)
        startFade_.Show();
}

void LoadoutPane::StartButtonHide()
{
    const Element button = startButton();
    // Cleared together with the taps, so that the button cannot start a battle while it slides or
    // fades out.
    button.setInt("canStart", 0);
    button.run("disable");
    button.run("updateComponents");
    if (rules_.slides)
        Offset::Hide(button);
    else
        startFade_.Hide();
}

// Hands the filled slots to the host as it checks them. A button that cannot start still takes taps, to explain why.
void LoadoutPane::StartButtonRefresh()
{
    const Element button = startButton();
    if (startRuleHolds(record())) {
        button.setInt("canStart", 1);
        button.run("enable");
    } else {
        button.setInt("canStart", 0);
        button.run("disable");
        // Has to follow "disable", which has just turned the taps off. The label stays grey.
        button["Touch"].setEnabled(true);
    }
}

bool LoadoutPane::startRuleHolds(const TeamRecord& team) const
{
    // An invalid record never allows a start, and nothing is handed to the host.
    if (!team)
        return false;

    Battles& battles = host().battles;
    const Element row = teamView();
    int filled = 0;
    int beds = 0;
    bool requiredEmpty = false;
    const int count = team.slotCount();
    const int required = static_cast<int>(team.requirements().size());
    for (int index = 0; index < count; ++index) {
        // Slots are found by the names that TeamViewPopulate gave them, so the row must have been
        // populated for the same slot count.
        const auto id = UserMonsterId{row.child({"entry", index}).getInt64("UniqueMonsterId")};
        if (raw(id) > 0) {
            // The check has this side effect on the host for filled slots only; startBattle later
            // writes the empty ones too.
            battles.setBattleSlot(index, id);
            ++filled;
            const MonsterType* type = host().monsters.typeOf(id);
            beds += type ? type->beds : 0;
        } else if (rules_.kind == BattleKind::Campaign || index < required) {
            // A campaign needs each slot filled, other battles only those with a requirement. With
            // 3 slots and 1 requirement, a versus team may leave slots 1 and 2 empty.
            requiredEmpty = true;
        }
    }
    // A campaign decides here, without the bed limit; the tutorial's block applies to this kind
    // alone.
    if (rules_.kind == BattleKind::Campaign)
        return !requiredEmpty && !host().player.tutorial().disablesBattleStart;
    // The filled count matters when there are no requirements, since an empty row would otherwise
    // pass. Using exactly maxBeds is allowed.
    return !requiredEmpty && filled > 0 && beds <= team.tier->maxBeds;
}

void LoadoutPane::StartButtonOnTouchUp()
{
    const Element button = startButton();
    // Taps arrive here although the start is blocked, because StartButtonRefresh leaves them on.
    // While the tutorial blocks the start, no notice is shown.
    if (button.getInt("canStart") == 0) {
        if (!host().player.tutorial().disablesBattleStart)
            host().dialogs.notify("NOTIFICATION_BATTLE_LOADOUT");
        button["UpSprite"].setColor(color::grey);
        return;
    }

    // Fetched again, as the record may have become invalid since "canStart" was set.
    const TeamRecord team = record();
    if (!team)
        return;
    if (rules_.kind == BattleKind::Versus) {
        const VersusPlayer* player = host().battles.versusPlayer();
        if (!player)
            return;
        // With no attempts left, the refill popup opens in place of the battle.
        if (player->attemptsLeft == 0) {
            host().popups.push("battle_versus_refill_confirmation");
            return;
        }
    }
    if (rules_.whitensLabelOnStart)
        button["Label"].setColor(color::white);
    startBattle(team);
}

void LoadoutPane::startBattle(const TeamRecord& team) const
{
    Battles& battles = host().battles;
    const Element row = teamView();
    // Writes each slot, empty ones as 0, before the start call, so that the host's team matches
    // the row even where a slot was emptied after an earlier refresh.
    for (int index = 0; index < team.slotCount(); ++index)
        battles.setBattleSlot(index, UserMonsterId{row.child({"entry", index}).getInt64("UniqueMonsterId")});

    switch (rules_.start) {
    case PaneRules::Start::Campaign: battles.startCampaignBattle(team.campaign->id, team.battleIndex); break;
    case PaneRules::Start::Versus: battles.startVersusBattle(team.campaign->id); break;
    case PaneRules::Start::Friend: battles.startFriendBattle(); break;
    }
}

void LoadoutPane::StartButtonOnTouchRelease()
{
    // Only restores the colours after a release; the battle itself is started by
    // StartButtonOnTouchUp.
    const Element button = startButton();
    if (button.getInt("canStart") == 0)
        button["UpSprite"].setColor(color::grey);
    else
        button["Label"].setColor(color::white);
}

// --- The progress panel's hooks: the selected card steps aside while the panel is open ---

Element LoadoutPane::selectedCard() const
{
    // The search begins at the root because the list may lie outside this pane. Without a list the
    // result is an empty Element, on which both hooks below still call run.
    const Element list = self().root().find("ItemList");
    return list ? list.child(list.getString("selectedCardName")) : Element();
}

void LoadoutPane::onProgressPanelShow()
{
    // The card steps aside only while the pane is shown, which show() and hide() record in shown_.
    if (shown_)
        selectedCard().run("hide");
}

void LoadoutPane::onProgressPanelHide()
{
    // Not tied to shown_, so the card also comes back when the panel closes after hide() has
    // cleared the flag.
    selectedCard().run("show");
}

} // namespace menus
