// The timed processes of the selected object. A yes to a speed-up prompt finishes the process, as the server would.

#include "menus/host/Dialogs.h"
#include "standin/game/Backend.h"
#include "standin/game/Services.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

// One diamond buys up to ten minutes.
constexpr double secondsPerDiamond = 600;

std::string_view nameOf(Process process)
{
    // The enumerator's value is the index, so the names must stand in the order of Process, and a
    // new process needs its name at the matching place.
    constexpr std::string_view names[] = {"building", "obstacleRemoval", "fuzing",   "hatching",    "breeding",
                                          "baking",   "evolving",        "attuning", "synthesizing"};
    return names[static_cast<int>(process)];
}

// Only the end of the message's id counts: "X_SPEEDUP" and "X_SPEEDUP_VIDEO" match, "SPEEDUP_X"
// does not.
bool isSpeedUp(std::string_view id)
{
    return id.ends_with("_SPEEDUP") || id.ends_with("_SPEEDUP_VIDEO");
}

class ProcessService final : public Serves<Processes> {
public:
    explicit ProcessService(Backend& owner) : Serves(owner)
    {
        backend.everyFrame([this](double seconds) {
            // Time runs for every busy object, selected or not, and goes on below zero until the
            // process is cleared. Idle objects keep their value.
            for (auto& [label, object] : world.objects) {
                if (object.process)
                    object.secondsLeft -= seconds;
            }
        });
        engine.bus.listen<msg::MsgConfirmationSubmission>([this](const msg::MsgConfirmationSubmission& answer) {
            if (answer.choice && isSpeedUp(answer.messageID))
                speedUp();
        });
    }

    double secondsLeft(Process process) const override
    {
        const IslandObject* object = busyWith(process);
        // Zero also stands for "no such process on the selected object", which is why isFinished()
        // asks busyWith() as well.
        return object ? object->secondsLeft : 0;
    }

    bool isFinished(Process process) const override { return busyWith(process) && secondsLeft(process) <= 0; }

    std::int64_t diamondPrice(double seconds) const override
    {
        // At or below the free limit the price is zero. Above it each begun ten minutes costs a
        // diamond: 1500 seconds make 2.5, rounded up to 3.
        return seconds > world.freeSeconds ? static_cast<std::int64_t>(std::ceil(seconds / secondsPerDiamond)) : 0;
    }

    std::string eggImage() const override { return world.eggImage; }

    void finish(Process process) override
    {
        request("finish", nameOf(process));
        // The label is taken now, so a new selection before the next frame doesn't redirect the
        // finish. The process is compared again, since the object may be gone or busy with
        // something else by then.
        backend.nextFrame([this, process, label = world.selected] {
            IslandObject* object = findIn(world.objects, label);
            if (object && object->process == process)
                object->process.reset();
        });
    }

    void finishTraining(UserMonsterId id, bool flag) override
    {
        request("finishTraining", id, flag ? "true" : "false");
        backend.nextFrame([this, id] {
            if (UserMonster* monster = findIn(world.monsters, id))
                monster->training = false, monster->trainingSecondsLeft = 0;
        });
    }

    void removeBreeding() override { request("removeBreeding"); }

private:
    const IslandObject* busyWith(Process process) const
    {
        const IslandObject* object = world.selectedObject();
        return object && object->process == process ? object : nullptr;
    }

    // A training belongs to the selected monster, or to the one chosen in the gym's list.
    void speedUp()
    {
        IslandObject* object = world.selectedObject();
        if (object && object->process) {
            // The process stays set and merely counts as finished; finish() is what removes it.
            // The minimum keeps a time that is already below zero.
            object->secondsLeft = std::min(object->secondsLeft, 0.0);
            return;
        }
        // With nothing selected the lookup uses None, and the gym's monster is tried when the
        // first lookup finds nobody.
        UserMonster* trainee = findIn(world.monsters, object ? object->monster : UserMonsterId::None);
        if (!trainee)
            trainee = findIn(world.monsters, world.gymMonster);
        if (trainee)
            trainee->trainingSecondsLeft = 0;
    }
};

} // namespace

Processes& serveProcesses(Backend& backend)
{
    return backend.add<ProcessService>();
}

} // namespace standin
