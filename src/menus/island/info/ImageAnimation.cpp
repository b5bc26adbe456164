// The selected object's animation in the object info panel's image frame.

#include "menus/host/Components.h"
#include "menus/host/Costumes.h"
#include "menus/host/Host.h"
#include "menus/host/Islands.h"
#include "menus/host/Metrics.h"
#include "menus/host/Monsters.h"
#include "menus/host/Selection.h"
#include "menus/host/Structures.h"
#include "menus/island/info/Contents.h"

namespace menus::info {

namespace {

constexpr double usualScale = 0.7;
constexpr double usualDrop = 15;   // times the HUD scale
constexpr double floorMargin = 30; // times menu scale X, as are the offsets below
constexpr double dipsterOffset = 10;
constexpr double playingDipsterOffset = 21;
constexpr double epicBoxOffset = 20;

// The "Animation" element and its sprite.
class Image {
public:
    // Keeps a reference to the host and no selection, so an Image is cheap to build again for each
    // use.
    explicit Image(Element element) : element_(element), sprite_(element["Sprite"]), host_(element.host()) {}

    void show(Element imageFrame) const;
    void playDipster() const;

private:
    void showAwake(const UserMonster&, const MonsterType&, Element imageFrame) const;
    bool showSpecialStructure(const Structure&) const;
    void showAsInStore(const Entity&) const;
    void applyCostume() const;

    void setFile(const std::string& file) const { sprite_.setString("animationName", "xml_bin/" + file); }
    void play(std::string_view animation) const { sprite_.setString("animation", animation); }
    // Sets the offset rather than adding to it: a later call replaces an earlier one.
    void lowerSprite(double offset) const { sprite_.setFloat("yOffset", offset * host_.metrics.menuScaleX); }
    void scale(double factor) const
    {
        sprite_.setScale(factor * host_.metrics.menuScaleX, factor * host_.metrics.menuScaleX);
    }
    // Both go by the sprite's size, so they come after the scaling.
    void place(double drop) const { element_.setOffset({sprite_.width() / 2, sprite_.height() / 2 + drop}); }
    void placeAsUsual() const { place(usualDrop * host_.metrics.hudScale); }

