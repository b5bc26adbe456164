// The battle island's bars: its default bar, a battle monster idle or training and its info screen, the training gym,
// the battle hotel and its jukebox, and the battle menus that the bar opens.

#include "menus/host/BattleIsland.h"
#include "menus/host/Device.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Social.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"

#include <algorithm>

namespace menus::bar {

namespace {

// The battle hotel's mute toggle mutes the whole island.
constexpr ButtonLook unmuteIslandLook{
    .image = "button_unmute", .label = "CONTEXTBAR_UNMUTE_LABEL", .handler = "unmute_battle_island"};
constexpr ButtonLook muteIslandLook{
    .image = "button_mute", .label = "CONTEXTBAR_MUTE_LABEL", .handler = "mute_battle_island"};

bool isTraining(const UserMonster& monster)
{
    return monster.training && monster.trainingSecondsLeft > 0;
}

// --- The default bar ---

void battle_context_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    const Island& island = bar.island();

    bar.contexts().setButtonKey("btn_market", host.device.info().marketKey);
    hideMailIndicatorUnlessNewMail(bar);
    gateMarketAndMailbox(bar);
    if (bar["btn_market"].indicator())
        bar["btn_market"].showTag(island.hasActiveEvent);
    if (const Element tag = bar["btn_info"].indicator())
        tag.run(island.showsTimedThemeEvent ? "SetEventVisible" : "SetEventInvisible");
}

// --- A battle monster ---

void battle_monster_context_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    const UserMonster* monster = refreshMonsterHud(bar);
    if (!monster)
        return;

    const bool costumeEvent = host.monsters.hasCostumeEvent(monster->id);
    bar["btn_costume"].showTag(costumeEvent);
    host.log(costumeEvent ? "activeCostumeEvent" : "no activeCostumeEvent");
    // Below level 4 the mega form is locked, as on an underling's bar, whatever the tutorial says.
    showMegaTag(bar, monster);
    setMegaButton(bar, *monster, MegaLock::Underling);

    if (monster->level >= host.battleIsland.maxTrainingLevel() || monster->level >= monster->maxBattleLevel)
        bar["btn_training"].lock("training_locked_max_training_level");
    else if (host.battleIsland.disablesTraining())
        bar["btn_training"].disable();
    bar.contexts().setInfoVisible(true);
}

// Names the first campaign that would let the monster train further.
void training_locked_max_training_level(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    const auto campaigns = bar.host().battleIsland.campaigns();
    const auto next = std::find_if(campaigns.begin(), campaigns.end(), [&](const Campaign& campaign) {
        return campaign.maxTrainingLevel > monster->level;
    });
    if (next == campaigns.end()) {
        bar.host().dialogs.notify("NOTIFICATION_MAX_TRAINING_LEVEL");
        return;
    }
    const std::string campaign = bar.host().text.translate(next->nameKey);
    bar.host().dialogs.notify(translate(bar, "NOTIFICATION_MAX_CAMPAIGN_TRAINING_LEVEL", {{"${CAMPAIGN}", campaign}}));
}

// The live tick keeps to the same rule while the context lasts.
void battle_monster_training_context_oninit(ContextBar& bar)
{
    const Host& host = bar.host();
    bar.selection().refreshMonsterHud();
    const UserMonster* monster = bar.selection().monster();
    if (monster && isTraining(*monster)) {
        bar["btn_speedup"].show();
        if (host.player.tutorial().battleTutorialActive) {
            bar["btn_reduceTime"].hide();
        } else {
            bar["btn_reduceTime"].show();
            bar.self().run("hide_video_oninit");
        }
    } else {
        bar.hide({"btn_speedup", "btn_reduceTime"});
    }
    bar.contexts().setInfoVisible(true);
}

// --- Its info screen ---

void show_battle_monster_info(ContextBar& bar)
{
    bar.openWithReturn("BATTLE_MONSTER_INFO");
}

// The last monster's lock wins over the training lock. It counts the monsters on this island alone: the player's
// others stand elsewhere and do not keep this one company.
void battle_monster_info_oninit(ContextBar& bar)
{
    if (!bar.pushOnce("battle_object_info"))
        return;

    const UserMonster* monster = bar.selection().monster();
    if (bar.island().monstersStanding == 1)
        bar["btn_sell"].lock("show_sell_locked_message");
    else if (monster && monster->training)
        bar["btn_sell"].lock("show_battle_sell_training_message");
    bar.contexts().setInfoVisible(true);
    bar["btn_sell"].setImage("button_sell");
}

void show_battle_sell_training_message(ContextBar& bar)
{
    bar.host().dialogs.notify("BATTLE_SELL_MONSTER_TRAINING_NOTIFICATION");
}

// --- Training and the gym ---

// A gym at its last capacity can only speed its trainings up; any other full gym can grow. The host answers both.
void show_battle_training_prompt(ContextBar& bar)
{
    const Gym& gym = bar.host().battleIsland.gym();
    if (gym.monsters == gym.capacity) {
        if (gym.capacity == static_cast<int>(gym.capacities.size()))
            bar.host().dialogs.confirm({.id = "GYM_FULL", .text = "GYM_FULL_SPEED_TRAINING"});
        else
            bar.host().dialogs.confirm({.id = "GYM_FULL_UPGRADE", .text = "GYM_FULL_UPGRADE"});
    } else if (!bar.isOnTop("battle_training_popup")) {
        bar.push("battle_training_popup");
        bar.openWithReturn("BATTLE_TRAINING_MENU");
    }
}

