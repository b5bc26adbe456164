#include "Layouts.h"

namespace client {

namespace {

constexpr double panelSeconds = 0.4;

// The popup's root, above the element.
Element popupRoot(Element element)
{
    while (element.parent())
        element = element.parent();
    return element;
}

} // namespace

void addLanguagePickerLayouts(MenuSystem& system)
{
    ElementTree& tree = system.tree;

    // The picker's script on the root finds its parts by name: the panel "BG", the fader "Fade", and the list
    // "SMP_LIST" with its siblings "SMP_SCROLLBAR" and "SMP_SCROLLMARKER".
    tree.addLayout("popup_select_language", [](LayoutBuilder& layout) {
        MenuSystem& system = layout.system;
        const NodeId root = layout.root();
        layout.script(root, "SelectLanguageUI");

        const NodeId fade = layout.add(root, "Fade");
        layout.add(fade, "Sprite", NodeKind::Sprite);
        layout.handler(fade, "show", [&system, fade] { system.layer().element(fade).setVisible(true); });
        layout.handler(fade, "hide", [&system, fade] { system.layer().element(fade).setVisible(false); });

        // The panel rises from below the screen; offsets in variables are in menu units, as "xOffset" and "yOffset"
        // are. Once it has gone down again, the popup goes.
        const Metrics& metrics = system.layer().host().metrics;
        const NodeId panel = layout.add(root, "BG");
        layout.script(panel, "BasicPanel")
            .set(panel, "startY", metrics.screenHeight)
            .set(panel, "endY", 0.0)
            .set(panel, "duration", panelSeconds);
        layout.add(panel, "Sprite", NodeKind::Sprite);
        layout.set(layout.add(panel, "Title", NodeKind::Text), "text", "LABEL_LANGUAGE");
        layout.handler(panel, "onDoneHide", [&system, root] { system.tree.remove(root); });

        const NodeId list = layout.add(root, "SMP_LIST");
        layout.add(list, "Touch", NodeKind::Touch);
        layout.add(list, "Swiper", NodeKind::Swipe);
        const NodeId bar = layout.add(root, "SMP_SCROLLBAR");
        layout.add(bar, "Sprite", NodeKind::Sprite);
        // The slip: the script asks for "SMP_SCROLLMARKER".
        const NodeId marker = layout.add(root, "SMP_SCROLLMAKER");
        layout.add(marker, "Marker", NodeKind::Sprite);
        layout.add(marker, "Touch", NodeKind::Touch);
    });

    // A row, which the picker makes for each language with "List" and "Info" (the code) written on it, and whose
    // "Text" it fills. The layout answers "Select" and "Unselect", and "updateClipping", which the list runs on every
    // row each frame with the list's box in "clipX", "clipY", "clipW" and "clipH".
    tree.addLayout("template_language_entry", [](LayoutBuilder& layout) {
        MenuSystem& system = layout.system;
        const NodeId row = layout.root();
        const NodeId sprite = layout.add(row, "Sprite", NodeKind::Sprite);
        layout.set(sprite, "spriteName", "button");
        layout.set(layout.add(row, "Text", NodeKind::Text), "noTranslate", 1);

        // A tap chooses the row: its name goes to the list's "NewSelectedEntry", and the picker takes it from there.
        layout.handler(layout.add(row, "Touch", NodeKind::Touch), "onTouchUp", [&system, row] {
            const Element entry = system.layer().element(row);
            entry.parent().setString("NewSelectedEntry", entry.name());
            system.layer().run(popupRoot(entry).id(), "ListSelectNewEntry");
        });
        layout.handler(row, "Select",
                       [&system, sprite] { system.layer().element(sprite).setString("spriteName", "button_yes"); });
        layout.handler(row, "Unselect",
                       [&system, sprite] { system.layer().element(sprite).setString("spriteName", "button"); });
        layout.handler(row, "updateClipping", [&system, row] {
            const Element entry = system.layer().element(row);
            entry.setClip(
                {entry.getFloat("clipX"), entry.getFloat("clipY"), entry.getFloat("clipW"), entry.getFloat("clipH")});
        });
    });
}

} // namespace client
