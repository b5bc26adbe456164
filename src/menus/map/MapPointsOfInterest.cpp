/*
 * Handles the choice of a point of interest: camera, texts, backdrop and pulse. Selecting starts
 * the fades and records the stored name, and unselecting reverses the fades and forgets the name
 * when the texts have gone. Both share the texts' onDoneHide handler, so whichever ran last
 * decides what the end of a fade-out does.
 */
#include "menus/map/MapPointsOfInterest.h"

#include "menus/host/Log.h"
#include "menus/host/WorldMap.h"
#include "menus/map/MapBase.h"
#include "menus/toolkit/FadeTransition.h"

namespace menus {

void MapPointsOfInterest::writeTexts(const std::string& title, const std::string& body) const
{
    map_.self()["PoiText"]["Title"].setText(title);
    map_.self()["PoiText"]["Body"].setText(body);
}

void MapPointsOfInterest::SelectPointOfInterest(std::string_view name, std::string_view titleText,
                                                std::string_view bodyText)
{
    // An island and a point of interest are not selected together.
    if (map_.selectedIsland != 0)
        map_.selection.DeselectIsland();

    map_.host().log.write("Selected Point of Interest: " + std::string(name));
    map_.host().worldMap.focusOnPointOfInterest(name);

    const std::string stored = MapPins::storedName(name);
    if (FadeTransition* pulse = map_.tickables.find<FadeTransition>(MapPins::pulseId(name))) {
        // The holding step leaves the easing at quadOut, so the rise sets its own again.
        pulse->ease = ease::quadIn;
        pulse->Show();
    }

    FadeTransition* texts = map_.tickables.find<FadeTransition>("PoiTextFadeTransition");
    const bool fadingOut = texts && texts->GetTransitionTime() > 0 && texts->targetAlpha == 0;
    const bool another = selectedPointOfInterest && *selectedPointOfInterest != stored;
    std::string title(titleText);
    std::string body(bodyText);
    // The old texts are still fading away, so the new ones wait for the end and do not replace
    // them in view. This also displaces the handler that would clear the choice.
    if (another && fadingOut) {
        texts->onDoneHide = [this, title, body](FadeTransition& fade) {
            writeTexts(title, body);
            fade.Show();
        };
    } else {
        writeTexts(title, body);
        if (texts) {
            // Drops the handler left by an unselect, which would otherwise clear this new choice
            // at a later hide.
            texts->onDoneHide = nullptr;
            texts->Show();
        }
    }
    if (auto* timer = map_.tickables.find<FadeTransition>("PoiBackdropFadeTransition"))
        timer->Show();
    selectedPointOfInterest = stored;
}

void MapPointsOfInterest::UnselectPointOfInterest()
{
    FadeTransition* texts = map_.tickables.find<FadeTransition>("PoiTextFadeTransition");
    if (texts) {
        // The name is kept until the fade ends, so that a tap in the meantime can tell whether
        // another point was chosen.
        texts->onDoneHide = [this](FadeTransition&) { selectedPointOfInterest.reset(); };
        texts->Hide();
    }
    if (auto* timer = map_.tickables.find<FadeTransition>("PoiBackdropFadeTransition"))
        timer->Hide();
    // The stored name keeps the first characters, so the key of the pulse is found from it.
    if (selectedPointOfInterest) {
        if (FadeTransition* pulse =
                map_.tickables.find<FadeTransition>(MapPins::pulseIdOfStored(*selectedPointOfInterest))) {
            pulse->ease = ease::quadIn;
            pulse->Hide();
        }
    }
    // Without the texts' fade nothing would end the choice later, so it ends once its pulse is told.
    if (!texts)
        selectedPointOfInterest.reset();
}

} // namespace menus
