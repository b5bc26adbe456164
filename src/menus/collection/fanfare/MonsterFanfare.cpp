/*
 * Runs the sequence that the fanfares share, as a chain of fades in which the end of one starts
 * the next. The last tap starts the whitening, its end raises a flash, the full flash swaps the
 * stage for the monster, and the fallen flash starts the reveal, which ends in the derived class's
 * endReveal. A later touch raises the same flash again, this time to hand over and remove the
 * popup. postReveal_ and handingOver_ tell the two passes apart. The callbacks are set up in
 * onInit, and onTick moves everything.
 */
#include "menus/collection/fanfare/MonsterFanfare.h"

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Book.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Fanfares.h"
#include "menus/host/Random.h"
#include "menus/host/Text.h"
#include "menus/script/Runtime.h"
#include "menus/toolkit/Backdrop.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/Timing.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <string>

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;

constexpr double flashSeconds = 0.33;
constexpr double tapAnimationSeconds = 0.5;
constexpr double voiceGapSeconds = 1;
constexpr int firstVariant = 0;      // of the species' select sounds
constexpr double gapBeforeGenes = 8; // menu units

// A class that is missing from the table gets the colour of the first row.
const RarityColor& colorOf(std::string_view rarityClass)
{
    for (const RarityColor& color : COLOR_TABLE) {
        if (color.rarityClass == rarityClass)
            return color;
    }
    return COLOR_TABLE[0];
}

} // namespace

// The season is asked first, so a seasonal monster that is also epic gets the seasonal colour.
const RarityColor& nameColor(const MonsterType& type)
{
    if (type.seasonal)
        return colorOf("SEASONAL");
    if (type.rarity == Rarity::Epic)
        return colorOf("EPIC");
    if (type.rarity == Rarity::Rare)
        return colorOf("RARE");
    return colorOf("COMMON");
}

// Sets only the timing; what each transition does is attached in onInit, once the elements can be
// reached. The stage supplies what differs between fanfares: the element to tap, the number of
// taps, the hint's delay and whether the monster fades in.
MonsterFanfare::MonsterFanfare(Element self, FanfareStage stage) : ElementScript(self), stage_(stage)
{
    whitening_ = {.duration = 1, .maxFade = 1};
    flash_ = {.duration = flashSeconds, .maxFade = 1};
    reveal_ = {.duration = 2, .maxFade = 1};
    hint_ = {.duration = 1, .maxFade = 1, .delayOnShow = stage.hintDelay};
    pulse_.duration = 1;
}

const Entity* MonsterFanfare::entityOf(const MonsterType& type) const
{
    return host().entities.find(type.entity);
}

bool MonsterFanfare::onIsland(IslandKind kind) const
{
    return host().islands.current().kind == kind;
}

// One program serves both the tapped thing and the monster, so a factor set here shows on
// whichever of them is visible.
void MonsterFanfare::setWhitening(double factor) const
{
    findShader(host(), Shader::Colorize).setFloat("u_Factor", factor);
}

