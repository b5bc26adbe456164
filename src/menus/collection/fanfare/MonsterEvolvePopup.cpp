/*
 * Plays a cross-over between two sprites, driven by two fades that run one after the other.
 * setupEvolve dresses both sprites and starts the first fade; its end calls swap, which starts the
 * second. Both fades write the whiteness factor of the same colorize program, so the change of
 * sprite happens while that factor is at 1. onInit has to come first, as it loads the program that
 * the others look up.
 */
#include "menus/collection/fanfare/MonsterEvolvePopup.h"

#include "menus/host/Costumes.h"
#include "menus/host/Entities.h"
#include "menus/host/Log.h"
#include "menus/host/Monsters.h"
#include "menus/toolkit/Timing.h"
#include "menus/toolkit/shaders/Catalogue.h"

#include <algorithm>
#include <string>

namespace menus {

namespace {

constexpr double whiteningSeconds = 2;

} // namespace

void MonsterEvolvePopup::describe(HandlerTable& handlers)
{
    handlers.add("setupEvolve", &MonsterEvolvePopup::setupEvolve);
}

void MonsterEvolvePopup::onInit()
{
    const Program colorize = loadShader(self(), Shader::Colorize);
    // The target colour is white, and a factor of 0 leaves the sprite in its own colours.
    colorize.setVector3("u_TargetColor", 1, 1, 1);
    colorize.setFloat("u_Factor", 0);
    oldSprite().attachProgram(colorize);
}

void MonsterEvolvePopup::setWhitening(double factor) const
{
    findShader(host(), Shader::Colorize).setFloat("u_Factor", factor);
}

void MonsterEvolvePopup::showMonster(Element sprite, const MonsterType& type, CostumeId costume) const
{
    // Without an entity the sprite keeps the animation file that it already has.
    if (const Entity* entity = host().entities.find(type.entity))
        sprite.setString("animationName", "xml_bin/" + entity->animationFile);
    sprite.setString("animation", "Store");
    if (raw(costume) > 0)
        host().costumes.apply(costume, sprite.id());
    sprite.run("reposition");
}

void MonsterEvolvePopup::setupEvolve()
{
    const MonsterTypeId id{self().getInt("MonsterID")};
    const MonsterType* type = host().monsters.type(id);
    if (!type) {
        host().log.error("evolve popup: no monster record for " + std::to_string(raw(id)));
        return;
    }
    const CostumeId costume{self().getInt("CostumeID")};
    const Entity* entity = host().entities.find(type->entity);
    self()["MonsterName"]["Text"].setText(entity ? entity->nameKey : "");
    // Done before the old monster is looked up, so that the new one is shown even when there is
    // nothing to evolve from. It carries no colorize program yet and appears in its own colours.
    showMonster(newSprite(), *type, costume);

    // A species that the host does not know counts as none.
    const MonsterType* before = host().monsters.type(MonsterTypeId{self().getInt("OldMonsterID")});
    if (!before) {
        oldSprite().setVisible(false);
        return;
    }
    showMonster(oldSprite(), *before, costume);
    oldSprite().setVisible(true);

    const Element old = oldSprite();
    oldFade_.emplace(FadeTransition{.duration = whiteningSeconds, .maxFade = 1});
    oldFade_->onUpdate = [this, old](double v, FadeTransition&) {
        old.setAlpha(v);
        setWhitening(v);
    };
    oldFade_->onDoneShow = [this](FadeTransition&) { swap(); };
    // Starts the old sprite invisible and unwhitened. Two seconds later it is opaque and white,
    // and swap runs.
    oldFade_->SetAlpha(0);
    oldFade_->Show();

    newSprite().setVisible(false);
    // Created at full alpha but left waiting: only the Hide in swap sets it going, taking the
    // factor from 1 back to 0 over another two seconds.
    newFade_.emplace(FadeTransition{.duration = whiteningSeconds, .maxFade = 1, .alpha = 1});
    newFade_->onUpdate = [this](double v, FadeTransition&) { setWhitening(v); };
}

// The old monster, now white, gives way to the new one, as white, which then regains its colours.
void MonsterEvolvePopup::swap()
{
    oldSprite().setVisible(false);
    const Element sprite = newSprite();
    // Attached while the factor is still 1, so the new monster appears as white as the old one
    // was.
    sprite.attachProgram(findShader(host(), Shader::Colorize));
    sprite.setVisible(true);
    sprite.setAlpha(1);
    if (newFade_)
        newFade_->Hide();
}

void MonsterEvolvePopup::onTick(double seconds)
{
    const double dt = limitStep(seconds);
    // Both are empty when there was no old monster, and then nothing moves.
    if (oldFade_)
        oldFade_->Tick(dt);
    if (newFade_)
        newFade_->Tick(dt);
}

} // namespace menus
