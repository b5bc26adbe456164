// What the bar does each frame, by context: buttons go the moment that their process ends.

#include "menus/host/Monsters.h"
#include "menus/host/Player.h"
#include "menus/host/Processes.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/bar/Topics.h"

#include <array>

namespace menus::bar {

namespace {

// The rule table stores plain function pointers, so each question to Processes is wrapped in a
// free function of one shared signature.
bool isFinished(const Processes& processes, Process process)
{
    return processes.isFinished(process);
}

// The test is strict: with exactly 0 seconds left the process does not count as done yet, and its
// buttons go on the first frame that the count is below zero.
bool isOverdue(const Processes& processes, Process process)
{
    return processes.secondsLeft(process) < 0;
}

struct ProcessRule {
    std::string_view context;
    Process process;
    bool (*done)(const Processes&, Process);
    // Room for three names. A row that lists two leaves the last slot as an empty view, and
    // tickProcess hands the whole array to hide all the same.
    std::array<std::string_view, 3> hides;
};

constexpr ProcessRule processRules[] = {
    {.context = "NURSERY_OCCUPIED",
     .process = Process::Hatching,
     .done = isFinished,
     .hides = {"btn_hatch", "btn_reduceTime"}},
    {.context = "BREEDING_OCCUPIED",
     .process = Process::Breeding,
     .done = isFinished,
     .hides = {"btn_finish", "btn_mute", "btn_reduceTime"}},
    {.context = "SYNTHESIZER_SYNTHESIZING",
     .process = Process::Synthesizing,
     .done = isFinished,
     .hides = {"btn_finish", "btn_reduceTime"}},
    {.context = "ATTUNER_ATTUNING",
     .process = Process::Attuning,
     .done = isFinished,
     .hides = {"btn_finish", "btn_mute", "btn_reduceTime"}},
    {.context = "DESTRUCTABLE_OBJECT",
     .process = Process::ObstacleRemoval,
     .done = isOverdue,
     .hides = {"btn_remove", "btn_reduceTime"}},
    {.context = "BAKERY", .process = Process::Baking, .done = isOverdue, .hides = {"btn_finish", "btn_reduceTime"}},
    {.context = "BUILDING_OBJECT",
     .process = Process::Building,
     .done = isOverdue,
     .hides = {"btn_speedup", "btn_reduceTime"}},
};

// A context without a row falls through the loop and changes nothing. Nothing records that the
// buttons were already hidden, so the hide repeats on each frame while the context lasts and its
// process is done.
void tickProcess(ContextBar& bar, std::string_view context)
{
    for (const ProcessRule& rule : processRules) {
        if (rule.context != context || !rule.done(bar.host().processes, rule.process))
            continue;
        bar.hide(rule.hides);
    }
}

// The switch leaves TORCH_DAILY_LIT, so tickContext stops coming here on later frames.
void tickTorch(ContextBar& bar)
{
    const Structure* torch = bar.selection().structure();
    if (torch && torch->torchTurnsUnlit)
        bar.switchTo("TORCH_UNLIT");
}

void tickTraining(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().monster();
    if (!monster)
        return;

    // Either sign is enough to end the training here: the flag is off, or the clock has reached
    // zero while the flag is still on.
    if (!monster->training || monster->trainingSecondsLeft <= 0) {
        bar.hide({"btn_speedup", "btn_reduceTime"});
    } else if (bar.host().player.tutorial().battleTutorialActive) {
        // The battle tutorial takes away only the time reduction; the speed-up button stays as it
        // is.
        bar["btn_reduceTime"].hide();
    } else if (!bar["btn_speedup"].isEnabled() || !bar["btn_reduceTime"].isEnabled()) {
        // Reached only while at least one of the two buttons is not enabled, so hide_video_oninit
        // does not run on frames where both already are. It runs after both shows, which therefore
        // cannot undo what it changes.
        bar["btn_speedup"].show();
        bar["btn_reduceTime"].show();
        bar.self().run("hide_video_oninit");
    }
}

// Reads the gym's own monster, not the selected one, and looks at the clock alone, with no test of
// the training flag.
void tickGym(ContextBar& bar)
{
    const UserMonster* monster = bar.selection().gymMonster();
    if (monster && monster->trainingSecondsLeft <= 0) {
        bar["btn_finish"].setImage("button_yes", "xml_resources/context_buttons.xml");
        bar["btn_finish"].setLabel("CONTEXTBAR_BATTLE_GYM_FINISH_LABEL");
    }
}

} // namespace

// Contexts with a tick of their own are matched first and the rest go to the rule table. The
// elapsed seconds matter only to tickCollectAll; the other ticks read the current state anew.
void tickContext(ContextBar& bar, double seconds)
{
    const std::string_view context = bar.contexts().current();
    if (context == "DEFAULT" || context == "ETHEREAL_DEFAULT" || context == "SHUGGA_DEFAULT")
        tickCollectAll(bar, seconds);
    else if (context == "TORCH_DAILY_LIT")
        tickTorch(bar);
    else if (context == "BATTLE_MONSTER_TRAINING")
        tickTraining(bar);
    else if (context == "BATTLE_GYM_INVENTORY_SELECTED")
        tickGym(bar);
    else
        tickProcess(bar, context);
}

} // namespace menus::bar
