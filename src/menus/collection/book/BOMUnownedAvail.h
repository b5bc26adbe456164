#pragma once

#include "menus/host/Ids.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The info popup of a species that the player can get but does not own: its gene row, the locked look of a species
// above the player's level, and the countdown of a timed availability, which closes the popup and refreshes the
// species' cell when it runs out. It opens over the book, whose last tapped cell names the species.
//
// The popup "monster_book_info_unowned_avail". Parts: "TimeRemaining" with its "Text", whose tick it installs, and its
// "PrevTimedAvail" (1 while the countdown runs; the layout or the host writes it); "ImageFrame", the gene row's
// parent, answering the template handler "showChains"; "Animation" with its "Sprite" and "InfoFrame", each answering
// "setLocked"; "InfoTitle" with "Title" and "InfoContent" with "Text", whose texts it writes for a locked species; and
// the book's "SelectedMonsterView" and "MonsterList" (see `selectedSpecies` and `bookList`).
// Variables: it writes "selectedMonster" and "numGenes" (0 when locked) on the root for the layout data; the root
// answers "setBuyInvis", and the layout's "queuePop" closes it, which the countdown's end runs too.
// Templates it creates: the gene row's "template_gene" icons.
// Of the host: the player's level, the species' unlock level and genes, its timed availability and the time-left text;
// at the countdown's end it runs "Refresh" on the species' cell.
class BOMUnownedAvail : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override;
    void onPostInit() override;

    void onTickRemainingText(Element text, double seconds);

    MonsterTypeId species() const { return species_; }

private:
    bool isLocked() const;

    MonsterTypeId species_ = MonsterTypeId::None;
    Element cell_; // of the species in the book, once found
};

// What the book's info popups share.
class BOMHelpers : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    // The price element of an info popup, bound by layout data to its onInit: hides buying by the first rule that
    // holds, or shows the price in the right currency, struck out beside the sale price during a sale. Parts: its own
    // "Text" and child "CurrencySprite" ("spriteName", "sheetName"); beside it "SaleTag" ("Text", "Sprite") and
    // "Strikeout" ("Sprite", answering "refresh"); its parent answers "setBuyInvis", which hides buying.
    static void BuyPriceOnInit(Element price);
    static bool hasTitansoulInNursery(const Host&);

    // What an info popup, or an element of it, finds of the open book: the species that its last tapped cell names, in
    // its "SelectedMonsterView", searched from the popup's root, and its list of cells, "MonsterList", through the
    // popup's parent. A host may place the popup in the book's tree, where these find the book; a popup that is a tree
    // of its own opens over the book on the stack, and finds it as the nearest popup beneath that has the view.
    static MonsterTypeId selectedSpecies(Element within);
    static Element bookList(Element popup);
};

} // namespace menus
