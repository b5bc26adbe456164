#include "menus/island/info/ObjectInfo.h"

#include "menus/host/Contexts.h"
#include "menus/host/InfoPanels.h"
#include "menus/host/Monsters.h"
#include "menus/host/Selection.h"
#include "menus/island/info/Contents.h"

namespace menus {

namespace {

constexpr double marginShare = 1.1;     // of the device margin Y
constexpr double widestUnderlap = 0.44; // of the screen's width
constexpr double castleGeneDrop = -4;   // times menu scale Y
constexpr double castleGenePriority = -4;

} // namespace

// On a small screen a monster's info frame is too wide to stand beside the image and too tall to fit between the bars,
// so both frames move up by as much as it is too tall.
double ObjectInfo::frameEndY() const
{
    const double marginY = metrics().deviceMarginY;
    if (!host().selection.monster())
        return -marginShare * marginY;

    const Rect frame = self()["InfoFrame"].rect();
    const double betweenBars = metrics().screenHeight - 2 * host().contexts.barHeight();
    const bool tooWide = frame.width / metrics().screenWidth > widestUnderlap;
    const bool tooTall = betweenBars <= frame.height;
    if (tooWide && tooTall)
        return -(frame.height - betweenBars) / 2 + marginY;
    return -marginShare * marginY;
}

// A castle that holds a monster shows that one gene, where the gene row would stand: on the frame's bottom edge.
void ObjectInfo::buildGeneRow() const
{
    if (host().selection.monster()) {
        buildMonsterGenes();
        return;
    }
    if (host().selection.kind() != EntityKind::Castle ||
        host().selection.objectName().find("MONSTER_N") == std::string::npos)
        return;

    const Element imageFrame = self()["ImageFrame"];
    const Element icon = imageFrame.create("template_elementicon", "geneItem0");
    icon.set(
        {{"SpriteName", "gene_fire"}, {"SheetName", "xml_resources/hud02.xml"}, {"Size", 0.5}, {"Layer", "PopUps"}});
    icon.place({.offset = {0, castleGeneDrop * metrics().menuScaleY},
                .priority = castleGenePriority,
                .anchors = anchor::center,
                .targetAnchors = anchor::bottom});
    icon.init();
    icon.setPositionBroadcast();
}

void ObjectInfo::setUpAnimation() const
{
    info::setUpAnimation(self());
}

void ObjectInfo::initCurrentView()
{
    View view = View::Bio;
    const MonsterType* species = host().selection.monsterType();
    const UserMonster* monster = host().selection.monster();
    if (host().selection.kind() == EntityKind::Monster && monster && species) {
        switch (host().infoPanels.savedTab()) {
        case InfoTab::Bio: view = View::Bio; break;
        case InfoTab::Likes:
            // A layout without the likes tab opens on the bio.
            view =
                !species->likes.empty() && !monster->likesHidden && self().find("InfoLikes") ? View::Third : View::Bio;
            break;
        case InfoTab::Stats: view = View::Stats; break;
        }
    }
    setCurrentView(view);
}

void ObjectInfo::refreshView()
{
    InfoPanels& saved = host().infoPanels;
    const View view = currentView();

    if (view == View::Bio) {
        showBio();
        saved.saveTab(InfoTab::Bio);
    } else {
        hideBio();
    }

    const Element stats = self()["StatsButton"];
    if (view == View::Stats) {
        drawLit(stats);
        info::showStats(self());
        saved.saveTab(InfoTab::Stats);
    } else {
        drawDimmed(stats);
        info::hideStats(self());
    }

    // Not every layout has the likes tab.
    const Element likesButton = self().find("LikesButton");
    const Element likes = self().find("InfoLikes");
    if (view == View::Third) {
        if (likesButton)
            drawLit(likesButton);
        likes.run("showLikes");
        saved.saveTab(InfoTab::Likes);
    } else {
        // One whose face is hidden stays as it is.
        if (likesButton && likesButton["UpSprite"].isVisible())
            drawDimmed(likesButton);
        likes.run("hideLikes");
    }
}

} // namespace menus
