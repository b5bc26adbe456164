#pragma once

#include "menus/host/Geometry.h"
#include "menus/host/Monsters.h"
#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"
#include "menus/toolkit/MenuElementPositionOffsetTransition.h"
#include "menus/toolkit/Pulser.h"
#include "menus/toolkit/Tweener.h"
#include "menus/toolkit/ViewGroup.h"

#include <optional>

namespace menus {

struct Entity;

// The colour of a monster's name for each class of species: a hex code for the name's text, and as fractions.
struct RarityColor {
    std::string_view rarityClass;
    std::string_view hex;
    Color color;
};

inline constexpr RarityColor COLOR_TABLE[] = {
    {"COMMON", "#FFFFFF", {1, 1, 1}},
    {"RARE", "#87E3C1", {0.53, 0.89, 0.757}},
    {"EPIC", "#FBC75F", {0.984, 0.78, 0.373}},
    {"SEASONAL", "#DB877D", {0.86, 0.53, 0.49}},
};

// Seasonal before epic before rare; common otherwise.
const RarityColor& nameColor(const MonsterType&);

// What tells one fanfare's stage from another's.
struct FanfareStage {
    Name tapped;               // the element that the player taps open: "EggImage", "AmberImage"
    int taps = 7;              // that open it
    double hintDelay = 2;      // from the reveal's end to the continue hint, in seconds
    bool revealFadesIn = true; // or the monster and its texts stand at full opacity from the flash's end
};

// The part that the fanfares share: the player taps a thing open until it whitens and glows, a white flash reveals
// the monster on a celebration backdrop with its name, class and genes, and a tap after the reveal hands the monster
// over, through a second flash. Each fanfare says what its thing looks like as it cracks, what the reveal's end
// brings and where the monster goes.
//
// Layout contract of both fanfares. Parts: on the root the sprite "flash"; "MainPanel", a BasicPanel whose "Show" it
// runs; "Fade" with its "Touch" (a tap continues); "EggImage" with "Sprite" (the egg's or amber's animation), "Touch",
// "Glow" and "TapParticles"; "MonsterAnim" with "Sprite" and "Particles"; "SkipButton" with "Touch" (the template
// handler "disable"); "Arrow" with "Sprite"; "PreNotification", "PostNotificationTop",
// "PostNotificationMonsterName", "PostNotificationClass" and "ContinueLabel", each with a "Text";
// "PostNotificationElements" with "Text" and the gene row "Genes"; "NewLabel" with "Sprite", "Text" and "Touch"; the
// backdrop "BGGradient" and "BGPattern" and the borders "BorderTop" and "BorderBottom", each with a "Sprite".
// Variables from layout data: the offsets of "MonsterAnim", the start of its slide.
// Handlers that it installs: "Refresh" and "Tap" on the egg's sprite, "play" on "TapParticles", "onTouchUp" on the
// touches of "EggImage", "Fade", "NewLabel" and "SkipButton", and "onPostInit" on "BGPattern"'s sprite.
// Template handlers that it runs: "setVisible", "setInvisible" and "updateAlpha" on the members of its view groups;
// "populate" on the gene row "Genes" (MonsterHatchFanfare.h and MonsterEvolveFanfare.h say what they write on it
// first), which it then centres beside the row's "Text".
// Templates it creates: the gene row's "template_gene" icons.
// Of the host: the monster records, island tests, the optional fanfare background (`FanfareBackgrounds`), image remaps
// and costumes on animations (`Components`, `Costumes`), the monster's voice, the programs ShaderColorize and
// ShaderScrollingPattern, random numbers; plays "audio/sfx/monster_level_up.wav" and "audio/sfx/happy_hearts.wav". At
// the hand-over it sets the book island, switches to "BLANK", pushes "book_o_monsters" or "book_o_monsters_paged" and
// writes the book's spotlight variables on it (BookOfMonsters.h), and turns off the "Touch" and "Swiper" of the
// book's "MonsterList".
class MonsterFanfare : public ElementScript {
public:
    MonsterFanfare(Element self, FanfareStage);

    void onInit() override;
    void onPostInit() override;
    void onTick(double seconds) override;
    // Removes the popup at once, at any stage.
    void queuePop() override;

protected:
    struct CrackFrame {
        std::string_view sheet;
        std::string_view frame;
    };

    // The tapped thing's "Refresh", which makes it look as the monster's.
    virtual void refreshTapped() = 0;
    // What the thing shows after that many taps, if anything.
    virtual std::optional<CrackFrame> crackFrame(int taps) const = 0;
    // When the monster has fully appeared.
    virtual void endReveal() = 0;
    // At the full flash after the continuing tap.
    virtual void handOver() = 0;

    Element tapped() const { return self()[stage_.tapped]; }
    Element monster() const { return self()["MonsterAnim"]; }
    const MonsterType* record() const { return host().monsters.type(monsterId_); }
    const Entity* entityOf(const MonsterType&) const;
    bool onIsland(IslandKind) const;

    // Set-up. The monster's sprite takes its animation file first; once the fanfare has chosen its animation, the
    // costume goes on, the sprite hides until the reveal, and the name and the class are written.
    Element loadMonsterAnimation(const MonsterType&) const;
    void finishMonster(const MonsterType&) const;
    void setName(std::string_view name, std::string_view hex) const;
    // Scales the sprite to at most that height in menu units, and stands it on its feet.
    void fitToHeight(Element sprite, double height, double units) const;
    // The first row that the species matches. The hatch fanfare gives a seasonal species the host's background only
    // when it names one, and has a row for the titansouls; the evolve fanfare takes the background whenever the host
    // offers them, and has no titansouls' row.
    enum class BackdropRows { Hatch, Evolve };
    void chooseBackdrop(const MonsterType&, BackdropRows) const;

    // The stages.
    void skipTapping();
    void startCracking();
    void startFlash();
    void showBadge();
    void startHint();
    void playMonsterSound();
    // Into the book of monsters' spotlight, after a hatch or an evolution.
    enum class Arrival { Hatched, Evolved };
    void openBook(Arrival);

    MonsterTypeId monsterId_ = MonsterTypeId::None;
    CostumeId costume_ = CostumeId::None;
    bool postReveal_ = false; // from then on a tap continues
    ViewGroup tapStage_, results_, badge_, backdrop_;

private:
    void onTouched();
    void onTap();
    void setWhitening(double factor) const;
    void doMonsterReveal();
    void beginReveal();
    void finishSequence();
    void centerElements();

    FanfareStage stage_;
    int taps_ = 0;
    bool handingOver_ = false;
    double tapAnimationLeft_ = 0;
    double soundTimer_ = 0;

    FadeTransition whitening_, flash_, reveal_, hint_;
    Tweener glow_;
    Pulser pulse_;
    MenuElementPositionOffsetTransition::TickOptions slideTick_;
};

} // namespace menus
