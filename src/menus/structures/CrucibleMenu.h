#pragma once

#include "menus/host/Dialogs.h"
#include "menus/host/Structures.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The popup "crucible_menu": the player picks one of the monsters that the crucible offers and a heat level, sees the
// relic and key price of that choice and which monsters would evolve for sure at that heat, and asks the host to
// start the evolution. The popup closes once the host has begun; a close request removes it at once.
//
// Parts, each with the script of this file that its class names: the list "LeftMonsterList" with its "Swiper"; the
// "Thermometer" ("Sprite"); the heat buttons "IncrHeat" and "DecrHeat" ("UpSprite", "Overlay", over the layout's
// button template, whose own "enable" and "disable" they run first); "EvolveButton" ("Label"; its "Touch" runs
// "startEvolve"), whose "setVisible", "setInvisible", "enable" and "disable" run the template's own first; and, from
// layout data, "Price" ("RelicCostText", "KeyCostText", the child "RelicSalePrice" with "Text", and the template
// handlers "setRelicSaleVisible" and "setRelicSaleInvisible"), "LeftTitleFrame" and "LeftMonsterBg", against which
// the swipe places the touch blockers "TouchBlockerTop" and "TouchBlockerBot". The flag indicators carry
// CrucibleFlagInd, with "flagInd" and "QABuildActive", a "Touch" and a "Sprite" whose "checkActive" the layout runs;
// each runs its own template handler "initTemplateVar" first. The heat buttons' overlay takes the "size" of their
// "UpSprite".
// Variables: "heatLevel" on the root; "SelectedEntry", "SelectedEntryID", "NewSelectedEntry", "NewSelectedEntryID"
// and "NumEntries" on the list.
// Templates it creates: "template_crucibleentry", the entries "crucibleEntry" and an index, each hung on the one
// before, with "List", "MonsterID" and "EntryNum"; an entry has a child "bg" with "GreySprite" and "YellowSprite", a
// gene row "Genes" (its "MonsterId"), a "Touch" that runs "select", and answers the template handlers
// "disableEntry", "enableGuaranteed" and "disableGuaranteed"; an entry whose "disabled" is 1 cannot be evolved, nor
// do its genes show as flagged.
// Of the host: the crucible's state, monsters, heat ranges, costs, sale and guarantees (`Structures`), monster levels
// and costumes, texts, confirmations, the QA build flag; subscribes to "game::msg::MsgConfirmationSubmission"; asks
// `Structures::startCrucibleEvolution` and closes the top popup.
class CrucibleMenu : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override { updateTemperature(); }

    // Fits every display to the heat and the selection; run after each change of either.
    void updateTemperature() const;
    void updatePrice() const;
    void updateSuccess() const;
    // The evolve button's action: asks first when the monster wears bought costumes.
    void startEvolve();
    void gotMsgConfirmationSubmission(const msg::MsgConfirmationSubmission&);

    int heatLevel() const { return self().getInt("heatLevel"); }
    void setHeatLevel(int heat) const { self().setInt("heatLevel", heat); }
    UserMonsterId selectedMonster() const;
    // 0 to 0 while nothing is selected, without asking the host.
    CrucibleHeatRange selectedHeatRange() const;

private:
    void requestEvolution() const;

    Element list_;
    Element thermometer_;
    Element incrHeat_;
    Element decrHeat_;
};

// The column of the monsters that the crucible offers. Each entry hangs on the one before, the first on the list.
class CrucibleMonsterList : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onPostInit() override;
    // Applies the entry that an entry's selection wrote into "NewSelectedEntry".
    void selectNewEntry();

    static constexpr double entryGap = 14; // between entries, and below the last; not scaled
    static constexpr std::string_view entryPrefix = "crucibleEntry";

private:
    Element crucible() const { return self().parent(); }
    void updateEvolveButton() const;
};

// Scrolls the column: the first entry follows the swipe, and the chain follows the first.
class CrucibleMonsterListSwiper : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onPostInit() override;
    void onTick(double seconds) override;

private:
    Element list() const { return self().parent(); }
    void placeTouchBlockers() const;
};

// Shows the heat level as one frame of its animation.
class Thermometer : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    void updateMask() const;
};

// What both heat buttons share: the overlay follows the press animation and the tint of the button.
class HeatButton : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onTick(double seconds) override;
    void enable() const;
    void disable() const;

protected:
    CrucibleMenu& crucible() const { return self().root().as<CrucibleMenu>(); }
};

class IncrHeat : public HeatButton {
public:
    using HeatButton::HeatButton;
    static void describe(HandlerTable&);
    void update() const;
};

class DecrHeat : public HeatButton {
public:
    using HeatButton::HeatButton;
    static void describe(HandlerTable&);
    // The heat never drops below the crucible's own.
    void update() const;
};

class EvolveButton : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void setVisible() const;
    void setInvisible() const;
    void enable() const;
    void disable() const;
};

// The evolve button's touch.
class CEvolveButtonTouch : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);
    // Without the menu's script there is no choice to evolve.
    void startEvolve() const
    {
        if (CrucibleMenu* menu = self().root().needScript<CrucibleMenu>())
            menu->startEvolve();
    }
};

// One of the crucible's flags, greyed while it is off. In QA builds a tap toggles it and shows which genes of the
// listed monsters are flagged.
class CrucibleFlagInd : public ElementScript {
public:
    using ElementScript::ElementScript;

    void onInit() override;
    void checkActive() const;
    void tapped() const;

private:
    // The indicator stands in a group of the crucible's element.
    Element crucible() const { return self().parent().parent(); }
};

} // namespace menus
