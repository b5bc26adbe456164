#pragma once

#include "menus/script/ElementScript.h"
#include "menus/toolkit/FadeTransition.h"

#include <optional>

namespace menus {

struct MonsterType;

// Shows an evolved monster after the book's spotlight: the monster that it evolved from fades in as it whitens, then
// the new one takes its place, fully white, and regains its colours. It has no closing of its own.
//
// The popup "monster_evolve_popup". Parts: "MonsterName" (a text), "MonsterAnim" and "OldMonsterAnim", each with its
// "Sprite". The host writes "MonsterID", "CostumeID" and "OldMonsterID" (0 for none) on the root and then runs its
// handler "setupEvolve". Each sprite answers the template handler "reposition", which it runs after setting the
// sprite's animation. Of the host: the monster records (animation file, name key), costumes, the program
// ShaderColorize.
class MonsterEvolvePopup : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    // Run by the host once it has written "MonsterID", "CostumeID" and "OldMonsterID" (0 for none).
    void setupEvolve();

private:
    Element newSprite() const { return self()["MonsterAnim"]["Sprite"]; }
    Element oldSprite() const { return self()["OldMonsterAnim"]["Sprite"]; }
    void showMonster(Element sprite, const MonsterType&, CostumeId) const;
    void setWhitening(double factor) const;
    void swap();

    std::optional<FadeTransition> oldFade_, newFade_;
};

} // namespace menus
