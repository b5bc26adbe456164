/*
 * Plays the hatching of a monster as a chain of transitions, from an egg that is tapped until it
 * cracks, through a white flash, to the monster with its name and class. Each link is started by
 * the callback that ends the one before, and onTick() advances them all, so a transition that gets
 * no tick halts the sequence. The flash is used twice: first to swap the egg for the monster,
 * then, after the player's closing tap, to swap the fanfare for the book of monsters. revealed_
 * tells the two passes apart, and postReveal_ says when that closing tap counts.
 */
#include "menus/collection/fanfare/HatchFanfare.h"

#include "menus/host/Analytics.h"
#include "menus/host/Audio.h"
#include "menus/host/Book.h"
#include "menus/host/Components.h"
#include "menus/host/Contexts.h"
#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Log.h"
#include "menus/host/Popups.h"
#include "menus/host/Random.h"
#include "menus/host/Text.h"
#include "menus/toolkit/BasicPanel.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <array>
#include <string>

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;

// A longer frame counts as this much, so after a hitch of 0.1 s the sequence moves on by 0.033 s
// and runs late instead of skipping ahead.
constexpr double maxStep = 0.033;
constexpr double flashSeconds = 0.33;
constexpr double eggTapSeconds = 0.5;

// Indexed by taps_ - 1, as is the orb list below: the first tap shows number 02 and the sixth 07.
// The two must stay equally long, because onEggTap() checks one range for both.
constexpr std::array<std::string_view, 6> eggCracks{"egg_crack_02.png", "egg_crack_03.png", "egg_crack_04.png",
                                                    "egg_crack_05.png", "egg_crack_06.png", "egg_crack_07.png"};
constexpr std::array<std::string_view, 6> orbCracks{"orb_crack_02", "orb_crack_03", "orb_crack_04",
                                                    "orb_crack_05", "orb_crack_06", "orb_crack_07"};

} // namespace

HatchFanfare::HatchFanfare(Element self) : ElementScript(self)
{
    whitening_ = {.duration = 1, .maxFade = 1};
    flash_ = {.duration = flashSeconds, .maxFade = 1};
    reveal_ = {.duration = 2, .maxFade = 1};
    hint_ = {.duration = 1, .maxFade = 1, .delayOnShow = 2};
    pulse_.duration = 1;
}

void HatchFanfare::describe(HandlerTable& handlers)
{
    handlers.add("setupMonster", &HatchFanfare::setupMonster);
}

// Egg and monster sprites are attached to the same program, so one factor colours both: 0 leaves
// their own colours and 1 is full white. The program is loaded in onInit(), which has to come
// first.
void HatchFanfare::setWhitening(double factor)
{
    findShader(host(), Shader::Colorize).setFloat("u_Factor", factor);
}