    Element element_;
    Element sprite_;
    const Host& host_;
};

// A titansoul without links is not awake on this ground; with soulLinkCount 1 it is.
bool isLinkedTitansoul(const UserMonster& monster, const MonsterType& species)
{
    return species.titansoul && monster.soulLinkCount > 0;
}

// Picks one of three presentations: awake monster, special structure, or as in the store. With no
// selected entity it loads nothing, but still hides the sprite and sets its layer.
void Image::show(Element imageFrame) const
{
    if (const Entity* entity = host_.selection.entity()) {
        const UserMonster* monster = host_.selection.monster();
        const MonsterType* species = host_.selection.monsterType();
        const Structure* structure = host_.selection.structure();

        // Comes before the presentation is chosen, because the crucible then replaces this file
        // with its own.
        setFile(entity->animationFile);
        if (monster && species &&
            (monster->box.isActive() || monster->evolved || isLinkedTitansoul(*monster, *species)))
            showAwake(*monster, *species, imageFrame);
        else if (!structure || !showSpecialStructure(*structure))
            showAsInStore(*entity);

        // Shared by the three presentations, and does nothing for a selection that is not a
        // monster.
        applyCostume();
        if (structure && entity->kind == EntityKind::Attuner)
            host_.components.remapImage(sprite_.id(), "window_placeholder_01.png",
                                        "gfx/attuner_windows/" + structure->attunerWindow);
    }

    // The panel's first moving frame shows it.
    sprite_.set({{"visible", 0}, {"layer", "PopUps"}});
}

void Image::showAwake(const UserMonster& monster, const MonsterType& species, Element imageFrame) const
{
    const Island& island = host_.islands.current();
    // On an amber island every awake monster takes the store animation, on a celestial one just
    // the evolved. A monster there with an active box that has not evolved goes on to "Activate"
    // below.
    if (island.is(IslandKind::Amber) || (island.is(IslandKind::Celestial) && monster.evolved)) {
        play("Store");
        scale(species.vezodo ? 0.3 : usualScale);
        placeAsUsual();
        return;
    }

    play("Activate");
    sprite_.setInt("pingpong", 1);
    // The order of the tests matters: a vezodo is 0.3 on any island that gets here, and a linked
    // titansoul on an underling island gets 0.5, not 0.25.
    if (species.vezodo)
        scale(0.3);
    else if (island.is(IslandKind::Underling, IslandKind::Celestial))
        scale(0.5);
    else
        scale(isLinkedTitansoul(monster, species) ? 0.25 : usualScale);
    // With a frame 200 high and a menu scale of 1, the drop is 100 - 30 = 70. A scaled sprite 80
    // high then gets a vertical offset of 40 + 70 = 110.
    place(imageFrame.height() / 2 - floorMargin * host_.metrics.menuScaleX);
}

// False for a structure that is shown as in the store.
bool Image::showSpecialStructure(const Structure& structure) const
{
    // Returning true tells show that animation, scale and place are settled, so a new case must do
    // them all before it returns.
    switch (host_.selection.kind()) {
    case EntityKind::Crucible:
        setFile(structure.crucibleAnimationFile);
        play(structure.crucibleAnimation);
        scale(0.3);
        // Measured after scaling: a sprite 120 high gets 60 + 20 = 80.
        place(sprite_.height() / 6);
        return true;
    case EntityKind::Awakener:
        play(structure.awakenerClosedAnimation);
        scale(0.5);
        place(sprite_.height() / 6);
        return true;
    case EntityKind::Torch:
        // The host sets the torch's look from its state, so no animation is played by name here.
        host_.structures.applyTorchState(structure.id, sprite_.id());
        scale(0.4);
        place(sprite_.height() / 3);
        return true;
    default: return false;
    }
}

void Image::showAsInStore(const Entity& entity) const
{
    const MonsterType* species = host_.selection.monsterType();
    const Structure* structure = host_.selection.structure();

    play(entity.storeAnimation);
    if (structure && entity.kind == EntityKind::Buddy)
        host_.structures.applyBuddyTint(structure->id, sprite_.id());
    else if (species && species->dipster)
        lowerSprite(dipsterOffset);

    // An epic box monster's offset of 20 replaces a dipster's 10 if both apply; they do not add up
    // to 30.
    const bool isEpicBox = species && species->boxMonster && species->rarity == Rarity::Epic;
    if (isEpicBox)
        lowerSprite(epicBoxOffset);
    scale(isEpicBox ? 0.6 : usualScale);
    placeAsUsual();
}

void Image::applyCostume() const
{
    if (const UserMonster* monster = host_.selection.monster())
        host_.costumes.apply(monster->costume, sprite_.id());
}

// Without an entity or a dipster animation it returns before touching the sprite, which keeps what
// show gave it.
void Image::playDipster() const
{
    const Entity* entity = host_.selection.entity();
    const std::string animation = host_.selection.dipsterAnimation();
    if (!entity || animation.empty())
        return;

    setFile(entity->animationFile);
    play(animation);
    // Replaces the smaller offset from showAsInStore, as the playing animation has its own offset
    // and scale.
    lowerSprite(playingDipsterOffset);
    scale(0.75);
    placeAsUsual();
    applyCostume();
    // Comes last, once the file, the animation and the costume are in place.
    host_.components.resetAnimation(sprite_.id());
}

} // namespace

void setUpAnimation(Element panel)
{
    const Element element = panel["Animation"];
    // Runs at once, while "PlayMe" waits to be called. That handler keeps the element and builds a
    // new Image each time, so it plays for whatever is selected then.
    Image(element).show(panel["ImageFrame"]);
    element.setHandler("PlayMe", [element] { Image(element).playDipster(); });
}

} // namespace menus::info
