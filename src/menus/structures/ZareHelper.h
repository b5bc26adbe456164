#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The synthesizer's helper character and her speech bubble: the components "Zare", "Bubble", "Text" and "BubbleDots".
class ZareHelper : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void setZareImage(std::string_view path) const;
    void setText(std::string_view key) const;
    void setVisible() const { setVisibility(1); }
    void setInvisible() const { setVisibility(0); }
    void setVisibility(int visible) const;
};

} // namespace menus
