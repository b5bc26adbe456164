/*
 * Supplies the crucible's part of a fanfare whose timing is run by the base class. setupEvolve
 * reads the monster's number and runs one of two handlers on its own root, which fill in the
 * sprite, texts, genes and backdrop. The base then drives the tapping, whitening, flash and
 * reveal, and calls back here for the crack picture, the end of the reveal and the hand-over.
 * Those last two tell the forms apart by whether there is a monster record or a flag attachment,
 * so the setup has to run before them.
 */
#include "menus/collection/fanfare/MonsterEvolveFanfare.h"

#include "menus/host/Audio.h"
#include "menus/host/Components.h"
#include "menus/host/Log.h"
#include "menus/toolkit/Backdrop.h"

#include <array>
#include <string>

namespace menus {

namespace {

constexpr std::string_view amberCrackSheet = "amber_crack_sheet.xml";
// Indexed by the tap count minus one, so the number in a name is one above the tap that shows it.
// The seventh and last tap has no picture of its own.
constexpr std::array<std::string_view, 6> amberCracks{"amber_crack_02.png", "amber_crack_03.png", "amber_crack_04.png",
                                                      "amber_crack_05.png", "amber_crack_06.png", "amber_crack_07.png"};

// The tallest that they stand, in menu units.
constexpr double boxMonsterHeight = 150;
constexpr double crucibleHeight = 100;

// Where the crucible slides to, further than a monster, in points.
constexpr double crucibleSlideEnd = 110;

} // namespace

// As revealFadesIn is false, the monster stands at full alpha from the flash on instead of fading
// in with the texts.
MonsterEvolveFanfare::MonsterEvolveFanfare(Element self)
    : MonsterFanfare(self, {.tapped = "AmberImage", .taps = NUM_TAPS, .hintDelay = 4, .revealFadesIn = false})
{}

void MonsterEvolveFanfare::describe(HandlerTable& handlers)
{
    handlers.add("setupEvolve", &MonsterEvolveFanfare::setupEvolve);
    handlers.add("SetupMonster", &MonsterEvolveFanfare::setupMonster);
    handlers.add("SetupFlags", &MonsterEvolveFanfare::setupFlags);
}

void MonsterEvolveFanfare::setupEvolve()
{
    // Stored before either handler runs, because the amber's "Refresh", which both of them run,
    // looks up the record by this number.
    monsterId_ = MonsterTypeId{self().getInt("MonsterID")};
    self().run(monsterId_ != MonsterTypeId::None ? "SetupMonster" : "SetupFlags");
}

void MonsterEvolveFanfare::setupMonster()
{
    const MonsterType* type = record();
    // Returning here does not close the popup: the amber can still be tapped open, endReveal then
    // leaves out the badge and the voice, and handOver ends the fanfare without the book.
    if (!type) {
        host().log.error("evolve fanfare: no monster record for " + std::to_string(raw(monsterId_)));
        return;
    }
    costume_ = CostumeId{self().getInt("CostumeID")};
    tapped()["Sprite"].run("Refresh");

    // The order matters: the animation file is set first, then the animation within it, and
    // finishMonster last, which puts on the costume and hides the sprite until the flash.
    const Element sprite = loadMonsterAnimation(*type);
    // A titansoul stands as any other monster here.
    if (type->boxMonster) {
        sprite.setString("animation", "Idle");
        fitToHeight(sprite, type->height, boxMonsterHeight);
    } else {
        sprite.setString("animation", "Store");
    }
    finishMonster(*type);
    showGenes(false);

    if (type->celestial && (type->adult || type->elder))
        self()["PostNotificationTop"]["Text"].setText("NOTIFICATION_ASCENDED_MONSTER");

    chooseBackdrop(*type, BackdropRows::Evolve);
}

void MonsterEvolveFanfare::setupFlags()
{
    const Metrics& screen = metrics();
    tapped()["Sprite"].run("Refresh");
    // Takes the place of the monster's slide end of 80 in onPostInit. With a hudScale of 2 the
    // crucible ends at 220, where a monster would end at 160.
    monster().setFloat("offsetTransitionEndX", crucibleSlideEnd * screen.hudScale);

    const CrucibleFlagArt art = host().fanfares.crucibleFlagArt();
    const Element sprite = monster()["Sprite"];
    sprite.setString("animationName", "xml_bin/" + art.animationFile);
    sprite.setString("animation", art.unlockedAnimation);
    fitToHeight(sprite, art.height, crucibleHeight);
    // A value other than None is what later sends endReveal down the flags' path. The sprite is
    // hidden only after the flags are attached, and doMonsterReveal shows it again.
    flags_ = host().fanfares.attachCrucibleFlags(sprite.id(), self().getInt("FlagInd"));
    sprite.setVisible(false);

    self()["PostNotificationTop"]["Text"].setText("FLAG_FANFARE_TITLE");
    setName("FLAG_NAME", COLOR_TABLE[0].hex);
    // The key itself, which the text element translates; the monster's class is a text already composed.
    const Element description = self()["PostNotificationClass"]["Text"];
    description.setVisible(true);
    description.set({{"multiline", 1}, {"size", 0.25 * screen.hudScale}, {"autoScale", 1}, {"noTranslate", 0}});
    description.setText("FLAG_FANFARE_DESC");
    description.setVisible(false);
    self()["PostNotificationElements"]["Text"].setText("EVOLVE_FANFARE_FLAGS_UNLOCKED");
    showGenes(true);

    CelebrationBackdrop(self()).setLook(Celebration::Common);

    // No tap will come to start the whitening, so it is started here, after the texts and the
    // backdrop are ready. The glow is not in the tap group and still appears.
    skipTapping();
    startCracking();
}

void MonsterEvolveFanfare::showGenes(bool asFlags) const
{
    const Element genes = self()["PostNotificationElements"]["Genes"];
    genes.setString("GeneString", self().getString("GeneString"));
    genes.setInt("useFlags", asFlags ? 1 : 0);
    genes.run("populate");
}

// The amber's "Refresh": an epic monster's amber is of its own colour.
void MonsterEvolveFanfare::refreshTapped()
{
    const MonsterType* type = record();
    if (type && type->rarity == Rarity::Epic)
        host().components.remapImage(tapped()["Sprite"].id(), "amber_rare.png", "gfx/amber_epic");
}

std::optional<MonsterFanfare::CrackFrame> MonsterEvolveFanfare::crackFrame(int taps) const
{
    // Tap 1 gives "amber_crack_02.png" and tap 6 gives "amber_crack_07.png". Tap 7 is past the
    // array and gives nothing, so the amber keeps its last crack while the whitening starts.
    if (taps < 1 || taps > static_cast<int>(amberCracks.size()))
        return std::nullopt;
    return CrackFrame{amberCrackSheet, amberCracks[static_cast<std::size_t>(taps - 1)]};
}

void MonsterEvolveFanfare::endReveal()
{
    const bool hasRecord = record() != nullptr;
    const bool hasFlags = flags_ != FlagAttachmentId::None;
    if (hasRecord)
        showBadge();
    if (!hasFlags) {
        if (hasRecord)
            playMonsterSound();
        host().audio.playSound("audio/sfx/happy_hearts.wav");
    }
    host().fanfares.markCrucibleMonsterViewed();
    startHint();
    // Until this is set, finishSequence ignores touches, so the player can't leave before the
    // reveal has ended.
    postReveal_ = true;
    if (hasFlags) {
        host().audio.playSound("audio/sfx/flag_unfurl.wav");
        host().fanfares.playCrucibleFlagOpening(flags_, self().getInt("FlagInd"));
    }
}

// Without a monster, whether the flags' form or a record that the host lacks, there is nothing for the book.
void MonsterEvolveFanfare::handOver()
{
    if (record())
        openBook(Arrival::Evolved);
    else
        host().fanfares.finishFlagFanfare();
}

} // namespace menus