void MonsterFanfare::onInit()
{
    const Metrics& screen = metrics();
    const Program colorize = loadShader(self(), Shader::Colorize);
    colorize.setVector3("u_TargetColor", 1, 1, 1);
    colorize.setFloat("u_Factor", 0);

    const Element thing = tapped();
    const Element thingSprite = thing["Sprite"];
    const Element monsterSprite = monster()["Sprite"];
    thingSprite.attachProgram(colorize);
    monsterSprite.attachProgram(colorize);

    // These groups decide what appears and disappears together. This one is what the player sees
    // while tapping and goes at the first full flash. The glow is left out because it has its own
    // timing.
    for (const Element member : {thingSprite, thing["Touch"], thing["TapParticles"], self()["Arrow"]["Sprite"],
                                 self()["PreNotification"]["Text"], self()["MainPanel"]})
        tapStage_.add(member);
    // The monster's particles belong here, but its sprite does not: the sprite appears at the full
    // flash, and the results only once the flash has fallen.
    for (const Element member :
         {self()["PostNotificationTop"]["Text"], self()["PostNotificationMonsterName"]["Text"],
          self()["PostNotificationClass"]["Text"], self()["PostNotificationElements"], monster()["Particles"]})
        results_.add(member);
    for (const Name component : {Name("Sprite"), Name("Text"), Name("Touch")})
        badge_.add(self()["NewLabel"][component]);
    for (const Name name : {Name("BGGradient"), Name("BGPattern"), Name("BorderTop"), Name("BorderBottom")})
        backdrop_.add(self()[name]["Sprite"]);

    // The thing's alpha and its whiteness follow the same value: at 0.5 it is half opaque and half
    // white.
    whitening_.onUpdate = [this, thing](double v, FadeTransition&) {
        thing.setAlpha(v);
        setWhitening(v);
    };
    whitening_.onDoneShow = [this](FadeTransition&) { startFlash(); };

    const Element glow = thing["Glow"];
    glow.setVisible(false);
    // The glow starts 0.8 seconds into the one-second whitening and is full at 1.13 seconds,
    // shortly before the flash reaches its peak at about 1.33 and hides it.
    glow_ = {.initialValue = 0, .targetValue = 20 * screen.menuScaleX, .duration = 0.33, .delay = 0.8};
    glow_.onPostDelay = [glow] { glow.setVisible(true); };
    glow_.onUpdate = [glow](double v) {
        glow.setScale(v, v);
        glow.setAlpha(v / 20);
    };

    const Element flash = self()["flash"];
    flash_.onUpdate = [flash](double v, FadeTransition&) { flash.setAlpha(v); };
    flash_.onDoneShow = [this](FadeTransition&) { doMonsterReveal(); };
    // The flash falls twice. The first time it leads on to the reveal; the second time the next
    // menu is already in place, and the popup goes.
    flash_.onDoneHide = [this](FadeTransition&) {
        if (handingOver_)
            self().remove();
        else
            beginReveal();
    };

    monster().setAlpha(1);
    const Element monsterElement = monster();
    const bool fadesIn = stage_.revealFadesIn;
    // The whiteness runs against the fade: at 0.25 the texts are a quarter visible and the monster
    // is still three quarters white.
    reveal_.onUpdate = [this, monsterElement, fadesIn](double v, FadeTransition&) {
        if (fadesIn)
            monsterElement.setAlpha(v);
        setWhitening(1 - v);
        results_.setAlpha(v);
    };
    reveal_.onDoneShow = [this](FadeTransition&) { endReveal(); };
    // Without the fade-in the reveal runs from full to full, and only times its end.
    if (!fadesIn)
        reveal_.SetAlpha(1);

    const Element badgeText = self()["NewLabel"]["Text"];
    pulse_.onUpdate = [badgeText](double scale) { badgeText.setScale(scale, scale); };

    const Element hint = self()["ContinueLabel"]["Text"];
    hint_.onUpdate = [hint](double v, FadeTransition&) { hint.setAlpha(v); };

    // A touch is first counted in onTouched, which then runs the sprite's "Tap" for the picture
    // and the sound.
    handle(thing["Touch"], "onTouchUp", [this] { onTouched(); });
    handle(thingSprite, "Tap", [this] { onTap(); });
    handle(thingSprite, "Refresh", [this] { refreshTapped(); });
    const Element particles = thing["TapParticles"];
    handle(particles, "play", [this, particles] {
        // Picks one of four tap effects at random, then resets the animation, as the same one may
        // come up twice in a row.
        particles.setString("animation", "tap effcts 0" + std::to_string(host().random.between(1, 4)));
        host().components.resetAnimation(particles.id());
    });
    handle(self()["Fade"]["Touch"], "onTouchUp", [this] { finishSequence(); });
    // A touch on the badge while it is still pulsing is dropped, so neither the sound nor the
    // pulse starts over.
    handle(self()["NewLabel"]["Touch"], "onTouchUp", [this] {
        if (pulse_.isActive())
            return;
        host().audio.playSound("audio/sfx/happy_hearts.wav");
        pulse_.activate();
    });

    CelebrationBackdrop(self()).init();
    backdrop_.hide();
}

