/*
 * Turns a species or a string of gene codes into pairs of sprite and sheet, and lays these out as
 * a centred row of icons under a parent element. The static entry points and the script's populate
 * share one row builder; the former drop the size it returns, the latter puts it on its own
 * element. The script has no fields of its own: its handlers read the element's variables and walk
 * its entries at each call, so a change reaches just the icons that exist by then.
 */
#include "menus/gamedata/Genes.h"

#include "menus/host/Monsters.h"
#include "menus/toolkit/MenuHelpers.h"

#include <algorithm>

namespace menus {

using MenuHelpers::ForEachEntry;

namespace {

constexpr std::string_view iconSheet = "xml_resources/hud02.xml";
// Flags change the sheet but not the sprite name, so a flag is looked up here under the name of
// the gene's icon.
constexpr std::string_view flagSheet = "xml_resources/flags01.xml";

// The gene icon table: each of these gene names is drawn with the sprite of its own name.
constexpr std::string_view info[] = {
    "gene_air",          "gene_anniversary", "gene_arbour",     "gene_backtoschool", "gene_bone",
    "gene_celestial",    "gene_cold",        "gene_creation",   "gene_crystal",      "gene_day_of_the_dead",
    "gene_dipster",      "gene_dream",       "gene_earth",      "gene_easter",       "gene_ecto_plasma",
    "gene_electricity",  "gene_fairy",       "gene_fire",       "gene_fireworks",    "gene_halloween",
    "gene_legendary",    "gene_light",       "gene_mech",       "gene_mythical",     "gene_newyears",
    "gene_plant",        "gene_psychic",     "gene_shadow",     "gene_stpatrick",    "gene_summer",
    "gene_thanksgiving", "gene_toxic",       "gene_valentines", "gene_water",        "gene_xmas",
    "gene_titansoul",    "gene_control"};

struct FixedIcon {
    MonsterTypeId type;
    std::string_view gene;
};

// For species with neither genes nor a sigil.
constexpr FixedIcon monsterGenes0[] = {
    {.type = MonsterTypeId{815}, .gene = "gene_titansoul"},
    {.type = MonsterTypeId{832}, .gene = "gene_control"},
    {.type = MonsterTypeId{833}, .gene = "gene_control"},
};

constexpr double defaultSize = 0.5; // of the HUD scale
constexpr std::size_t mostAtFullSize = 4;
constexpr double crowdedScale = 0.8;

// Gives the row's size.
Size buildRow(Element parent, const std::vector<GeneInfo>& infos, const GeneRowOptions& options)
{
    // A given size is used as it is, without the HUD scale, but a crowded row shrinks it too. With
    // a HUD scale of 2 the default is 1, and five genes bring it down to 0.8, while four keep 1.
    double size = options.size.value_or(defaultSize * parent.host().metrics.hudScale);
    if (infos.size() > mostAtFullSize)
        size *= crowdedScale;

    MenuHelpers::Row row;
    Size extent;
    int index = 0;
    for (const GeneInfo& gene : infos) {
        // A spacer goes before each icon but the first, so three icons of width 40 with a spacing
        // of 10 make a row 140 wide.
        if (index > 0) {
            extent.width += options.spacing;
            row.push_back(MenuHelpers::CreateSpacer(options.spacing, 0));
        }
        // The numbers start at 0 for each row, so two rows under one parent get the same names
        // unless their prefixes differ.
        const Element icon = parent.create("template_gene", {options.prefix, index++});
        icon.set({{"SpriteName", gene.sprite},
                  {"SheetName", options.useFlags ? flagSheet : gene.sheet},
                  {"Size", size},
                  {"Layer", options.layer}});
        icon.place({.offset = {0, options.offsetY},
                    .priority = options.priority,
                    .anchors = anchor::left,
                    .targetAnchors = Anchors{options.hAnchor, options.vAnchor}});
        icon.launch();
        row.emplace_back(icon);
        extent = {extent.width + icon.width(), std::max(extent.height, icon.height())};
    }
    MenuHelpers::CenterHorizontally(row);
    return extent;
}

} // namespace

void Genes::InitForMonsterId(MonsterTypeId type, Element parent, const GeneRowOptions& options)
{
    // The test must come first, because the parent also supplies the host for the lookup.
    if (parent)
        buildRow(parent, GetGeneInfosForMonsterId(parent.host(), type), options);
}

void Genes::InitForGeneString(std::string_view genes, Element parent, const GeneRowOptions& options)
{
    if (parent)
        buildRow(parent, GetGeneInfos(parent.host(), genes), options);
}

GeneInfo Genes::GetGeneInfo(std::string_view geneName)
{
    const auto* found = std::find(std::begin(info), std::end(info), geneName);
    // The sprite refers to the constant table, not to the argument, so it stays valid after the
    // caller's text is gone. An unknown name still gets the sheet, and so still takes a place in
    // the row.
    return {.sprite = found != std::end(info) ? *found : "", .sheet = iconSheet};
}

std::vector<GeneInfo> Genes::GetGeneInfos(const Host& host, std::string_view genes)
{
    std::vector<GeneInfo> infos;
    infos.reserve(genes.size());
    for (const char code : genes)
        infos.push_back(GetGeneInfo(host.monsters.geneName(code)));
    return infos;
}

std::vector<GeneInfo> Genes::GetGeneInfosForMonsterId(const Host& host, MonsterTypeId id)
{
    // A type the host does not know can still have a fixed icon, as that table is searched by id
    // alone. Type 832 without genes or sigil gives one gene_control icon.
    if (const MonsterType* type = host.monsters.type(id)) {
        if (!type->genes.empty())
            return GetGeneInfos(host, type->genes);
        if (!type->seasonalSigil.empty())
            return {GetGeneInfo(type->seasonalSigil)};
    }
    for (const FixedIcon& icon : monsterGenes0) {
        if (icon.type == id)
            return {GetGeneInfo(icon.gene)};
    }
    return {};
}

void Genes::describe(HandlerTable& handlers)
{
    handlers.add("populate", &Genes::populate);
    handlers.add("repopulate", &Genes::repopulate);
    handlers.add("show", &Genes::show);
    handlers.add("setVisible", &Genes::show);
    handlers.add("hide", &Genes::hide);
    handlers.add("setInvisible", &Genes::hide);
    handlers.add("update", &Genes::update);
    handlers.add("enable", &Genes::enable);
    handlers.add("disable", &Genes::disable);
    handlers.add("updateClipping", &Genes::updateClipping);
}

void Genes::onPostInit()
{
    // A populate that ran earlier has set the flag; a second one here would double the icons.
    if (!self().getBool("populated"))
        populate();
}

void Genes::populate()
{
    const Element row = self();
    if (!row.has("GeneString") && !row.has("MonsterId"))
        return;

    GeneRowOptions options{.spacing = row.getFloat("Spacing"), .useFlags = row.getInt("useFlags") == 1};
    if (row.has("Layer"))
        options.layer = row.getString("Layer");
    if (row.has("Size"))
        options.size = row.getFloat("Size");

    const std::vector<GeneInfo> infos = row.has("GeneString")
                                            ? GetGeneInfos(host(), row.getString("GeneString"))
                                            : GetGeneInfosForMonsterId(host(), row.get<MonsterTypeId>("MonsterId"));
    row.setSize(buildRow(row, infos, options));
    row.setInt("populated", 1);

    // The row builder knows nothing of the element's visibility, alpha or clipping, so these are
    // passed on once the icons exist.
    if (!row.isVisible())
        hide();
    if (row.has("alpha"))
        update();
    if (row.has("clipX"))
        updateClipping();
}

void Genes::repopulate()
{
    // The old icons must go first, as populate only adds.
    ForEachEntry(self(), [](Element icon) { icon.remove(); });
    populate();
}

void Genes::update()
{
    ForEachEntry(self(), [this](Element icon) { icon["Sprite"].setAlpha(self().getFloat("alpha")); });
}

void Genes::updateClipping()
{
    ForEachEntry(self(), [this](Element icon) { MenuHelpers::SetClipFrom(icon["Sprite"], self()); });
}

void Genes::showIcons(bool visible)
{
    self().setVisible(visible);
    ForEachEntry(self(), [&](Element icon) { icon["Sprite"].setVisible(visible); });
}

void Genes::tint(Color color)
{
    ForEachEntry(self(), [&](Element icon) { icon["Sprite"].setColor(color); });
}

} // namespace menus
