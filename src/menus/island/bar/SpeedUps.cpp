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

enum class Egg { None, Shown };

// A diamond prompt is due while there is a price to pay, a video prompt while time remains. Training is offered for
// diamonds while seconds remain, whatever they cost.
enum class Due { WhilePriced, WhileTimeRemains };

// What a handler does when no prompt is due.
enum class Otherwise { Nothing, Finish, FinishTraining };

struct SpeedUp {
    std::string_view handler;
    std::string_view prompt;
    std::string_view text;
    Timer timer = Timer::Process;
    Process process = Process::Building;
    SpeedUpMode mode = SpeedUpMode::Diamonds;
    Egg egg = Egg::None;
    Due due = Due::WhilePriced;
    Otherwise otherwise = Otherwise::Nothing;
};

constexpr auto Diamonds = SpeedUpMode::Diamonds;
constexpr auto Video = SpeedUpMode::Video;

constexpr SpeedUp speedUps[] = {
    {"speed_up_object", "BUILD_OBJECT_SPEEDUP", "SPEED_UP_BUILD_OBJECT", Timer::Process, Process::Building, Diamonds},
    {"speed_up_object_video", "BUILD_OBJECT_SPEEDUP_VIDEO", "SPEED_UP_BUILD_OBJECT_VIDEO", Timer::Process,
     Process::Building, Video},
    {"finish_remove_object", "DESTROY_OBSTACLE_SPEEDUP", "SPEED_UP_DESTROY_OBSTACLE", Timer::Process,
     Process::ObstacleRemoval, Diamonds},
    {"finish_remove_object_video", "DESTROY_OBSTACLE_SPEEDUP_VIDEO", "SPEED_UP_DESTROY_OBSTACLE_VIDEO", Timer::Process,
     Process::ObstacleRemoval, Video},
    {"speed_up_buddy", "FUZE_SPEEDUP", "SPEED_UP_GLOWBES", Timer::Process, Process::Fuzing, Diamonds},
    {"speed_up_buddy_video", "FUZE_SPEEDUP_VIDEO", "SPEED_UP_GLOWBES_VIDEO", Timer::Process, Process::Fuzing, Video},
    {"hatch_monster", "HATCH_EGG_SPEEDUP", "SPEED_UP_HATCH_EGG", Timer::Process, Process::Hatching, Diamonds,
     Egg::Shown},
    {"hatch_monster_video", "HATCH_EGG_SPEEDUP_VIDEO", "SPEED_UP_HATCH_EGG_VIDEO", Timer::Process, Process::Hatching,
     Video, Egg::Shown},
    {"finish_breeding", "FINISH_BREEDING_SPEEDUP", "SPEED_UP_BREEDING", Timer::Process, Process::Breeding, Diamonds,
     Egg::None, Due::WhilePriced, Otherwise::Finish},
    {"finish_breeding_video", "FINISH_BREEDING_SPEEDUP_VIDEO", "SPEED_UP_BREEDING_VIDEO", Timer::Process,
     Process::Breeding, Video, Egg::None, Due::WhilePriced, Otherwise::Finish},
    {"finish_baking", "FINISH_BAKING_SPEEDUP", "SPEED_UP_BAKING", Timer::Process, Process::Baking, Diamonds, Egg::None,
     Due::WhilePriced, Otherwise::Finish},
    {"finish_baking_video", "FINISH_BAKING_SPEEDUP_VIDEO", "SPEED_UP_BAKING_VIDEO", Timer::Process, Process::Baking,
     Video, Egg::None, Due::WhilePriced, Otherwise::Finish},
    {"speedup_cruc_evolving", "AMBER_EVOLVE_SPEEDUP", "SPEED_UP_AMBER_EVOLVE", Timer::Process, Process::Evolving,
     Diamonds, Egg::Shown},
    {"speedup_cruc_evolving_video", "AMBER_EVOLVE_SPEEDUP_VIDEO", "SPEED_UP_AMBER_EVOLVE_VIDEO", Timer::Process,
     Process::Evolving, Video, Egg::Shown},
    {"finish_attuning", "FINISH_ATTUNING_SPEEDUP", "SPEED_UP_ATTUNING", Timer::Process, Process::Attuning, Diamonds,
     Egg::None, Due::WhilePriced, Otherwise::Finish},
    {"attuning_speedup_video", "ATTUNING_SPEEDUP_VIDEO", "SPEED_UP_ATTUNING_VIDEO", Timer::Process, Process::Attuning,
     Video},
    {"finish_synthesizing", "FINISH_SYNTHESIZING_SPEEDUP", "SPEED_UP_SYNTHESIZING", Timer::Process,
     Process::Synthesizing, Diamonds},
    {"synthesizing_speedup_video", "SYNTHESIZING_SPEEDUP_VIDEO", "SPEED_UP_SYNTHESIZING_VIDEO", Timer::Process,
     Process::Synthesizing, Video},
    {"complete_training", "FINISH_TRAINING_SPEEDUP", "SPEED_UP_TRAINING", Timer::GymMonster, Process::Building,
     Diamonds, Egg::None, Due::WhileTimeRemains, Otherwise::FinishTraining},
    {"complete_training_from_placeholder", "FINISH_TRAINING_SPEEDUP", "SPEED_UP_TRAINING", Timer::SelectedMonster,
     Process::Building, Diamonds, Egg::None, Due::WhileTimeRemains},
    {"complete_training_from_placeholder_video", "FINISH_TRAINING_SPEEDUP_VIDEO", "SPEED_UP_TRAINING_VIDEO",
     Timer::SelectedMonster, Process::Building, Video},
};