void MonsterFanfare::onPostInit()
{
    const Metrics& screen = metrics();
    // Everything that belongs to the reveal is hidden here, and the slides are only given their
    // ends. They are started later by doMonsterReveal and beginReveal.
    monster()["Sprite"].setVisible(false);
    const Point from = monster().offset();
    // The monster starts from its place in the layout and moves only sideways. Its four seconds
    // outlast the two of the reveal, so it is still moving when endReveal runs.
    slide::OnInit(monster(),
                  {.duration = 4, .startX = from.x, .startY = from.y, .endX = 80 * screen.hudScale, .endY = from.y});
    // The borders wait 128 units beyond their places, one above and one below, and slide in to an
    // offset of 0.
    const double border = 128 * screen.hudScale;
    slide::OnInit(self()["BorderTop"], {.duration = 2, .startX = 0, .startY = -border, .endX = 0, .endY = 0});
    slide::OnInit(self()["BorderBottom"], {.duration = 2, .startX = 0, .startY = border, .endX = 0, .endY = 0});
    results_.hide();
    badge_.hide();
    self()["MainPanel"].run("Show");
}

// Returns the sprite so that the caller can choose the animation and the size, which differ
// between fanfares. Without an entity the file is left as it was.
Element MonsterFanfare::loadMonsterAnimation(const MonsterType& type) const
{
    const Element sprite = monster()["Sprite"];
    if (const Entity* entity = entityOf(type))
        sprite.setString("animationName", "xml_bin/" + entity->animationFile);
    return sprite;
}

void MonsterFanfare::finishMonster(const MonsterType& type) const
{
    const Element sprite = monster()["Sprite"];
    // A costume number of 0 or below means none. The costume goes on after the caller has set the
    // animation file.
    if (raw(costume_) > 0)
        host().costumes.apply(costume_, sprite.id());
    sprite.setVisible(false);

    const Entity* entity = entityOf(type);
    setName(entity ? entity->nameKey : "", nameColor(type).hex);
    const Text& text = host().text;
    const Element classText = self()["PostNotificationClass"]["Text"];
    // The text is put together from translated pieces, so the element must not take it for a key
    // and translate it again.
    classText.setInt("noTranslate", 1);
    classText.setText(
        replacePlaceholders(text.translate("HATCH_FANFARE_CLASS"), {{"${CLASS}", text.translate(type.classKey)}}));
}

// The name is a text key and is translated here before it goes into the template, while the colour
// goes in as it is. The label ends up hidden and comes back with the other results.
void MonsterFanfare::setName(std::string_view name, std::string_view hex) const
{
    const Text& text = host().text;
    const Element label = self()["PostNotificationMonsterName"]["Text"];
    label.setVisible(true);
    label.set({{"size", 0.6 * metrics().hudScale}, {"autoScale", 1}});
    label.setText(replacePlaceholders(text.translate("HATCH_FANFARE_MONSTER_NAME"),
                                      {{"${MONSTER}", text.translate(name)}, {"${COLOR}", hex}}));
    label.setVisible(false);
}

void MonsterFanfare::fitToHeight(Element sprite, double height, double units) const
{
    const Metrics& screen = metrics();
    // Shrinks tall monsters to the given height but never scales above hudScale. With both scales
    // at 1 and 150 units, a height of 300 gives 0.5, while a height of 100 would give 1.5 and is
    // held at 1. A height of 0 or less counts as 1, which avoids dividing by zero.
    const double scale = std::min(screen.hudScale, units * screen.menuScaleX / (height > 0 ? height : 1));
    sprite.setScale(scale, scale);
    sprite.setFloat("yOffset", 0.75 * height);
}

void MonsterFanfare::chooseBackdrop(const MonsterType& type, BackdropRows rows) const
{
    const CelebrationBackdrop backdrop(self());
    // For a hatched monster an empty background name falls through to the choice by kind below;
    // for an evolved one the seasonal look is used whatever the name. A host without seasonal
    // backgrounds also falls through.
    if (type.seasonal && host().fanfareBackgrounds) {
        const std::string background = host().fanfareBackgrounds->background(type.id);
        if (rows == BackdropRows::Evolve || !background.empty()) {
            backdrop.setSeasonalLook(background);
            return;
        }
    }
    // The first match wins, so a celestial monster gets its own look whatever its rarity. A
    // titansoul gets its look only when hatched; an evolved one is judged by the tests that
    // follow.
    if (type.titansoul && rows == BackdropRows::Hatch)
        backdrop.setLook(Celebration::Titansoul);
    else if (type.celestial)
        backdrop.setLook(Celebration::Celestial);
    else if (type.rarity == Rarity::Epic)
        backdrop.setLook(Celebration::Epic);
    else if (type.rarity == Rarity::Rare)
        backdrop.setLook(Celebration::Rare);
    else
        backdrop.setLook(Celebration::Common);
}

