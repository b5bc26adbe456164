#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// A cell of the attuner's critter grid: the stock of one gene, or of the unattuned critters when its "gene" is empty.
// The popup writes "gene" and "num" before it initialises the cell. While selected, the cell pulses the colourise
// program, which all its users share.
class AttunerCritterEntry : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override;
    void onTick(double seconds) override;

    void setSelected(bool selected);
    void setDisabled(std::optional<bool> disabled);
    void grey() const;
    void unGrey() const;
    void setInvisible() const;
    void setVisible() const;
    void hideText() const;
    void setNum(int count) const;
    void setAddCritterDisabled(bool disabled) const { setArrowDisabled("UpArrow", disabled); }
    void setRemoveCritterDisabled(bool disabled) const { setArrowDisabled("DownArrow", disabled); }

    std::string gene() const { return self().getString("gene"); }
    int num() const { return self().getInt("num"); }
    bool isSelected() const { return isSelected_; }
    bool isDisabled() const { return isDisabled_; }

private:
    void setArrowDisabled(Name arrow, bool disabled) const;

    bool isSelected_ = false;
    bool isDisabled_ = false;
    double time_ = 0; // of the pulse, in seconds
    Color textColor_ = color::white;
};

} // namespace menus
