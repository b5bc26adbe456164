/*
 * Registers two behaviours for panel templates: one refreshes a row's clipping on request, the
 * other hands an entry's parts to its list script after initialisation.
 */
#include "menus/toolkit/CommonListElement.h"
#include "menus/toolkit/MenuHelpers.h"
#include "standin/behaviours/Behaviours.h"

namespace standin {

namespace {

void pickerRow(const Behaviour& behaviour)
{
    const Element row = behaviour.self;
    // The row is passed as both arguments, so its clipping comes from itself.
    behaviour.on("updateClipping", [row] { MenuHelpers::SetClipFrom(row, row); });
}

// Registers the entry's components, each graphic with the rule in its "selectVisibility".
void commonListEntry(const Behaviour& behaviour)
{
    const Element entry = behaviour.self;
    behaviour.on("onPostInit", [entry] {
        // An entry without the script is left unregistered.
        auto* script = entry.needScript<CommonListElement>();
        if (!script)
            return;
        script->registerTouch(entry["Touch"]);
        // Only direct components of "bg" are registered, each with its own rule.
        for (const Element graphic : entry["bg"].components())
            script->registerGraphics(graphic, graphic.get<CommonListElement::SelectVisibility>("selectVisibility"));
    });
}

} // namespace

void addPanelBehaviours(Behaviours& behaviours)
{
    behaviours["commonListEntry"] = commonListEntry;
    behaviours["pickerRow"] = pickerRow;
}

} // namespace standin