void HatchFanfare::onInit()
{
    const Metrics& screen = metrics();
    const Program colorize = loadShader(self(), Shader::Colorize);
    colorize.setVector3("u_TargetColor", 1, 1, 1);
    colorize.setFloat("u_Factor", 0);

    const Element eggSprite = egg()["Sprite"];
    const Element monsterSprite = monster()["Sprite"];
    eggSprite.attachProgram(colorize);
    monsterSprite.attachProgram(colorize);

    // Members of a group are shown, hidden and faded as one. eggStage_ leaves at the first flash,
    // results_ fade in with the monster, badge_ appears when that fade is done, and backdrop_
    // stays from the first flash to the second.
    for (const Element member : {eggSprite, egg()["Touch"], egg()["TapParticles"], self()["Arrow"]["Sprite"],
                                 self()["PreNotification"]["Text"], self()["MainPanel"], self()["SkipButton"]})
        eggStage_.add(member);
    for (const Element member :
         {self()["PostNotificationTop"]["Text"], self()["PostNotificationMonsterName"]["Text"],
          self()["PostNotificationClass"]["Text"], self()["PostNotificationElements"], monster()["Particles"]})
        results_.add(member);
    for (const Name component : {Name("Sprite"), Name("Text"), Name("Touch")})
        badge_.add(self()["NewLabel"][component]);
    for (const Name name : {Name("BGGradient"), Name("BGPattern"), Name("BorderTop"), Name("BorderBottom")})
        backdrop_.add(self()[name]["Sprite"]);

    const Element eggElement = egg();
    whitening_.onUpdate = [this, eggElement](double v, FadeTransition&) {
        eggElement.setAlpha(v);
        setWhitening(v);
    };
    whitening_.onDoneShow = [this](FadeTransition&) { startFlash(); };

    const Element glow = egg()["Glow"];
    glow.setVisible(false);
    // The glow stays invisible through its delay and then grows from nothing. The alpha follows
    // the scale: with a menuScaleX of 1, a value of 10 gives scale 10 and alpha 0.5.
    glow_ = {.initialValue = 0, .targetValue = 20 * screen.menuScaleX, .duration = 0.33, .delay = 0.8};
    glow_.onPostDelay = [glow] { glow.setVisible(true); };
    glow_.onUpdate = [glow](double v) {
        glow.setScale(v, v);
        glow.setAlpha(v / 20);
    };

    const Element flash = self()["flash"];
    flash_.onUpdate = [flash](double v, FadeTransition&) { flash.setAlpha(v); };
    // Called when the flash is at its fullest, so the scene is exchanged behind it on both passes.
    flash_.onDoneShow = [this](FadeTransition&) { doMonsterReveal(); };
    flash_.onDoneHide = [this, flash](FadeTransition&) {
        // On the second pass the book is already up, so the fanfare removes itself and must not go
        // on to the reveal below.
        if (revealed_) {
            self().remove();
            return;
        }
        host().audio.playSound("audio/sfx/SFX_JackPotWin_01.wav");
        // Hiding the flash does more than clear the view: onTick() stops advancing flash_, and
        // finishSequence() starts accepting the closing tap.
        flash.setVisible(false);
        reveal_.Show();
        slide::Show(monster());
        results_.show();
        // Showing the group and then clearing its alpha leaves it present but transparent, ready
        // for reveal_ to fade it in.
        results_.setAlpha(0);
        centerElements();
    };

    monster().setAlpha(1);
    // The monster comes in white and gains its colours as it fades in: at 0.25 its alpha is 0.25
    // and its whitening 0.75.
    reveal_.onUpdate = [this](double v, FadeTransition&) {
        monster().setAlpha(v);
        setWhitening(1 - v);
        results_.setAlpha(v);
    };
    reveal_.onDoneShow = [this](FadeTransition&) { endReveal(); };

    const Element badgeText = self()["NewLabel"]["Text"];
    pulse_.onUpdate = [badgeText](double scale) { badgeText.setScale(scale, scale); };

    const Element hint = self()["ContinueLabel"]["Text"];
    hint_.onUpdate = [hint](double v, FadeTransition&) { hint.setAlpha(v); };

    handle(egg()["Touch"], "onTouchUp", [this] { onTouchedEgg(); });
    handle(eggSprite, "Tap", [this] { onEggTap(); });
    // Swaps the egg's stock image for the species' own spore. The image to replace has a different
    // name in a dipster's animation, so setupMonster() runs this only after it has chosen the
    // animation.
    handle(eggSprite, "Refresh", [this] {
        const MonsterType* type = record();
        if (!type)
            return;
        host().components.remapImage(egg()["Sprite"].id(), type->dipster ? "egg_dipster_do.png" : "spore_A.png",
                                     "gfx/" + type->sporeImage);
    });
    const Element particles = egg()["TapParticles"];
    handle(particles, "play", [this, particles] {
        // A draw of 3 plays "tap effcts 03". The zero is fixed, so the draw has to stay at one
        // digit.
        particles.setString("animation", "tap effcts 0" + std::to_string(host().random.between(1, 4)));
        host().components.resetAnimation(particles.id());
    });
    handle(self()["Fade"]["Touch"], "onTouchUp", [this] { finishSequence(); });
    handle(self()["NewLabel"]["Touch"], "onTouchUp", [this] {
        // Touches during a pulse are ignored, so the sound cannot pile up.
        if (pulse_.isActive())
            return;
        host().audio.playSound("audio/sfx/happy_hearts.wav");
        pulse_.activate();
    });
    handle(self()["SkipButton"]["Touch"], "onTouchUp", [this] { skip(); });

    const Element pattern = self()["BGPattern"]["Sprite"];
    handle(pattern, "onPostInit", [this, pattern] {
        const Metrics& m = metrics();
        // The scale is a number of tiles: a screen four tile sizes wide gives 4 across.
        pattern.setScale(m.screenWidth / patternTileSize, m.screenHeight / patternTileSize);
        pattern.set({{"layer", "FrontPopUps"}, {"alpha", 1.0}, {"repeating", 1}});
        pattern.attachProgram(loadShader(self(), Shader::ScrollingPattern));
    });
    const Element gradient = self()["BGGradient"]["Sprite"];
    gradient.setScale(screen.screenWidth / 1024, screen.screenHeight / 4);
    gradient.setString("layer", "FrontPopUps");

    backdrop_.hide();
}

