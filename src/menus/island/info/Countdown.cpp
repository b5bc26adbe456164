// The countdown under an info panel's image: how long a torch stays lit, or a monster stays giant.

#include "menus/host/Host.h"
#include "menus/host/Monsters.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/host/Text.h"
#include "menus/island/info/Contents.h"

namespace menus::info {

namespace {

// Null also means "not a torch", and the callers use that to choose between torch and monster.
const Structure* selectedTorch(const Selection& selection)
{
    return selection.kind() == EntityKind::Torch ? selection.structure() : nullptr;
}

// 0 for any other object, and once the object has been sold.
double secondsLeft(const Selection& selection)
{
    if (const Structure* torch = selectedTorch(selection))
        return torch->torchSecondsLeft;
    const UserMonster* monster = selection.monster();
    return monster ? monster->mega.secondsLeft : 0;
}

void setShown(Element countdown, bool shown)
{
    countdown["AvailableUntil"].setVisible(shown);
    countdown["TimerText"].setVisible(shown);
}

// Hidden text ends the work early, so once the countdown has run out, ticks do nothing until
// "setVisible" runs again. At 0 seconds the label and the time go together.
void update(Element countdown)
{
    const Element time = countdown["TimerText"];
    if (!time.isVisible())
        return;

    const Host& host = countdown.host();
    if (const double seconds = secondsLeft(host.selection); seconds > 0)
        time.setText(host.text.timeLeft(seconds));
    else
        countdown.run("setInvisible");
}

void start(Element countdown)
{
    const Selection& selection = countdown.host().selection;
    const Structure* torch = selectedTorch(selection);
    // A torch can have 3600 seconds left and still show no countdown, if its showsTorchTime is
    // false.
    if (secondsLeft(selection) <= 0 || (torch && !torch->showsTorchTime)) {
        countdown.run("setInvisible");
        return;
    }

    countdown["AvailableUntil"].setText(torch ? "ACTIVE_UNTIL" : "BIGGIFIED_UNTIL");
    // Must come before update, which returns at once while the time is hidden and would leave its
    // text unset.
    countdown.run("setVisible");
    update(countdown);
}

} // namespace

// update and start run "setVisible" and "setInvisible" by name on this same element, so those two
// handlers must stay installed under these names. The handlers hold the element itself and read
// the selection afresh on each run.
void setUpCountdown(Element panel)
{
    const Element countdown = panel["TimeRemainingText"];
    countdown.setHandler("setVisible", [countdown] { setShown(countdown, true); });
    countdown.setHandler("setInvisible", [countdown] { setShown(countdown, false); });
    countdown.setHandler("onPostInit", [countdown] { start(countdown); });
    countdown.setHandler("onTick", [countdown] { update(countdown); });
}

} // namespace menus::info
