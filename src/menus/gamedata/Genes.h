#pragma once

#include "menus/script/ElementScript.h"

namespace menus {

// The texts are constants.
struct GeneInfo {
    std::string_view sprite; // empty for a gene without an icon
    std::string_view sheet;
};

struct GeneRowOptions {
    std::optional<double> size; // half the HUD scale by default
    double spacing = 0;         // below 0 the icons overlap
    std::string_view layer = "HUD";
    bool useFlags = false; // draws each gene's flag instead of its icon
    std::string_view prefix = "entry";
    double priority = 0;
    HAnchor hAnchor = HAnchor::Center; // on the parent
    VAnchor vAnchor = VAnchor::Center;
    double offsetY = 0;
};

// A monster's genes as a centred row of "template_gene" icons.
//
// The static functions fill any parent, and leave its size alone. As a script it shows its element's "GeneString", or
// else its "MonsterId", by the optional "Layer", "Size", "Spacing" and "useFlags", and takes the row's size.
class Genes : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void InitForMonsterId(MonsterTypeId, Element parent, const GeneRowOptions& = {});
    static void InitForGeneString(std::string_view genes, Element parent, const GeneRowOptions& = {});

    static GeneInfo GetGeneInfo(std::string_view geneName);
    static std::vector<GeneInfo> GetGeneInfos(const Host&, std::string_view genes);
    // A species without genes has its seasonal sigil, a fixed icon, or nothing.
    static std::vector<GeneInfo> GetGeneInfosForMonsterId(const Host&, MonsterTypeId);

    static void describe(HandlerTable&);
    void onPostInit() override;

    // Adds icons, and leaves any earlier ones.
    void populate();
    void repopulate();

    void show() { showIcons(true); }
    void hide() { showIcons(false); }
    // Passes "alpha" on to the icons.
    void update();
    void enable() { tint(color::white); }
    void disable() { tint(color::grey); }
    void updateClipping();

private:
    void showIcons(bool visible);
    void tint(Color);
};

} // namespace menus
