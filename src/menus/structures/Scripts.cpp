#include "menus/structures/Scripts.h"

#include "menus/script/Registry.h"
#include "menus/structures/AttunerCritterEntry.h"
#include "menus/structures/AttunerIslandEntry.h"
#include "menus/structures/Attuning.h"
#include "menus/structures/GetItNowAttune.h"
#include "menus/structures/GetItNowBreed.h"
#include "menus/structures/GetItNowSynthesize.h"
#include "menus/structures/RetrySynthesis.h"
#include "menus/structures/Synthesizing.h"
#include "menus/structures/SynthesizingFailure.h"
#include "menus/structures/SynthesizingMonsterSelectUI.h"
#include "menus/structures/ZareHelper.h"

namespace menus::structures {

void registerScripts(Registry& registry)
{
    // The synthesizer, the attuner and the get-it-now popups.
    registry.addScript<Synthesizing>("Synthesizing");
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
}

} // namespace menus::structures
