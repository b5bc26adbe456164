// The offers to finish a timed process at once, for diamonds or for watching a video. The host answers the prompt and
// owns its outcome; a few handlers finish the process themselves when there is nothing left to pay for.

#include "menus/host/Dialogs.h"
#include "menus/host/Monsters.h"
#include "menus/host/Processes.h"
#include "menus/host/Selection.h"
#include "menus/island/bar/Topics.h"

namespace menus::bar {

namespace {

// Whose remaining time a speed-up offers to pay for.
enum class Timer { Process, GymMonster, SelectedMonster };

// Whether the prompt carries the picture of the egg that the process is about.
enum class Egg { None, Shown };

// A diamond prompt is due while there is a price to pay, a video prompt while time remains. Training is offered for
// diamonds while seconds remain, whatever they cost.
enum class Due { WhilePriced, WhileTimeRemains };

// What a handler does when no prompt is due.
enum class Otherwise { Nothing, Finish, FinishTraining };

// One row for each handler. The first three fields are given in every row; a row that gave no
// others would offer diamonds for the building process, show no egg, and do nothing once the price
// is 0.
struct SpeedUp {
    std::string_view handler;
    std::string_view prompt;
    std::string_view text;
    Timer timer = Timer::Process;
    // Read only when the timer is Process or when otherwise is Finish. The training rows leave it
    // at Building, which has no effect on them.
    Process process = Process::Building;
    SpeedUpMode mode = SpeedUpMode::Diamonds;
    Egg egg = Egg::None;
    // Matters for diamond rows only, since isDue tests a video row by its remaining time whatever
    // stands here.
    Due due = Due::WhilePriced;
    // Finish ends the row's process, while FinishTraining ends the training of the monster that
    // the row's timer names.
    Otherwise otherwise = Otherwise::Nothing;
};

// Designated initializers must follow the order of the fields in SpeedUp, so a new field's place
// in the struct decides its place in the rows. Video rows have to set the mode themselves, because
// the default is diamonds.
constexpr SpeedUp speedUps[] = {
    {.handler = "speed_up_object",
     .prompt = "BUILD_OBJECT_SPEEDUP",
     .text = "SPEED_UP_BUILD_OBJECT",
     .process = Process::Building},
    {.handler = "speed_up_object_video",
     .prompt = "BUILD_OBJECT_SPEEDUP_VIDEO",
     .text = "SPEED_UP_BUILD_OBJECT_VIDEO",
     .process = Process::Building,
     .mode = SpeedUpMode::Video},
    {.handler = "finish_remove_object",
     .prompt = "DESTROY_OBSTACLE_SPEEDUP",
     .text = "SPEED_UP_DESTROY_OBSTACLE",
     .process = Process::ObstacleRemoval},
    {.handler = "finish_remove_object_video",
     .prompt = "DESTROY_OBSTACLE_SPEEDUP_VIDEO",
     .text = "SPEED_UP_DESTROY_OBSTACLE_VIDEO",
     .process = Process::ObstacleRemoval,
     .mode = SpeedUpMode::Video},
    {.handler = "speed_up_buddy", .prompt = "FUZE_SPEEDUP", .text = "SPEED_UP_GLOWBES", .process = Process::Fuzing},
    {.handler = "speed_up_buddy_video",
     .prompt = "FUZE_SPEEDUP_VIDEO",
     .text = "SPEED_UP_GLOWBES_VIDEO",
     .process = Process::Fuzing,
     .mode = SpeedUpMode::Video},
    {.handler = "hatch_monster",
     .prompt = "HATCH_EGG_SPEEDUP",
     .text = "SPEED_UP_HATCH_EGG",
     .process = Process::Hatching,
     .egg = Egg::Shown},
    {.handler = "hatch_monster_video",
     .prompt = "HATCH_EGG_SPEEDUP_VIDEO",
     .text = "SPEED_UP_HATCH_EGG_VIDEO",
     .process = Process::Hatching,
     .mode = SpeedUpMode::Video,
     .egg = Egg::Shown},
    {.handler = "finish_breeding",
     .prompt = "FINISH_BREEDING_SPEEDUP",
     .text = "SPEED_UP_BREEDING",
     .process = Process::Breeding,
     .otherwise = Otherwise::Finish},
    {.handler = "finish_breeding_video",
     .prompt = "FINISH_BREEDING_SPEEDUP_VIDEO",
     .text = "SPEED_UP_BREEDING_VIDEO",
     .process = Process::Breeding,
     .mode = SpeedUpMode::Video,
     .otherwise = Otherwise::Finish},
    {.handler = "finish_baking",
     .prompt = "FINISH_BAKING_SPEEDUP",
     .text = "SPEED_UP_BAKING",
     .process = Process::Baking,
     .otherwise = Otherwise::Finish},
    {.handler = "finish_baking_video",
     .prompt = "FINISH_BAKING_SPEEDUP_VIDEO",
     .text = "SPEED_UP_BAKING_VIDEO",
     .process = Process::Baking,
     .mode = SpeedUpMode::Video,
     .otherwise = Otherwise::Finish},
    {.handler = "speedup_cruc_evolving",
     .prompt = "AMBER_EVOLVE_SPEEDUP",
     .text = "SPEED_UP_AMBER_EVOLVE",
     .process = Process::Evolving,
     .egg = Egg::Shown},
    {.handler = "speedup_cruc_evolving_video",
     .prompt = "AMBER_EVOLVE_SPEEDUP_VIDEO",
     .text = "SPEED_UP_AMBER_EVOLVE_VIDEO",
     .process = Process::Evolving,
     .mode = SpeedUpMode::Video,
     .egg = Egg::Shown},
    {.handler = "finish_attuning",
     .prompt = "FINISH_ATTUNING_SPEEDUP",
     .text = "SPEED_UP_ATTUNING",
     .process = Process::Attuning,
     .otherwise = Otherwise::Finish},
    {.handler = "attuning_speedup_video",
     .prompt = "ATTUNING_SPEEDUP_VIDEO",
     .text = "SPEED_UP_ATTUNING_VIDEO",
     .process = Process::Attuning,
     .mode = SpeedUpMode::Video},
    {.handler = "finish_synthesizing",
     .prompt = "FINISH_SYNTHESIZING_SPEEDUP",
     .text = "SPEED_UP_SYNTHESIZING",
     .process = Process::Synthesizing},
    {.handler = "synthesizing_speedup_video",
     .prompt = "SYNTHESIZING_SPEEDUP_VIDEO",
     .text = "SPEED_UP_SYNTHESIZING_VIDEO",
     .process = Process::Synthesizing,
     .mode = SpeedUpMode::Video},
    {.handler = "complete_training",
     .prompt = "FINISH_TRAINING_SPEEDUP",
     .text = "SPEED_UP_TRAINING",
     .timer = Timer::GymMonster,
     .due = Due::WhileTimeRemains,
     .otherwise = Otherwise::FinishTraining},
    {.handler = "complete_training_from_placeholder",
     .prompt = "FINISH_TRAINING_SPEEDUP",
     .text = "SPEED_UP_TRAINING",
     .timer = Timer::SelectedMonster,
     .due = Due::WhileTimeRemains},
    {.handler = "complete_training_from_placeholder_video",
     .prompt = "FINISH_TRAINING_SPEEDUP_VIDEO",
     .text = "SPEED_UP_TRAINING_VIDEO",
     .timer = Timer::SelectedMonster,
     .mode = SpeedUpMode::Video},
};

// Tells only the two monster timers apart: anything but GymMonster yields the selected monster, so
// a row with the Process timer should not get here. The result may be null.
const UserMonster* trainee(const ContextBar& bar, Timer timer)
{
    const Selection& selection = bar.selection();
    return timer == Timer::GymMonster ? selection.gymMonster() : selection.monster();
}

// Finds the time that the offer is about, either from the host's process or from the monster in
// training.
double secondsLeft(const ContextBar& bar, const SpeedUp& speedUp)
{
    if (speedUp.timer == Timer::Process)
        return bar.host().processes.secondsLeft(speedUp.process);
    const UserMonster* monster = trainee(bar, speedUp.timer);
    // Without a monster the time is 0, so the training rows count as not due and no prompt opens
    // for a missing monster.
    return monster ? monster->trainingSecondsLeft : 0;
}

bool isDue(const ContextBar& bar, const SpeedUp& speedUp, double seconds)
{
    // The remaining time alone decides here. A training with 20 seconds left is offered for
    // diamonds even if those seconds cost 0.
    if (speedUp.mode == SpeedUpMode::Video || speedUp.due == Due::WhileTimeRemains)
        return seconds > 0;
    // Here the price decides, so time may remain without a prompt: if 20 seconds cost 0 diamonds,
    // breeding is finished at once and a building handler does nothing.
    return bar.host().processes.diamondPrice(seconds) > 0;
}

// Reached from offer when no prompt is due, so what it finishes is finished without a question to
// the player.
void finishAtOnce(ContextBar& bar, const SpeedUp& speedUp)
{
    switch (speedUp.otherwise) {
    case Otherwise::Nothing: break;
    case Otherwise::Finish: bar.host().processes.finish(speedUp.process); break;
    case Otherwise::FinishTraining:
        // The monster is looked up again and may be missing, as a missing one also reads as 0
        // seconds and leads here.
        if (const UserMonster* monster = trainee(bar, speedUp.timer))
            bar.host().processes.finishTraining(monster->id, false);
        // Stands outside the if, so the gym's inventory opens even when there was no monster to
        // finish.
        bar.switchTo("BATTLE_GYM_INVENTORY");
        break;
    }
}

// The one function behind all the rows: it measures the time, then either opens the prompt or
// falls back on the row's otherwise.
void offer(ContextBar& bar, const SpeedUp& speedUp)
{
    // Read once, so the time that the prompt receives is the same one that isDue judged, even if
    // the clock moves on in between.
    const double seconds = secondsLeft(bar, speedUp);
    if (!isDue(bar, speedUp, seconds)) {
        finishAtOnce(bar, speedUp);
        return;
    }

    // Both names stay empty for a row without an egg.
    std::string sprite;
    std::string sheet;
    if (speedUp.egg == Egg::Shown) {
        sprite = bar.host().processes.eggImage();
        // The sheet is named after the picture: a sprite "egg_a" would give
        // "xml_resources/egg_a.xml".
        sheet = "xml_resources/" + sprite + ".xml";
    }
    // Opening the prompt is the last step here. The prompt's id differs between the diamond and
    // the video row of a process, which keeps their answers apart.
    bar.host().dialogs.promptSpeedUp({.id = speedUp.prompt,
                                      .textKey = speedUp.text,
                                      .secondsLeft = seconds,
                                      .mode = speedUp.mode,
                                      .sprite = sprite,
                                      .spriteSheet = sheet});
}

} // namespace

void addSpeedUps(HandlerTable& handlers)
{
    // The row reaches offer as its second argument. Another speed-up of a known kind therefore
    // needs only a row in the table, and no function of its own.
    addRows<SpeedUp>(handlers, speedUps, offer);
}

} // namespace menus::bar
