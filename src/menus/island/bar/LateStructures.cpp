// The bars of the crucible, the attuner, the synthesizer, the nucleus, the titansoul with its soul links, and the
// awakener.

#include "menus/gamedata/IslandAwakening.h"
#include "menus/host/BuildFlags.h"
#include "menus/host/Calendar.h"
#include "menus/host/Currency.h"
#include "menus/host/Dialogs.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/bar/Topics.h"
#include "menus/script/Runtime.h"

namespace menus::bar {

namespace {

// Drives the bars of the later structures and the menus behind them. Most follow one path: a tap
// switches to a menu context, its oninit pushes the popup and adjusts the buttons, and the close
// handler closes the popup and switches back to the structure's bar. State is read afresh from the
// host or the selection at each call; nothing is kept here between calls. The titansoul and the
// awakener share the code that shows the awaken button and plays the cutscenes, but each decides
// for itself when awakening is allowed. The limit below chooses the evolve button's image.
constexpr int crucibleHeatLevelsOfOneEvolve = 3;

// --- The crucible ---

void showEvolveTag(ContextBar& bar, const CrucibleState& crucible)
{
    const Element tag = bar["btn_evolve"].indicator();
    if (!tag)
        return;

    // A sale comes before a promotion when both are set, and it alone changes the tag's sprite and
    // text.
    if (crucible.evolutionOnSale) {
        tag["Tag"].setString("spriteName", "sale_tag_updated_taller");
        const Element text = tag["Text"];
        text.setString("text", bar.host().text.toUpper(bar.host().text.translate("SALE_LABEL")));
        // The text is already translated and in capitals; this flag keeps it from being taken for
        // a key to translate.
        text.setInt("noTranslate", 1);
        tag.run("SetVisible");
    } else if (crucible.evolutionPromoted) {
        tag.run("SetVisible");
    } else {
        tag.run("SetInvisible");
    }
}

void crucible_oninit(ContextBar& bar)
{
    Structures& structures = bar.host().structures;
    const CrucibleState& crucible = structures.crucible();
    // Until the crucible is fully unlocked, the three buttons are hidden and nothing further is
    // set up, the tutorial check included.
    if (!crucible.fullyUnlocked) {
        bar.hide({"btn_upgrade", "btn_retrieve", "btn_evolve"});
        return;
    }

    if (crucible.hasHeat)
        structures.runCrucibleTutorialCheck();
    else
        bar["btn_retrieve"].lock();
    hideFreeUpgrade(bar);
    // The limit itself still counts as one evolve: 3 heat levels keep the normal image, 4 change
    // it.
    if (crucible.heatLevels > crucibleHeatLevelsOfOneEvolve)
        bar["btn_evolve"].setImage("button_evolve_both");
    showEvolveTag(bar, crucible);
}

void retrieve_heat(ContextBar& bar)
{
    // The heat is checked again at the tap, and without any the player is told why nothing
    // happens.
    if (bar.host().structures.crucible().hasHeat)
        bar.host().structures.dissipateHeat();
    else
        bar.host().dialogs.notify("NO_HEAT_TO_RETRIEVE");
}

// The host answers both confirmations.
void show_crucible_menu(ContextBar& bar)
{
    const Host& host = bar.host();
    const CrucibleState& crucible = host.structures.crucible();
    // The checks run from the host's own error to keys to relics, and the first that fails is the
    // only one told. A balance equal to the cost passes. With a key cost of 5 and 3 keys owned,
    // the text names 5, the full cost, not the 2 that are lacking. Nothing is spent here.
    if (const std::string error = host.structures.checkCrucible(); !error.empty()) {
        host.dialogs.notify(error);
    } else if (host.player.balance(Currency::Keys) < crucible.keyCost) {
        const std::string text = translate(bar, "CRUCIBLE_ACCESS_KEYS_NEEDED", {{"XXX", crucible.keyCost}});
        host.dialogs.confirm({.id = "GET_KEYS", .text = text});
    } else if (host.player.balance(Currency::Relics) < crucible.relicCost) {
        const std::string text = translate(bar, "CRUCIBLE_ACCESS_RELICS_NEEDED", {{"XXX", crucible.relicCost}});
        host.dialogs.confirm({.id = "GET_RELICS", .text = text});
    } else {
        bar.switchTo("CRUCIBLE_MENU");
    }
}

void crucible_menu_oninit(ContextBar& bar)
{
    bar.pushOnce("crucible_menu");
    // Set both ways on each opening, so the button follows the current state even if the popup was
    // already up.
    bar["btn_retry"].setEnabled(bar.host().structures.crucible().offersRetry);
    if (!bar.host().build.qa)
        bar["btn_evolvetest"].hide();
}

void goto_retry_crucible(ContextBar& bar)
{
    // The menu's popup must go first; the retry context's oninit pushes a popup of its own.
    bar.closeTopPopup();
    bar.switchTo("RETRY_CRUCIBLE");
}

void retry_crucible_oninit(ContextBar& bar)
{
    bar.pushOnce("popup_retry_evolve");
}

void close_crucible_menu(ContextBar& bar)
{
    bar.closeTopPopup();
    // The selection may be gone by the time the menu closes, and the crucible's bar needs a
    // selected entity, so the island's default bar takes over then.
    if (bar.selection().entity())
        bar.switchTo("CRUCIBLE");
    else
        bar.switchToDefault();
}

// --- The attuner ---

void attuner_oninit(ContextBar&) {}

// Only the context changes here; the popup comes from attuning_oninit once the menu's context
// opens.
void open_attune_menu(ContextBar& bar)
{
    bar.switchTo("ATTUNING_MENU");
}

// The popup itself starts the attunement and switches to the attuning bar.
void attuning_oninit(ContextBar& bar)
{
    bar.pushOnce("attuning");
}

void close_attuning_menu(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("ATTUNER");
}

// --- The synthesizer ---

void synthesizer_oninit(ContextBar& bar)
{
    hideFreeUpgrade(bar);
}

void open_synthesizing_menu(ContextBar& bar)
{
    bar.switchTo("SYNTHESIZING_MENU");
}

void synthesizing_oninit(ContextBar& bar)
{
    bar.pushOnce("synthesizing");
    // Retry is disabled unless the host can repeat the last synthesis.
    if (!bar.host().structures.canRepeatSynthesis())
        bar["btn_retry"].disable();
    if (!bar.host().build.testBreedButtons)
        bar.hide({"btn_synthtest", "btn_synthtest_mercy"});
}

void close_synthesizing_menu(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("SYNTHESIZER");
}

// The popup slides out and then switches to the retry bar itself.
void goto_retry_synthesis(ContextBar& bar)
{
    // The popup is asked to run its own script, so it must be the one on top; with another popup
    // there, the tap is ignored.
    if (bar.isOnTop("synthesizing"))
        bar.topPopup().run("ShowRetry");
}

void retry_synthesis_oninit(ContextBar& bar)
{
    bar.pushOnce("popup_retry_synthesis");
}

// --- The nucleus ---

void nucleus_oninit(ContextBar& bar)
{
    hideFreeUpgrade(bar);
    // The same build flag governs the synthesizer's test buttons.
    if (!bar.host().build.testBreedButtons)
        bar["btn_nucleustest"].hide();
}

void open_nucleus_menu(ContextBar& bar)
{
    bar.switchTo("NUCLEUS_MENU");
}

void nucleus_menu_oninit(ContextBar& bar)
{
    bar.pushOnce("nucleus");
}

void close_nucleus_menu(ContextBar& bar)
{
    bar.closeTopPopup();
    bar.switchTo("NUCLEUS");
}

// --- Awakening an island ---

IslandAwakening& awakening(ContextBar& bar)
{
    // The module cache keeps it for the layer's life.
    return *bar.self().runtime().load<IslandAwakening>();
}

// Asks for the island together with its active theme, so the answer can differ between themes of
// one island. Both awaken buttons and both awaken handlers depend on it.
bool islandHasCutscene(ContextBar& bar)
{
    const Island& island = bar.island();
    return awakening(bar).HasCutscene(island.id, island.activeTheme);
}

// The awaken button shows what a tap does: put the island to sleep, or wake it.
void showAwakenButton(ContextBar& bar, bool awake, bool usable)
{
    // The image and label follow the present state even when the button is locked, so a sleeping
    // island that can't be woken yet still shows the awaken look.
    const BarButton button = bar["btn_awaken"];
    button.setImage(awake ? "button_colossus_sleep" : "button_colossus_awaken");
    button.setLabel(awake ? "CONTEXTBAR_CLOSE_LABEL" : "CONTEXTBAR_OPEN_LABEL");
    if (usable)
        button.enable();
    else
        button.lock();
}

// The status is set before the cutscene starts; the cutscene then switches to the default context.
void playAwakening(ContextBar& bar, bool awake)
{
    // The flag is the state before the tap, so the new status is its opposite: true sets 0 and
    // plays the hide cutscene, false sets 1 and plays the show cutscene. It is passed by value, so
    // changing the status first can't turn the later choices around.
    const Island& island = bar.island();
    bar.selection().setAwakeStatus(awake ? 0 : 1);
    bar.host().log(awake ? "Island Slep!" : "Island Awaken!");
    if (awake)
        awakening(bar).PlayHideCutscene(island.id, island.activeTheme);
    else
        awakening(bar).PlayShowCutscene(island.id, island.activeTheme);
}

// --- The titansoul and its soul links ---

void titansoul_monster_context_oninit(ContextBar& bar)
{
    // The monster display is refreshed for any selection; only a titansoul goes on to the awaken
    // button.
    bar.selection().refreshMonsterHud();
    if (const Titansoul* titansoul = bar.selection().titansoul())
        showAwakenButton(bar, titansoul->awake, islandHasCutscene(bar) && titansoul->canAwaken);
}

void titansoul_awaken(ContextBar& bar)
{
    // The conditions are those that unlock the button in titansoul_monster_context_oninit, tested
    // again at the tap. A change to one place needs the same change in the other.
    const Titansoul* titansoul = bar.selection().titansoul();
    if (!titansoul)
        return;

    // A missing cutscene is told as missing soul links too.
    if (islandHasCutscene(bar) && titansoul->canAwaken)
        playAwakening(bar, titansoul->awake);
    else
        bar.host().dialogs.notify(translate(bar, "NOTIFICATION_REQUIRES_ALL_SOUL_LINKS_FILLED"));
}

void soul_link_menu(ContextBar& bar)
{
    bar.switchTo("SOUL_LINK_MENU");
}

void soul_link_menu_oninit(ContextBar& bar)
{
    bar.pushOnce("soul_link");
}

void close_soul_link_menu(ContextBar& bar)
{
    const Titansoul* titansoul = bar.selection().titansoul();
    if (!titansoul)
        return;

    // The power is read as the menu closes, so it picks the bar that fits now: 0 leads to the bar
    // without power, any other value to the full one.
    bar.switchTo(titansoul->power == 0 ? "TITANSOUL_MONSTER_NO_POWER" : "TITANSOUL_MONSTER");
    bar.closeTopPopup();
}

void show_titansoul_info(ContextBar& bar)
{
    bar.openWithReturn("TITANSOUL_INFO");
}

// The info panel returns to the return context when it closes.
void titansoul_monster_info_oninit(ContextBar& bar)
{
    // The progress is set only after the panel was really pushed.
    if (!bar.pushOnce("object_info"))
        return;
    if (const Titansoul* titansoul = bar.selection().titansoul())
        bar.contexts().setProgress("titansoul_level", titansoul->completion);
}

// --- The awakener ---

// Its calendar counts as completed once the player has moved on to a later one.
bool isCalendarCompleted(const ContextBar& bar, const Structure& awakener)
{
    // The comparison is strict: an awakener of calendar 3 is not completed while the player's
    // daily login is on calendar 3, and becomes so at calendar 4.
    return awakener.calendarId < bar.host().calendar.dailyLogin().calendarId;
}

void awakener_oninit(ContextBar& bar)
{
    const Structure* awakener = bar.selection().structure();
    if (!awakener)
        return;

    bar.host().log("awakener selected!");
    // Both conditions must hold to unlock the button; awakener_awaken tests the same two and
    // explains the one that fails.
    showAwakenButton(bar, awakener->awake, islandHasCutscene(bar) && isCalendarCompleted(bar, *awakener));
    bar["btn_calendar"].indicator().run("Refresh");
}

void awakener_awaken(ContextBar& bar)
{
    const Structure* awakener = bar.selection().structure();
    if (!awakener)
        return;

    const Host& host = bar.host();
    const bool completed = isCalendarCompleted(bar, *awakener);
    // The calendar's message comes first: when the calendar is unfinished and the theme has no
    // cutscene, the player hears only of the calendar. The last branch is thus reached only with a
    // completed calendar and no cutscene.
    if (islandHasCutscene(bar) && completed) {
        const Island& island = bar.island();
        host.log("Awakener");
        host.log("CurrentIsland:", island.id);
        host.log("ActiveIslandTheme:", island.activeTheme);
        playAwakening(bar, awakener->awake);
    } else if (!completed) {
        host.dialogs.notify(translate(bar, "NOTIFICATION_REQUIRES_CONUNDRUM_COMPLETION"));
    } else {
        host.dialogs.notify(translate(bar, "NOTIFICATION_REQUIRES_ISLAND_AWAKENING_SKIN"));
    }
}

void awakener_open_calendar(ContextBar& bar)
{
    // Pushes the calendar over the bar without a change of context, so the awakener's bar stays
    // beneath it.
    bar.push("daily_cumulative_login");
}

} // namespace

// Registers the handlers under the names by which the bars call them, grouped by structure.
void addLateStructures(HandlerTable& handlers)
{
    handlers.add("crucible_oninit", crucible_oninit);
    handlers.add("retrieve_heat", retrieve_heat);
    handlers.add("show_crucible_menu", show_crucible_menu);
    handlers.add("crucible_menu_oninit", crucible_menu_oninit);
    handlers.add("goto_retry_crucible", goto_retry_crucible);
    handlers.add("retry_crucible_oninit", retry_crucible_oninit);
    handlers.add("close_crucible_menu", close_crucible_menu);

    handlers.add("attuner_oninit", attuner_oninit);
    handlers.add("open_attune_menu", open_attune_menu);
    handlers.add("attuning_oninit", attuning_oninit);
    handlers.add("close_attuning_menu", close_attuning_menu);
    // Not to be confused with attuning_oninit, which opens the menu's popup: this name runs the
    // shared gateVideoByLevel, as the synthesizer's counterpart does below.
    handlers.add("attuner_attuning_oninit", gateVideoByLevel);

    handlers.add("synthesizer_oninit", synthesizer_oninit);
    handlers.add("open_synthesizing_menu", open_synthesizing_menu);
    handlers.add("synthesizing_oninit", synthesizing_oninit);
    handlers.add("close_synthesizing_menu", close_synthesizing_menu);
    handlers.add("goto_retry_synthesis", goto_retry_synthesis);
    handlers.add("retry_synthesis_oninit", retry_synthesis_oninit);
    handlers.add("synthesizer_synthesizing_oninit", gateVideoByLevel);

    handlers.add("nucleus_oninit", nucleus_oninit);
    handlers.add("open_nucleus_menu", open_nucleus_menu);
    handlers.add("nucleus_menu_oninit", nucleus_menu_oninit);
    handlers.add("close_nucleus_menu", close_nucleus_menu);

    handlers.add("titansoul_monster_context_oninit", titansoul_monster_context_oninit);
    handlers.add("titansoul_awaken", titansoul_awaken);
    handlers.add("soul_link_menu", soul_link_menu);
    handlers.add("soul_link_menu_oninit", soul_link_menu_oninit);
    handlers.add("close_soul_link_menu", close_soul_link_menu);
    handlers.add("show_titansoul_info", show_titansoul_info);
    handlers.add("titansoul_monster_info_oninit", titansoul_monster_info_oninit);

    handlers.add("awakener_oninit", awakener_oninit);
    handlers.add("awakener_awaken", awakener_awaken);
    handlers.add("awakener_open_calendar", awakener_open_calendar);
}

} // namespace menus::bar