void battle_training_menu_oninit(ContextBar& bar)
{
    bar["btn_close"].hide();
}

void battle_gym_oninit(ContextBar& bar)
{
    hideFreeUpgrade(bar);
}

void show_training_monsters(ContextBar& bar)
{
    if (bar.pushOnce("battle_gym"))
        bar.openWithReturn("BATTLE_GYM_INVENTORY");
}

void close_battle_gym(ContextBar& bar)
{
    bar.switchToReturn();
    bar.closeTopPopup();
}

// The live tick turns the finish button into a collect button once the training is done.
void battle_gym_inventory_selected_oninit(ContextBar&) {}

// --- The battle hotel and its jukebox ---

void battle_hotel_oninit(ContextBar& bar)
{
    hideFreeUpgrade(bar);
    if (bar.host().battleIsland.isMuted())
        bar["btn_mute"].change(unmuteIslandLook);
}

void mute_battle_island(ContextBar& bar)
{
    bar.host().battleIsland.mute();
    bar["btn_mute"].change(unmuteIslandLook);
}

void unmute_battle_island(ContextBar& bar)
{
    bar.host().battleIsland.unmute();
    bar["btn_mute"].change(muteIslandLook);
}

void show_jukebox(ContextBar& bar)
{
    bar.openWithReturn("JUKEBOX");
}

void jukebox_oninit(ContextBar& bar)
{
    bar.pushOnce("jukebox");
}

// --- The battle menus ---

void show_battle_type_select(ContextBar& bar)
{
    bar.switchTo("BATTLE_TYPE_SELECT");
}

void battle_type_select_oninit(ContextBar& bar)
{
    bar.pushOnce("battle_type_select_popup");
}

void show_battle_campaign_menu(ContextBar& bar)
{
    bar.switchTo("BATTLE_CAMPAIGN_MENU");
}

void show_battle_versus_menu(ContextBar& bar)
{
    bar.switchTo("BATTLE_VERSUS_MENU");
}

void battle_team_menu_oninit(ContextBar& bar)
{
    bar.pushOnce("battle_team_select_popup");
}

// A battle menu whose inner card is open when its bar is rebuilt keeps the back look on its close button; the popup
// switches to its context again when the card closes, and the plain close button comes back.
struct BattleMenu {
    std::string_view handler; // the oninit
    std::string_view popup;
    std::string_view showingCard;
};

constexpr BattleMenu battleMenus[] = {
    {.handler = "battle_campaign_menu_oninit", .popup = "battle_campaign_popup", .showingCard = "showingInfo"},
    {.handler = "battle_versus_menu_oninit", .popup = "battle_versus_popup", .showingCard = "showingSeasonInfo"},
    {.handler = "battle_versus_menu_friends_oninit",
     .popup = "battle_versus_friends_popup",
     .showingCard = "showingSeasonInfo"},
};

void setUpBattleMenu(ContextBar& bar, const BattleMenu& menu)
{
    if (!bar.isOnTop(menu.popup)) {
        bar.push(menu.popup);
        return;
    }
    if (bar.topPopup().getInt(menu.showingCard) == 1) {
        bar["btn_close"].setImage("button_back");
        bar["btn_close"].setLabel("BACK");
    }
}

} // namespace

void addBattleIsland(HandlerTable& handlers)
{
    handlers.add("battle_context_oninit", battle_context_oninit);
    handlers.add("battle_monster_context_oninit", battle_monster_context_oninit);
    handlers.add("training_locked_max_training_level", training_locked_max_training_level);
    handlers.add("battle_monster_training_context_oninit", battle_monster_training_context_oninit);
    handlers.add("show_battle_monster_info", show_battle_monster_info);
    handlers.add("battle_monster_info_oninit", battle_monster_info_oninit);
    handlers.add("show_battle_sell_training_message", show_battle_sell_training_message);
    handlers.add("show_battle_training_prompt", show_battle_training_prompt);
    handlers.add("battle_training_menu_oninit", battle_training_menu_oninit);
    handlers.add("battle_gym_oninit", battle_gym_oninit);
    handlers.add("show_training_monsters", show_training_monsters);
    handlers.add("close_battle_gym", close_battle_gym);
    handlers.add("battle_gym_inventory_selected_oninit", battle_gym_inventory_selected_oninit);
    handlers.add("battle_hotel_oninit", battle_hotel_oninit);
    handlers.add("mute_battle_island", mute_battle_island);
    handlers.add("unmute_battle_island", unmute_battle_island);
    handlers.add("show_jukebox", show_jukebox);
    handlers.add("jukebox_oninit", jukebox_oninit);
    handlers.add("show_battle_type_select", show_battle_type_select);
    handlers.add("battle_type_select_oninit", battle_type_select_oninit);
    handlers.add("show_battle_campaign_menu", show_battle_campaign_menu);
    handlers.add("show_battle_versus_menu", show_battle_versus_menu);
    handlers.add("battle_team_menu_oninit", battle_team_menu_oninit);
    addRows<BattleMenu>(handlers, battleMenus, setUpBattleMenu);
}

} // namespace menus::bar