void HatchFanfare::onPostInit()
{
    const Metrics& screen = metrics();
    monster()["Sprite"].setVisible(false);
    const Point from = monster().offset();
    // These calls only prepare the slides; slide::Show() starts them at the first flash. The
    // monster moves sideways from its layout place and keeps its height, while each border waits
    // one border height outside its final place.
    slide::OnInit(monster(),
                  {.duration = 4, .startX = from.x, .startY = from.y, .endX = 80 * screen.hudScale, .endY = from.y});
    const double border = 128 * screen.hudScale;
    slide::OnInit(self()["BorderTop"], {.duration = 2, .startX = 0, .startY = -border, .endX = 0, .endY = 0});
    slide::OnInit(self()["BorderBottom"], {.duration = 2, .startX = 0, .startY = border, .endX = 0, .endY = 0});
    results_.hide();
    badge_.hide();
    self()["MainPanel"].run("Show");
}

// Reads the species and costume from the element's own variables, so "MonsterID" and "CostumeID"
// must be set before the handler is called. Without a record it logs an error and leaves the
// layout as it stands.
void HatchFanfare::setupMonster(std::int64_t worldMonster)
{
    worldMonster_ = UserMonsterId{worldMonster};
    monsterId_ = MonsterTypeId{self().getInt("MonsterID")};
    const MonsterType* type = record();
    costume_ = CostumeId{self().getInt("CostumeID")};
    if (!type) {
        host().log.error("hatch fanfare: no monster record for " + std::to_string(raw(monsterId_)));
        return;
    }
    const Metrics& screen = metrics();
    const Text& text = host().text;
    const Entity* entity = host().entities.find(type->entity);
    const bool gold = onIsland(IslandKind::Gold);
    const bool nexus = onIsland(IslandKind::MagicalNexus);
    const bool epic = type->rarity == Rarity::Epic;

    const Element eggSprite = egg()["Sprite"];
    if (type->dipster) {
        eggSprite.setString("animationName", "xml_bin/dipster_door.bin");
        egg()["TapParticles"].setString("animationName", "xml_bin/dipster_door.bin");
        self()["PreNotification"]["Text"].setText(text.translate("DIPSTER_FANFARE_TAP"));
    }
    eggSprite.run("Refresh");

    const Element sprite = monster()["Sprite"];
    if (entity)
        sprite.setString("animationName", "xml_bin/" + entity->animationFile);
    if (type->boxMonster || type->titansoul) {
        if (epic && gold) {
            BasicPanel& panel = self()["MainPanel"].as<BasicPanel>();
            // onPostInit() has started the panel's "Show", so the movement is cancelled and the
            // panel put straight at its end place.
            panel.OffsetTransition.Cancel();
            panel.OffsetTransition.SetOffset(panel.endX, panel.endY);
            static constexpr std::array<std::string_view, 5> dances{
                "01-F_EPIC_Dance_Plant_01", "01-F_EPIC_Dance_Cold_01", "01-F_EPIC_Dance_Air_01",
                "01-F_EPIC_Dance_Water_01", "01-F_EPIC_Dance_Earth_01"};
            const int id = static_cast<int>(raw(type->entity));
            // The five entities from 1525 to 1529 each have a dance, picked by distance from 1525:
            // 1527 takes index 2, the Air one. Any other id gets the default dance.
            sprite.setString("animation", id >= 1525 && id <= 1529 ? dances[static_cast<std::size_t>(id - 1525)]
                                                                   : "01-F_EPIC_Dance_Default_01");
        } else {
            sprite.setString("animation", "Idle");
        }
        // A missing height becomes 1 to keep the division valid. With both screen scales at 1, a
        // height of 200 gives a scale of 0.5, while a height of 50 would give 2 and is held at 1.
        const double height = type->height > 0 ? type->height : 1;
        const double scale = std::min(screen.hudScale, 100 * screen.menuScaleX / height);
        sprite.setScale(scale, scale);
        sprite.setFloat("yOffset", 0.75 * type->height);
    } else {
        sprite.setString("animation", "Store");
    }
    if (raw(costume_) > 0)
        host().costumes.apply(costume_, sprite.id());
    // Stays hidden until doMonsterReveal() shows it behind the flash.
    sprite.setVisible(false);

    // The first match decides, so a seasonal epic gets the seasonal colour and not the epic one.
    std::string_view color = "#FFFFFF";
    if (type->seasonal)
        color = "#DB877D";
    else if (epic)
        color = "#FBC75F";
    else if (type->rarity == Rarity::Rare)
        color = "#87E3C1";
    const Element name = self()["PostNotificationMonsterName"]["Text"];
    name.setVisible(true);
    name.set({{"size", 0.6 * screen.hudScale}, {"autoScale", 1}});
    name.setText(
        replacePlaceholders(text.translate("HATCH_FANFARE_MONSTER_NAME"),
                            {{"${MONSTER}", text.translate(entity ? entity->nameKey : "")}, {"${COLOR}", color}}));
    // Hidden again once its text is written, since results_ brings it back with the other result
    // texts.
    name.setVisible(false);
    self()["PostNotificationClass"]["Text"].setText(
        replacePlaceholders(text.translate("HATCH_FANFARE_CLASS"), {{"${CLASS}", text.translate(type->classKey)}}));

    const Element genes = self()["PostNotificationElements"]["Genes"];
    genes.setInt("MonsterId", raw(monsterId_));
    genes.run("populate");

    // Later tests overwrite earlier ones: a titansoul beats the nexus, which beats a powered-up
    // monster, which beats an ascended one. If none applies, the layout's own header stays.
    std::string_view header;
    if (type->adult)
        header = "NOTIFICATION_ASCENDED_MONSTER";
    if (epic && type->vezodo && gold)
        header = "NOTIFICATION_POWERED_UP_MONSTER";
    if (nexus) {
        header = "TRANSPOSE_FANFARE_RESULTS_HEADER";
        self()["PreNotification"]["Text"].setText(text.translate("TRANSPOSE_FANFARE_TAP"));
    }
    if (type->titansoul)
        header = "HATCH_FANFARE_RESULTS_HEADER_TITANSOUL";
    if (!header.empty())
        self()["PostNotificationTop"]["Text"].setText(text.translate(header));

    chooseBackdrop(*type);

    // These cases have no egg to tap and start the sequence by themselves. A box monster on the
    // Amber island keeps its egg unless another condition holds. A vezodo epic on gold skips the
    // whitening too and begins at the flash.
    if (type->titansoul || (type->boxMonster && !onIsland(IslandKind::Amber)) || onIsland(IslandKind::Underling) ||
        onIsland(IslandKind::Celestial) || gold) {
        eggStage_.hide();
        egg()["Touch"].setEnabled(false);
        if (epic && type->vezodo && gold) {
            startFlash();
        } else {
            startCracking();
        }
    }
}

