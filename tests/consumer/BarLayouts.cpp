#include "Layouts.h"

namespace client {

void addBarLayouts(MenuSystem& system)
{
    ElementTree& tree = system.tree;

    tree.addLayout("MenuReduxElement_Root",
                   [](LayoutBuilder& layout) { layout.script(layout.add(layout.root(), "ContextBar"), "ContextBar"); });
    // A popup of the host's own, which a bar handler pushes.
    tree.addLayout("options", [](LayoutBuilder&) {});

    tree.addLayout("template_barbutton", [](LayoutBuilder& layout) {
        const NodeId button = layout.root();
        layout.set(button, "ButtonState", 0);
        layout.add(button, "UpSprite", NodeKind::Sprite);
        layout.add(button, "ButtonImage", NodeKind::Sprite);
        layout.add(button, "ButtonLabel", NodeKind::Text);
        // A tap on a bar button runs the bar's handler that the button names.
        MenuSystem& system = layout.system;
        layout.handler(layout.add(button, "Touch", NodeKind::Touch), "onTouchUp", [&system, button] {
            const std::string handler = system.layer().element(button).getString("FunctionName");
            const NodeId bar = system.contexts.bar().id();
            if (!system.layer().hasHandler(bar, handler))
                system.log.error("The bar has no handler \"" + handler + '"');
            system.layer().run(bar, handler);
        });
    });
    tree.addLayout("template_contextinfo", [](LayoutBuilder&) {});
}

} // namespace client
