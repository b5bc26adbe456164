#include "menus/host/Host.h"
#include "menus/host/Player.h"
#include "menus/host/Text.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

// The balance of the counter's "currency", with separators.
void showBalance(Element counter)
{
    const Host& host = counter.host();
    const std::optional<Currency> currency = host.player.currencyOfKind(counter.getString("currency"));
    counter["Text"].setText(currency ? host.text.withSeparators(host.player.balance(*currency)) : "");
}

// Shows the balance of the currency that its variable "currency" names.
void hudCounter(const Behaviour& behaviour)
{
    const Element counter = behaviour.self;
    behaviour.on("onTick", [counter](double) { showBalance(counter); });
}

// A counter of a mini game's board, which shows the balance when it is told to.
void gameCounter(const Behaviour& behaviour)
{
    const Element counter = behaviour.self;
    behaviour.on("updateText", [counter] { showBalance(counter); });
}

// Links the button's badge to the activity center beside it, and opens the center when it has something to offer.
void activityButton(const Behaviour& behaviour)
{
    const Element button = behaviour.self;
    behaviour.on("onPostInit",
                 [button] { button["Alert"].run("setActivityCenter", button.parent()["ActivityCenter"]); });
    behaviour.on("openActivityCenter", [button] {
        const Element center = button.parent()["ActivityCenter"];
        if (center.run("canDisplay").asBool())
            center.run("Show");
    });
}

} // namespace

void addHudBehaviours(Behaviours& behaviours)
{
    behaviours["hudCounter"] = hudCounter;
    behaviours["gameCounter"] = gameCounter;
    behaviours["activityButton"] = activityButton;
}

} // namespace standin