void HatchFanfare::chooseBackdrop(const MonsterType& type)
{
    std::string_view kind = "common";
    std::string_view symbols = "common";
    if (type.titansoul)
        kind = symbols = "titansoul";
    else if (type.celestial)
        symbols = "celestial";
    else if (type.rarity == Rarity::Epic)
        kind = symbols = "epic";
    else if (type.rarity == Rarity::Rare)
        kind = symbols = "rare";
    self()["BGGradient"]["Sprite"].setString("spriteName", "gfx/menu/gradient_bg_" + std::string(kind));
    self()["BGPattern"]["Sprite"].setString("spriteName", "gfx/menu/bg_symbols_" + std::string(symbols));
}

void HatchFanfare::onTouchedEgg()
{
    // Counted before "Tap" runs, because onEggTap() takes the crack image from taps_. The touch
    // area is switched off at the last tap, so cracking starts only once.
    ++taps_;
    egg()["Sprite"].run("Tap");
    if (taps_ == NUM_CRACK_TAPS) {
        egg()["Touch"].setEnabled(false);
        startCracking();
    }
}

void HatchFanfare::onEggTap()
{
    const MonsterType* type = record();
    // The range keeps the index within the six crack images. A dipster still gets the animation,
    // sound and particles below, but no cracks.
    if (taps_ >= 1 && taps_ <= 6 && type && !type->dipster) {
        const bool nexus = onIsland(IslandKind::MagicalNexus);
        const auto index = static_cast<std::size_t>(taps_ - 1);
        host().components.remapImage(egg()["Sprite"].id(), "crack",
                                     std::string(nexus ? orbCracks[index] : eggCracks[index]));
    }
    egg()["Sprite"].setString("animation", "tap");
    // Each tap starts the time afresh, so onTick() returns the egg to "idle" only after half a
    // second without one.
    eggTimer_ = eggTapSeconds;
    host().audio.playSound("audio/sfx/menu_click_small.wav");
    egg()["TapParticles"].run("play");
}

