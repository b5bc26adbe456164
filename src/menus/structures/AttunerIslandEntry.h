#pragma once

#include "menus/host/Structures.h"
#include "menus/script/ElementScript.h"

namespace menus {

// A target island of the attuner: the island's icon, and the gene that it gives. While selected, the cell pulses the
// shared colourise program.
class AttunerIslandEntry : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onTick(double seconds) override;

    void setSelected(bool selected);
    void setDisabled(bool disabled);
    void setInvisible() const;
    void setVisible() const;
    void hideText() const;
    void grey() const;
    void unGrey() const;

    AttunerGene attunerGeneData;
    bool isSelected() const { return isSelected_; }
    bool isDisabled() const { return isDisabled_; }

private:
    bool isSelected_ = false;
    bool isDisabled_ = false;
    double time_ = 0; // of the pulse, in seconds
    Color textColor_ = color::white;
};

} // namespace menus