// Only clears the stage. The caller still has to run startCracking, since no last tap will.
void MonsterFanfare::skipTapping()
{
    tapStage_.hide();
    tapped()["Touch"].setEnabled(false);
}

void MonsterFanfare::onTouched()
{
    // Counted before "Tap" runs, so that onTap asks for the picture of this tap and the first one
    // is number 1.
    ++taps_;
    tapped()["Sprite"].run("Tap");
    if (taps_ == stage_.taps) {
        // Without this a further touch during the whitening would still count and play its tap.
        tapped()["Touch"].setEnabled(false);
        startCracking();
    }
}

void MonsterFanfare::onTap()
{
    const Element sprite = tapped()["Sprite"];
    // When there is no picture for this count the sprite keeps the one from the tap before.
    if (const std::optional<CrackFrame> crack = crackFrame(taps_))
        host().components.remapImage(sprite.id(), "crack", crack->sheet, crack->frame);
    sprite.setString("animation", "tap");
    // Each tap starts the half second again, so quick tapping holds the "tap" animation until the
    // player pauses, and onTick then returns to "idle".
    tapAnimationLeft_ = tapAnimationSeconds;
    host().audio.playSound("audio/sfx/menu_click_small.wav");
    tapped()["TapParticles"].run("play");
}

void MonsterFanfare::startCracking()
{
    whitening_.SetAlpha(0);
    whitening_.Show();
    glow_.activate();
}

void MonsterFanfare::startFlash()
{
    const Element flash = self()["flash"];
    flash.setAlpha(0);
    // onTick moves the flash only while its element is visible, so it has to be shown for the fade
    // to run at all.
    flash.setVisible(true);
    flash_.SetAlpha(0);
    flash_.Show();
    host().audio.playSound("audio/sfx/monster_level_up.wav");
}

// At the full flash: before the reveal, the backdrop and the monster take the stage's place; after it, the stage
// clears for the hand-over.
void MonsterFanfare::doMonsterReveal()
{
    if (handingOver_) {
        results_.hide();
        badge_.hide();
        backdrop_.hide();
        monster()["Sprite"].setVisible(false);
        self()["ContinueLabel"]["Text"].setVisible(false);
        // Called while the flash covers the screen, so the change to the next menu is not seen.
        // The popup itself stays until the flash has fallen.
        handOver();
        flash_.Hide();
        return;
    }
    tapped()["Glow"].setVisible(false);
    tapStage_.hide();
    backdrop_.show();
    slide::Show(self()["BorderTop"]);
    slide::Show(self()["BorderBottom"]);
    const Element sprite = monster()["Sprite"];
    // The sprite appears at once, behind the full flash, and is still white from the whitening.
    // The reveal then gives it back its colours.
    sprite.setVisible(true);
    sprite.setAlpha(1);
    MenuHelpers::DoCelebrateEffect(self(), {.playSound = false});
    flash_.Hide();
}

// Once the flash has fallen.
void MonsterFanfare::beginReveal()
{
    host().audio.playSound("audio/sfx/SFX_JackPotWin_01.wav");
    // Besides stopping the flash's ticks, this lets finishSequence accept a touch later, as it
    // refuses one while the flash is visible.
    self()["flash"].setVisible(false);
    reveal_.Show();
    slide::Show(monster());
    results_.show();
    results_.setAlpha(0);
    centerElements();
}

void MonsterFanfare::showBadge()
{
    badge_.show();
    pulse_.activate();
}

void MonsterFanfare::startHint()
{
    hint_.SetAlpha(0);
    hint_.Show();
}

