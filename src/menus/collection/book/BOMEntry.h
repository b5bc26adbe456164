#pragma once

#include "menus/host/Monsters.h"
#include "menus/script/ElementScript.h"

#include <optional>

namespace menus {

// One species in the collage of the book of monsters. Its look tells whether the player owns the species, can get it
// now, can get it only for a limited time, has not reached its unlock level yet, or (in the paged book) has filtered it
// out; a tap opens the species' info popup.
//
// The greyed looks are shared programs, whose uniforms hold for every sprite that uses them, so a refresh attaches a
// program only when the cell's case changes.
class BOMEntry : public ElementScript {
public:
    static constexpr std::string_view templateName = "template_book_o_monsters_entry";

    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;

    void Refresh();
    // Bound by the template to the cell's touch.
    void touch();

    Element image() const { return self()["CharacterImage"]["Sprite"]; }
    Element silhouette() const { return self()["Silhouette"]["Sprite"]; }

    // Set by the book before the initialisation.
    MonsterTypeId MonsterID = MonsterTypeId::None;
    std::optional<Rarity> MonsterRarity; // only in the paged book
    bool FilteredOut = false;
    // The cell's own show flag, which the paged book changes between pages.
    bool visible = true;
    // Which look the image's program was last given: none yet, still (0) or pulsing (1).
    std::optional<int> pulsing = 0;

private:
    // Whether the image was last given the faint filtered look, which the still greyed look replaces.
    bool faint_ = false;

    // The unowned looks, case by case.
    void refreshUnowned(Element image);
    void colourSilhouette(const MonsterType*) const;
};

} // namespace menus
