// The info context of a selected object, and selling it.

#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/island/bar/Topics.h"

#include <algorithm>

namespace menus::bar {

namespace {

constexpr int feedingsPerLevel = 4;
constexpr double fullHappiness = 100; // percent

// Kinds whose info context offers no sale.
constexpr EntityKind unsellable[] = {
    EntityKind::Obstacle, EntityKind::Nursery,  EntityKind::Castle,    EntityKind::Hotel,       EntityKind::Warehouse,
    EntityKind::Fuzer,    EntityKind::Breeding, EntityKind::BattleGym, EntityKind::Torch,       EntityKind::Bakery,
    EntityKind::Crucible, EntityKind::Awakener, EntityKind::Attuner,   EntityKind::Synthesizer, EntityKind::Nucleus,
};

void show_info(ContextBar& bar)
{
    bar.openWithReturn("MONSTER_INFO");
}

// The info popup returns to the return context by itself once it has slid out.
void close_monster_info(ContextBar& bar)
{
    bar.closeTopPopup();
}

void show_sell_locked_message(ContextBar& bar)
{
    bar.host().dialogs.notify("SELL_MONSTER_LOCKED_MESSAGE");
}

void fitToStructure(ContextBar& bar)
{
    const Selection& selection = bar.host().selection;
    bar["btn_feed"].hide();
    bar.contexts().setInfoVisible(false);
    if (std::ranges::find(unsellable, selection.kind()) != std::end(unsellable))
        bar["btn_sell"].hide();
    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Structure));
}

void fitToMonster(ContextBar& bar, const UserMonster& monster)
{
    const Host& host = bar.host();
    bar.contexts().setInfoVisible(true);

    if (host.player.tutorial().disablesBackButton) {
        bar["btn_close"].disable();
        bar["btn_sell"].disable();
    } else if (host.monsters.count() == 1) {
        bar["btn_sell"].lock("show_sell_locked_message");
    }

    if (monster.level >= host.monsters.rules().maxLevel || monster.nextFeedingFood <= 0 ||
        host.player.tutorial().disablesFeedButton || host.islands.current().is(IslandKind::MagicalNexus))
        bar["btn_feed"].hide();

    if (monster.beingEvolved || monster.beingSynthesized) {
        bar["btn_sell"].disable();
        bar["btn_feed"].disable();
    }

    // Both are real divisions: a quarter fed shows a quarter of the bar.
    bar.contexts().setProgress("level", monster.timesFed / static_cast<double>(feedingsPerLevel));
    bar.contexts().setProgress("happiness", monster.happiness / fullHappiness);
    bar.contexts().setProgressLabel("happiness", std::to_string(monster.happiness) + "%");

    bar["btn_sell"].setImage(bar.sellImage(ContextBar::Selling::Monster));
}

// Acts only as it pushes the popup: a rebuild while the popup is up leaves the buttons as the table has them.
void monster_info_oninit(ContextBar& bar)
{
    if (bar.isOnTop("object_info"))
        return;

    bar.push("object_info");
    if (const UserMonster* monster = bar.host().selection.monster())
        fitToMonster(bar, *monster);
    else
        fitToStructure(bar);
}

void sell_object(ContextBar& bar)
{
    Selection& selection = bar.host().selection;
    const UserMonster* monster = selection.monster();
    const MonsterType* species = selection.monsterType();

    if (monster && monster->soulLinked) {
        const std::string text = bar.host().monsters.soulLinkRemovalText(monster->id);
        bar.host().dialogs.confirm({.id = "CONFIRM_SOUL_UNLINK_SELL", .text = text});
    } else if (monster && species && species->titansoul && monster->soulLinkCount > 0) {
        bar.host().dialogs.notify("NOTIFCATION_UNLINK_MONSTERS_TO_SELL");
    } else {
        bar.closeTopPopup();
        selection.sell();
    }
}

} // namespace

void addMonsterInfo(HandlerTable& handlers)
{
    handlers.add("show_info", show_info);
    handlers.add("close_monster_info", close_monster_info);
    handlers.add("show_sell_locked_message", show_sell_locked_message);
    handlers.add("monster_info_oninit", monster_info_oninit);
    handlers.add("sell_object", sell_object);
}

} // namespace menus::bar