void HatchFanfare::startCracking()
{
    // Starts the fade from zero. Whitening and glow run side by side, but only the end of the
    // whitening leads on to the flash.
    whitening_.SetAlpha(0);
    whitening_.Show();
    glow_.activate();
}

void HatchFanfare::startFlash()
{
    const Element flash = self()["flash"];
    flash.setAlpha(0);
    // Needed for more than the picture: onTick() advances flash_ only while this element is
    // visible, so a hidden flash would never reach doMonsterReveal().
    flash.setVisible(true);
    flash_.SetAlpha(0);
    flash_.Show();
    host().audio.playSound("audio/sfx/monster_level_up.wav");
}

void HatchFanfare::doMonsterReveal()
{
    // The second pass clears the stage and opens the book while the flash covers the screen. The
    // fade-out that follows ends in the removal of this element.
    if (revealed_) {
        results_.hide();
        badge_.hide();
        backdrop_.hide();
        monster()["Sprite"].setVisible(false);
        self()["ContinueLabel"]["Text"].setVisible(false);
        loadNextMenu();
        flash_.Hide();
        return;
    }
    egg()["Glow"].setVisible(false);
    eggStage_.hide();
    backdrop_.show();
    slide::Show(self()["BorderTop"]);
    slide::Show(self()["BorderBottom"]);
    monster()["Sprite"].setVisible(true);
    monster().setAlpha(1);
    MenuHelpers::DoCelebrateEffect(self(), {.playSound = false});
    flash_.Hide();
}

void HatchFanfare::endReveal()
{
    badge_.show();
    pulse_.activate();
    playMonsterSound();
    host().audio.playSound("audio/sfx/happy_hearts.wav");
    hint_.SetAlpha(0);
    hint_.Show();
    // Set last, so taps before the monster is fully shown do not end the sequence.
    postReveal_ = true;
}

