// The scratch and spin games and their buttons.

#include "menus/host/MiniGames.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Player.h"
#include "menus/host/Popups.h"
#include "menus/host/Selection.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"
#include "menus/toolkit/Placeholders.h"

namespace menus::bar {

namespace {

// The scratch games: for currencies, and for a monster.
constexpr std::string_view currencyScratch = "S";
// Used by both the real launch and the test launch, so the two open the same game.
constexpr std::string_view monsterScratch = "M";

void launch_scratch(ContextBar& bar)
{
    MiniGames& games = bar.host().miniGames;
    // close_minigame_scratch sets this flag to true, so it is cleared before the game is shown
    // again.
    games.setScratchDismissed(false);
    games.showScratchGame(currencyScratch);
}

// Unlike launch_scratch, this first returns the bar to its default context and drops the
// selection, so the game does not open over a selected object's buttons.
void launch_monster_scratch(ContextBar& bar)
{
    bar.switchToDefault();
    bar.selection().deselect();
    MiniGames& games = bar.host().miniGames;
    games.setScratchDismissed(false);
    games.showScratchGame(monsterScratch);
}

void test_monster_scratch(ContextBar& bar)
{
    bar.host().miniGames.testScratchGame(monsterScratch);
}

// The host answers it.
void scratch_play_again(ContextBar& bar)
{
    const Host& host = bar.host();
    // The price is read when the question is asked. With a scratchPrice of 2, the %cost% in the
    // translated text becomes 2.
    const std::string text = replacePlaceholders(host.text.translate("SCRATCH_PLAY_AGAIN_DESC"),
                                                 {{"%cost%", host.miniGames.status().scratchPrice}});
    const CurrencyLook& diamonds = host.player.currencyLook(Currency::Diamonds);
    // This only asks. The followUps table in Messages.cpp has no row for this id, so a yes starts
    // nothing in the bar itself.
    host.dialogs.confirm(
        {.id = "SCRATCH_PLAY_AGAIN", .text = text, .icon = diamonds.icon, .iconSheet = diamonds.sheet});
}

void scratch_watch_ad(ContextBar& bar)
{
    bar.host().miniGames.offerFreeScratch();
}

// A spinning wheel must finish its turn first.
void close_minigame_scratch(ContextBar& bar)
{
    const Host& host = bar.host();
    if (host.miniGames.status().wheelSpinning)
        return;

    // The popup goes first, then the game is marked as dismissed, and only then does the bar
    // return to its default with nothing selected. The early return above leaves all of these
    // untouched.
    host.popups.removeTop();
    host.miniGames.setScratchDismissed(true);
    bar.switchToDefault();
    bar.selection().deselect();
}

// A free spin turns off both paying again and watching an ad.
void spin_oninit(ContextBar& bar)
{
    const bool freeSpin = bar.host().miniGames.status().freeSpin;
    bar["btn_play_again"].setEnabled(!freeSpin);
    bar["btn_watch_ad"].setEnabled(!freeSpin);
    // This can only take the ad button away, so it must come after the line that sets it. With no
    // free spin and no ad placement, btn_play_again stays enabled and btn_watch_ad ends up
    // disabled.
    if (!bar.isPlacementAvailable("spin_wheel"))
        bar["btn_watch_ad"].disable();
}

} // namespace

void addMiniGames(HandlerTable& handlers)
{
    handlers.add("launch_scratch", launch_scratch);
    handlers.add("launch_monster_scratch", launch_monster_scratch);
    handlers.add("test_monster_scratch", test_monster_scratch);
    handlers.add("scratch_play_again", scratch_play_again);
    handlers.add("scratch_watch_ad", scratch_watch_ad);
    handlers.add("close_minigame_scratch", close_minigame_scratch);
    handlers.add("spin_oninit", spin_oninit);
}

} // namespace menus::bar
