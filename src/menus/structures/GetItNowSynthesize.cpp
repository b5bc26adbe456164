/*
 * Seeds "Genes" and plays the opening sound at init, while update redraws the gene set and the
 * time from the popup's current variables.
 */
#include "menus/structures/GetItNowSynthesize.h"

#include "menus/host/Audio.h"

namespace menus {

namespace {

// Shown until the host's genes arrive.
constexpr std::string_view placeholderGenes = "ABC";

} // namespace

void GetItNowSynthesize::onInit()
{
    self().setString("Genes", placeholderGenes);
    host().audio.playSound("audio/sfx/structure_synthesizer_activate.wav");
}

void GetItNowSynthesize::update() const
{
    self()["Parent"].run("populate");
    self()["Time"].setInt("update", 1);
}

} // namespace menus
