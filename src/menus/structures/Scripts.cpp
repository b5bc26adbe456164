/*
 * Binds each script class of the breeding and upgrade structures to the name it is registered
 * under. It only fills the registry it is given and keeps nothing itself. A new script needs its
 * header among the includes and a line here. Scripts.h merely declares Registry, so its definition
 * has to come from Registry.h.
 */
#include "menus/structures/Scripts.h"

#include "menus/script/Registry.h"
#include "menus/structures/AttunerCritterEntry.h"
#include "menus/structures/AttunerIslandEntry.h"
#include "menus/structures/Attuning.h"
#include "menus/structures/BoxInventory.h"
#include "menus/structures/BreedingMenu.h"
#include "menus/structures/CrucibleMenu.h"
#include "menus/structures/GetItNowAttune.h"
#include "menus/structures/GetItNowBreed.h"
#include "menus/structures/GetItNowSynthesize.h"
#include "menus/structures/Nucleus.h"
#include "menus/structures/RetrySynthesis.h"
#include "menus/structures/SoulLink.h"
#include "menus/structures/Synthesizing.h"
#include "menus/structures/SynthesizingFailure.h"
#include "menus/structures/SynthesizingMonsterSelectUI.h"
#include "menus/structures/ZareHelper.h"

namespace menus::structures {

void registerScripts(Registry& registry)
{
    // The synthesizer, the attuner and the get-it-now popups.
    registry.addScript<Synthesizing>("Synthesizing");
    // RisingPicker, the shared shell beneath pickers, is not in this list: only finished scripts
    // are registered, not their base class.
    registry.addScript<SynthesizingMonsterSelectUI>("SynthesizingMonsterSelectUI");
    registry.addScript<SynthesizingFailure>("SynthesizingFailure");
    registry.addScript<RetrySynthesis>("RetrySynthesis");
    registry.addScript<ZareHelper>("ZareHelper");
    registry.addScript<Attuning>("Attuning");
    registry.addScript<AttunerCritterEntry>("AttunerCritterEntry");
    registry.addScript<AttunerIslandEntry>("AttunerIslandEntry");
    registry.addScript<GetItNowAttune>("GetItNowAttune");
    registry.addScript<GetItNowBreed>("GetItNowBreed");
    registry.addScript<GetItNowSynthesize>("GetItNowSynthesize");

    // The breeding menu and its two parent lists.
    registry.addScript<BreedingMenu>("BreedingMenu");
    registry.addScript<LeftMonsterList>("LeftMonsterList");
    registry.addScript<RightMonsterList>("RightMonsterList");

    // The crucible. Its list's name carries the menu's, since the breeding menu's list has the plain one.
    registry.addScript<CrucibleMenu>("CrucibleMenu");
    // In this group the name and the class can differ, so search for the string when tracing a
    // name from layout data: "CrucibleMenu.LeftMonsterList" leads to CrucibleMonsterList, and
    // "LeftMonsterListSwiper" to CrucibleMonsterListSwiper.
    registry.addScript<CrucibleMonsterList>("CrucibleMenu.LeftMonsterList");
    registry.addScript<CrucibleMonsterListSwiper>("LeftMonsterListSwiper");
    registry.addScript<Thermometer>("Thermometer");
    registry.addScript<IncrHeat>("IncrHeat");
    registry.addScript<DecrHeat>("DecrHeat");
    registry.addScript<EvolveButton>("EvolveButton");
    registry.addScript<CEvolveButtonTouch>("CEvolveButtonTouch");
    registry.addScript<CrucibleFlagInd>("CrucibleFlagInd");

    // The nucleus, its set meters and its reward.
    registry.addScript<Nucleus>("Nucleus");
    // All three classes of this group come from Nucleus.h.
    registry.addScript<NucleusSetProgressMeter>("NucleusSetProgressMeter");
    registry.addScript<NucleusRewardCollect>("NucleusRewardCollect");

    // The box monsters' egg inventories.
    registry.addScript<BoxInventory>("BoxInventory");
    registry.addScript<BoxInventoryEggList>("BoxInventoryEggList");
    registry.addScript<ZapInventoryEggList>("ZapInventoryEggList");
    registry.addScript<BoxInventoryEvolutionProgress>("BoxInventoryEvolutionProgress");
    registry.addScript<BoxInventoryEvolutionProgressEntry>("BoxInventoryEvolutionProgressEntry");

    // The titansoul's soul links.
    registry.addScript<SoulLink>("SoulLink");
    // The soul link code finds its sets, its slots and the popup itself by class, through
    // needScript and script, and does not use these strings for it. Renaming one here therefore
    // concerns whatever uses the name, not those lookups.
    registry.addScript<SoulLinkRaritySet>("SoulLinkRaritySet");
    registry.addScript<SoulLinkSlot>("SoulLinkSlot");
    registry.addScript<SoulLinkSelect>("SoulLinkSelect");
    registry.addScript<SoulLinkSelectEntry>("SoulLinkSelectEntry");
}

} // namespace menus::structures