void MonsterFanfare::centerElements()
{
    // Sets the label and the genes side by side around the middle of the row. With widths of 100
    // and 60 and a gap of 8, the offsets are -34 and 54: measured from their centres, the label
    // ends at 16 and the genes begin at 24.
    const Element row = self()["PostNotificationElements"];
    const Element label = row["Text"];
    const Element genes = row["Genes"];
    const double gap = gapBeforeGenes * metrics().menuScaleX;
    const double width = label.width() + genes.width();
    row.setSize({width, row.height()});
    label.setOffset({-(gap + genes.width()) / 2, label.offset().y});
    genes.setOffset({(gap + label.width()) / 2, genes.offset().y});
}

void MonsterFanfare::playMonsterSound()
{
    // At most one call a second gets through. The timer is counted down in onTick and may run
    // below zero without harm.
    if (soundTimer_ > 0)
        return;
    host().monsters.playSelectSound(monsterId_, firstVariant);
    soundTimer_ = voiceGapSeconds;
}

void MonsterFanfare::finishSequence()
{
    const Element flash = self()["flash"];
    // The second test drops further touches during the hand-over, which would otherwise start the
    // flash again.
    if (!postReveal_ || flash.isVisible())
        return;
    handingOver_ = true;
    // Made visible before the fade starts, for the same reason as in startFlash. The fade needs no
    // reset, since the first flash left it at 0.
    flash.setVisible(true);
    flash_.Show();
    host().audio.playSound("audio/sfx/menu_click.wav");
}

void MonsterFanfare::openBook(Arrival arrival)
{
    const Host& game = host();
    const Island& island = game.islands.current();
    game.book.setIsland(island.id);
    game.analytics.send("book_o_monsters", {{"island", std::to_string(raw(island.kind))}});
    game.contexts.switchTo("BLANK");
    MonsterTypeId spotlight = monsterId_;
    std::string_view popup = "book_o_monsters";
    if (game.book.usesPages()) {
        // A paged book is asked which monster it will put in the spotlight, and its answer is
        // passed on, as it need not be the number given to it.
        game.book.setSpotlight(monsterId_);
        spotlight = game.book.spotlight();
        popup = "book_o_monsters_paged";
    }
    const Element book = pushPopup(self().runtime(), popup);
    // The spotlight starts from the middle of the monster where its slide has brought it: an x of
    // 100 and a width of 60 give 130. Only the sprite is hidden by now, and the element itself
    // still has its place.
    const Rect at = monster().rect();
    book.set({{"FromWorld", 1},
              {"SpotlightMonster", static_cast<int>(raw(spotlight))},
              {"SpotlightCostume", static_cast<int>(raw(costume_))},
              {"SpotlightStartX", at.x + at.width / 2},
              {"SpotlightStartY", at.y + at.height / 2},
              {"isCrucibleEvolve", arrival == Arrival::Evolved ? 1 : 0}});
    // The list opens without touch and swiping, so the player can't move it as the spotlight sets
    // out.
    book["MonsterList"]["Touch"].setEnabled(false);
    book["MonsterList"]["Swiper"].setEnabled(false);
}

// Closes at once, with no flash and without handOver, so nothing is opened in its place.
void MonsterFanfare::queuePop()
{
    self().remove();
}

void MonsterFanfare::onTick(double seconds)
{
    const double dt = limitStep(seconds);
    soundTimer_ -= dt;
    whitening_.Tick(dt);
    reveal_.Tick(dt);
    slide::OnTick(monster(), dt, slideTick_);
    if (self()["flash"].isVisible())
        flash_.Tick(dt);
    slide::OnTick(self()["BorderTop"], dt, slideTick_);
    slide::OnTick(self()["BorderBottom"], dt, slideTick_);
    pulse_.tick(dt);
    glow_.tick(dt);
    if (tapAnimationLeft_ > 0) {
        tapAnimationLeft_ -= dt;
        // Tested inside the outer condition, so "idle" is set once as the time runs out and not on
        // every later tick.
        if (tapAnimationLeft_ <= 0)
            tapped()["Sprite"].setString("animation", "idle");
    }
    hint_.Tick(dt);
}

} // namespace menus
