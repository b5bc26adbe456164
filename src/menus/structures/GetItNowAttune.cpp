/*
 * Fills the popup about an attunement: onInit resets both genes and plays the sound, and update
 * redraws the pictures from the genes stored by then, so they must be written before it runs.
 */
#include "menus/structures/GetItNowAttune.h"

#include "menus/host/Audio.h"
#include "menus/host/Islands.h"
#include "menus/host/Monsters.h"
#include "menus/host/Structures.h"

namespace menus {

void GetItNowAttune::onInit()
{
    self().setString("CritterGene", "");
    self().setString("IslandGene", "");
    host().audio.playSound("audio/sfx/structure_attunement_activate.wav");
}

void GetItNowAttune::update() const
{
    const std::string critterGene = self().getString("CritterGene");
    const std::string islandGene = self().getString("IslandGene");
    const Element parent = self()["Parent"];
    parent["Critter"]["Sprite"].setString("spriteName", host().structures.critterImage(critterGene));

    const AttunerGene* gene = host().structures.attunerGene(islandGene);
    // An unknown gene looks up island 0; if no island is found, the icon gets an empty sprite
    // name.
    const Island* island = host().islands.find(gene ? gene->islandId : 0);
    const Element icon = parent["Island"]["Sprite"];
    icon.setString("sheetName", "xml_resources/" + (island ? island->iconSheet : std::string()));
    icon.setString("spriteName", island ? island->iconSprite : "");
    // The first character alone picks the gene's name, and an empty gene skips the lookup.
    parent["Island"]["Gene"].setString("spriteName", islandGene.empty() ? "" : host().monsters.geneName(islandGene[0]));

    self()["Time"].setInt("update", 1);
}

} // namespace menus