const UserMonster* trainee(const ContextBar& bar, Timer timer)
{
    const Selection& selection = bar.host().selection;
    return timer == Timer::GymMonster ? selection.gymMonster() : selection.monster();
}

double secondsLeft(const ContextBar& bar, const SpeedUp& speedUp)
{
    if (speedUp.timer == Timer::Process)
        return bar.host().processes.secondsLeft(speedUp.process);
    const UserMonster* monster = trainee(bar, speedUp.timer);
    return monster ? monster->trainingSecondsLeft : 0;
}

bool isDue(const ContextBar& bar, const SpeedUp& speedUp, double seconds)
{
    if (speedUp.mode == SpeedUpMode::Video || speedUp.due == Due::WhileTimeRemains)
        return seconds > 0;
    return bar.host().processes.diamondPrice(seconds) > 0;
}

void finishAtOnce(ContextBar& bar, const SpeedUp& speedUp)
{
    switch (speedUp.otherwise) {
    case Otherwise::Nothing: break;
    case Otherwise::Finish: bar.host().processes.finish(speedUp.process); break;
    case Otherwise::FinishTraining:
        if (const UserMonster* monster = trainee(bar, speedUp.timer))
            bar.host().processes.finishTraining(monster->id, false);
        bar.switchTo("BATTLE_GYM_INVENTORY");
        break;
    }
}

void offer(ContextBar& bar, const SpeedUp& speedUp)
{
    const double seconds = secondsLeft(bar, speedUp);
    if (!isDue(bar, speedUp, seconds)) {
        finishAtOnce(bar, speedUp);
        return;
    }

    std::string sprite;
    std::string sheet;
    if (speedUp.egg == Egg::Shown) {
        sprite = bar.host().processes.eggImage();
        sheet = "xml_resources/" + sprite + ".xml";
    }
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
    for (const SpeedUp& speedUp : speedUps) {
        handlers.insert(speedUp.handler, [&speedUp](ElementScript& script, Runtime&, Arguments) {
            offer(static_cast<ContextBar&>(script), speedUp);
            return Value();
        });
    }
}

} // namespace menus::bar
