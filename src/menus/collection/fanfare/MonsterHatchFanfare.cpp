/*
 * Drives the hatch celebration on top of the tapping, flash and reveal stages of the base class.
 * Once the host calls setupMonster, the species record and the current island decide the egg's
 * look, the monster's animation, the header and the backdrop, and whether the stages start without
 * a tap. The base then comes back through the overridden hooks for the crack frames, the end of
 * the reveal and the hand-over. Hand-over, Skip and queuePop each unmute the world monster, so its
 * id has to be stored early.
 */
#include "menus/collection/fanfare/MonsterHatchFanfare.h"

#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Fanfares.h"
#include "menus/host/Log.h"
#include "menus/toolkit/BasicPanel.h"

#include <array>
#include <string>

namespace menus {

namespace {

// The monster that a fanfare shows until the host names its own.
constexpr MonsterTypeId placeholderMonster{5};

constexpr std::string_view eggCrackSheet = "egg_crack_sheet.xml";
constexpr std::string_view orbCrackSheet = "orb_crack_sheet.xml";
constexpr std::array<std::string_view, 6> eggCracks{"egg_crack_02.png", "egg_crack_03.png", "egg_crack_04.png",
                                                    "egg_crack_05.png", "egg_crack_06.png", "egg_crack_07.png"};
constexpr std::array<std::string_view, 6> orbCracks{"orb_crack_02", "orb_crack_03", "orb_crack_04",
                                                    "orb_crack_05", "orb_crack_06", "orb_crack_07"};

// The epic box monsters' dances on the gold island, by entity id from the first; others dance the default.
constexpr int firstDancer = 1525;
constexpr std::array<std::string_view, 5> dances{"01-F_EPIC_Dance_Plant_01", "01-F_EPIC_Dance_Cold_01",
                                                 "01-F_EPIC_Dance_Air_01", "01-F_EPIC_Dance_Water_01",
                                                 "01-F_EPIC_Dance_Earth_01"};
constexpr std::string_view defaultDance = "01-F_EPIC_Dance_Default_01";

// The tallest that a box monster or a titansoul stands, in menu units.
constexpr double boxMonsterHeight = 100;

} // namespace

MonsterHatchFanfare::MonsterHatchFanfare(Element self)
    : MonsterFanfare(self, {.tapped = "EggImage", .taps = NUM_CRACK_TAPS, .hintDelay = 2, .revealFadesIn = true})
{
    monsterId_ = placeholderMonster;
}

void MonsterHatchFanfare::describe(HandlerTable& handlers)
{
    handlers.add("setupMonster", &MonsterHatchFanfare::setupMonster);
}

void MonsterHatchFanfare::onInit()
{
    MonsterFanfare::onInit();
    tapStage_.add(self()["SkipButton"]);
    handle(self()["SkipButton"]["Touch"], "onTouchUp", [this] { skip(); });
}

void MonsterHatchFanfare::setupMonster(std::int64_t worldMonster)
{
    // Stored before the record is looked up, so that a fanfare that stops at the missing record
    // below still unmutes its monster on the way out.
    worldMonster_ = UserMonsterId{worldMonster};
    monsterId_ = MonsterTypeId{self().getInt("MonsterID")};
    const MonsterType* type = record();
    costume_ = CostumeId{self().getInt("CostumeID")};
    if (!type) {
        host().log.error("hatch fanfare: no monster record for " + std::to_string(raw(monsterId_)));
        return;
    }
    const bool gold = onIsland(IslandKind::Gold);
    const bool epic = type->rarity == Rarity::Epic;

    const Element eggSprite = tapped()["Sprite"];
    const Element instruction = self()["PreNotification"]["Text"];
    if (type->dipster) {
        eggSprite.setString("animationName", "xml_bin/dipster_door.bin");
        tapped()["TapParticles"].setString("animationName", "xml_bin/dipster_door.bin");
        instruction.setText("DIPSTER_FANFARE_TAP");
    }
    // Leads to refreshTapped, which reads monsterId_ and remaps an image of the animation, so the
    // species and a dipster's door file have to be in place by now.
    eggSprite.run("Refresh");

    const Element sprite = loadMonsterAnimation(*type);
    if (type->boxMonster || type->titansoul) {
        if (epic && gold) {
            BasicPanel& panel = self()["MainPanel"].as<BasicPanel>();
            // Cuts the panel's slide short and stands it at its end position at once.
            panel.OffsetTransition.Cancel();
            panel.OffsetTransition.SetOffset(panel.endX, panel.endY);
            const int id = static_cast<int>(raw(type->entity));
            // Entity 1527 gives index 2, the air dance. Entity 1530 lies just past the five dances
            // and gets the default, so the index never leaves the array.
            const bool known = id >= firstDancer && id < firstDancer + static_cast<int>(dances.size());
            sprite.setString("animation", known ? dances[static_cast<std::size_t>(id - firstDancer)] : defaultDance);
        } else {
            sprite.setString("animation", "Idle");
        }
        fitToHeight(sprite, type->height, boxMonsterHeight);
    } else {
        sprite.setString("animation", "Store");
    }
    finishMonster(*type);

    const Element genes = self()["PostNotificationElements"]["Genes"];
    genes.setInt("MonsterId", raw(monsterId_));
    genes.run("populate");

    // A later rule wins over an earlier one.
    std::string_view header;
    // For example, an adult celestial on the magical nexus first gets the ascended header, then
    // the transpose one. If no rule applies, the header's text is left as it was.
    if (type->celestial && type->adult)
        header = "NOTIFICATION_ASCENDED_MONSTER";
    if (epic && type->vezodo && gold)
        header = "NOTIFICATION_POWERED_UP_MONSTER";
    if (onIsland(IslandKind::MagicalNexus)) {
        header = "TRANSPOSE_FANFARE_RESULTS_HEADER";
        instruction.setText("TRANSPOSE_FANFARE_TAP");
    }
    if (type->titansoul)
        header = "HATCH_FANFARE_RESULTS_HEADER_TITANSOUL";
    if (!header.empty())
        self()["PostNotificationTop"]["Text"].setText(header);

    chooseBackdrop(*type, BackdropRows::Hatch);

    if (startsByItself(*type)) {
        skipTapping();
        // These monsters go straight to the flash, without the cracking stage.
        if (epic && type->vezodo && gold)
            startFlash();
        else
            startCracking();
    }
}

// A titansoul starts by itself anywhere, and so does every monster on the underling, celestial and
// gold islands. A box monster does too, except on the amber island, where it waits for taps.
bool MonsterHatchFanfare::startsByItself(const MonsterType& type) const
{
    return type.titansoul || (type.boxMonster && !onIsland(IslandKind::Amber)) || onIsland(IslandKind::Underling) ||
           onIsland(IslandKind::Celestial) || onIsland(IslandKind::Gold);
}

// The egg's "Refresh": the egg wears the monster's spore.
void MonsterHatchFanfare::refreshTapped()
{
    const MonsterType* type = record();
    if (!type)
        return;
    // The door animation names its replaceable image differently from the egg, so the name to
    // remap depends on the species.
    host().components.remapImage(tapped()["Sprite"].id(), type->dipster ? "egg_dipster_do.png" : "spore_A.png",
                                 "gfx/" + type->sporeImage);
}

std::optional<MonsterFanfare::CrackFrame> MonsterHatchFanfare::crackFrame(int taps) const
{
    const MonsterType* type = record();
    // Taps 1 to 6 map to frames 0 to 5. The seventh opens the egg and has no frame, and a
    // dipster's door shows no cracks at all.
    if (taps < 1 || taps > static_cast<int>(eggCracks.size()) || (type && type->dipster))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(taps - 1);
    if (onIsland(IslandKind::MagicalNexus))
        return CrackFrame{orbCrackSheet, orbCracks[index]};
    return CrackFrame{eggCrackSheet, eggCracks[index]};
}

void MonsterHatchFanfare::endReveal()
{
    showBadge();
    playMonsterSound();
    host().audio.playSound("audio/sfx/happy_hearts.wav");
    // Marked at the end of the reveal, not at the hand-over. Skip, which can come earlier, marks
    // the egg itself.
    host().fanfares.markEggViewed();
    startHint();
    postReveal_ = true;
}

void MonsterHatchFanfare::handOver()
{
    openBook(Arrival::Hatched);
    unmute();
}

void MonsterHatchFanfare::unmute()
{
    if (worldMonster_ != UserMonsterId::None)
        host().monsters.unmute(worldMonster_);
}

void MonsterHatchFanfare::skip()
{
    self()["SkipButton"].run("disable");
    host().fanfares.markEggViewed();
    unmute();
    // Comes last, because the steps before it still use the popup's elements and fields.
    self().remove();
}

void MonsterHatchFanfare::queuePop()
{
    // Must precede the base call, which removes the popup.
    unmute();
    MonsterFanfare::queuePop();
}

} // namespace menus