// Places label and genes side by side, centred as a pair if offsets go by their centres. With a
// gap of 8, a label of 100 and genes of 60, the offsets are -34 and 54: the label spans -84 to 16
// and the genes 24 to 84.
void HatchFanfare::centerElements()
{
    const Element row = self()["PostNotificationElements"];
    const Element label = row["Text"];
    const Element genes = row["Genes"];
    const double gap = 8 * metrics().menuScaleX;
    const double width = label.width() + genes.width();
    row.setSize({width, row.height()});
    label.setOffset({-(gap + genes.width()) / 2, label.offset().y});
    genes.setOffset({(gap + label.width()) / 2, genes.offset().y});
}

void HatchFanfare::playMonsterSound()
{
    // Lets the voice start at most once a second; onTick() runs the timer down.
    if (soundTimer_ > 0)
        return;
    host().book.playSound(monsterId_);
    soundTimer_ = 1;
}

void HatchFanfare::finishSequence()
{
    const Element flash = self()["flash"];
    // The call itself makes the flash visible, so a second tap during the closing flash is turned
    // away here.
    if (!postReveal_ || flash.isVisible())
        return;
    revealed_ = true;
    flash.setVisible(true);
    flash_.Show();
    host().audio.playSound("audio/sfx/menu_click.wav");
}

void HatchFanfare::loadNextMenu()
{
    const Host& game = host();
    const Island& island = game.islands.current();
    game.book.setIsland(island.id);
    game.analytics.send("book_o_monsters", {{"island", std::to_string(static_cast<int>(island.kind))}});
    game.contexts.switchTo("BLANK");
    MonsterTypeId spotlight = monsterId_;
    if (game.book.usesPages()) {
        // Set before the push because the paged book takes its spotlight from the host when it
        // builds. The value is then read back, so the popup is given what the book holds.
        game.book.setSpotlight(monsterId_);
        spotlight = game.book.spotlight();
        game.popups.push("book_o_monsters_paged");
    } else {
        game.popups.push("book_o_monsters");
    }
    // Takes the topmost popup for the book just pushed, so no other popup may be pushed in
    // between.
    const Element book{self().runtime(), game.popups.fromTop(0)};
    const Rect at = monster().rect();
    // The start point is the centre of the monster's rectangle: an x of 100 and a width of 50 give
    // 125. The book can thus begin its spotlight where the fanfare showed the monster.
    book.set({{"FromWorld", 1},
              {"SpotlightMonster", static_cast<int>(raw(spotlight))},
              {"SpotlightCostume", static_cast<int>(raw(costume_))},
              {"SpotlightStartX", at.x + at.width / 2},
              {"SpotlightStartY", at.y + at.height / 2},
              {"isCrucibleEvolve", 0}});
    book["MonsterList"]["Touch"].setEnabled(false);
    book["MonsterList"]["Swiper"].setEnabled(false);
    unmute();
}

void HatchFanfare::unmute()
{
    // The host offers no way yet to lift one island monster's mute; the world monster is kept for it.
    (void)worldMonster_;
}

// Leaves at once from the egg stage, without a flash and without opening the book.
void HatchFanfare::skip()
{
    self()["SkipButton"].run("disable");
    unmute();
    self().remove();
}

void HatchFanfare::queuePop()
{
    unmute();
    self().remove();
}

void HatchFanfare::onTick(double seconds)
{
    const double dt = std::min(seconds, maxStep);
    soundTimer_ -= dt;
    whitening_.Tick(dt);
    reveal_.Tick(dt);
    slide::OnTick(monster(), dt, slideTick_);
    // The flash is hidden for most of the sequence, and its transition rests while it is.
    if (self()["flash"].isVisible())
        flash_.Tick(dt);
    slide::OnTick(self()["BorderTop"], dt, slideTick_);
    slide::OnTick(self()["BorderBottom"], dt, slideTick_);
    pulse_.tick(dt);
    glow_.tick(dt);
    if (eggTimer_ > 0) {
        eggTimer_ -= dt;
        if (eggTimer_ <= 0)
            egg()["Sprite"].setString("animation", "idle");
    }
    hint_.Tick(dt);
}

} // namespace menus
