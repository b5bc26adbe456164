/*
 * Builds and drives an info panel whose variants fill in the vertical position, gene row,
 * animation and third tab. Initialisation caches the frames, sets up their slides and hangs
 * further steps on the children's own initialisation; onPostInit then picks a tab and starts the
 * slide-in. The current tab is a variable on the root that the tab buttons write and refreshView
 * reads. Scrolling runs through the swiper: marker drags feed it, and each tick copies its offset
 * to the text and marker. Closing ends when the dimmer has faded, not when the frames arrive.
 */
#include "menus/island/info/SharedObjectInfo.h"

#include "menus/gamedata/Genes.h"
#include "menus/host/Audio.h"
#include "menus/host/Contexts.h"
#include "menus/host/Monsters.h"
#include "menus/host/ScriptMemory.h"
#include "menus/host/Selection.h"
#include "menus/host/Text.h"
#include "menus/island/info/Contents.h"
#include "menus/toolkit/BasicPanel.h"
#include "menus/toolkit/MenuHelpers.h"
#include "menus/toolkit/Placeholders.h"
#include "menus/toolkit/ScrollTrack.h"
#include "menus/toolkit/Swiper.h"

namespace menus {

namespace {

namespace slide = MenuElementPositionOffsetTransition;

// Offsets are times the named scale.
constexpr double infoFrameRestX = -300; // window scale X
constexpr double imageFrameStartX = 30; // HUD scale
constexpr double imageFrameEndX = -160; // window scale X
constexpr double imageFrameSeconds = 0.25;
constexpr double infoFrameSeconds = 0.3;

constexpr int memoryStepSize = 20;

constexpr double geneSpacing = -2; // HUD scale
constexpr double geneDrop = -4;    // menu scale Y
constexpr double genePriority = -4;

constexpr int nameLimit = 16;             // characters
constexpr double renamedTitleSize = 0.35; // HUD scale
constexpr double pressedBrightness = 0.5;

constexpr std::string_view layerPopUps = "PopUps";
constexpr std::string_view layerBar = "ContextBar";
constexpr std::string_view layerClipping = "Clipping";
constexpr std::string_view buttonSheet = "xml_resources/buttons01.xml";
constexpr std::string_view fadeImage = "gfx/fade_sprite";
constexpr double autoScaleFactor = 0.01;

// Every label is auto-scaled; the stats label leaves the factor of that scaling to its layout.
enum class ScaleFactor { Small, Layouts };

void setUpLabel(Element text, std::string_view content, double size, ScaleFactor factor = ScaleFactor::Small)
{
    text.set({{"multiline", 0},
              {"font", text.host().text.textFont()},
              {"size", size},
              {"hAlign", "center"},
              {"text", content},
              {"autoScale", 1}});
    // With Layouts the factor is not touched, so whatever the layout gave the label stays in
    // force.
    if (factor == ScaleFactor::Small)
        text.setFloat("autoScaleFactor", autoScaleFactor);
}

void setUpFade(Element sprite, double scaleX, double rotation = 0)
{
    const Metrics& metrics = sprite.host().metrics;
    sprite.set({{"spriteName", fadeImage}, {"layer", layerClipping}, {"rotation", rotation}});
    sprite.setScale(scaleX * metrics.menuScaleX, 0.5 * metrics.menuScaleY);
}

} // namespace

void SharedObjectInfo::describe(HandlerTable& handlers)
{
    handlers.add("initCurrentView", &SharedObjectInfo::initCurrentView);
    handlers.add("refreshView", &SharedObjectInfo::refreshView);
}

// --- Opening ---

void SharedObjectInfo::onInit()
{
    // These four are looked up first because the steps below and every later tick use the cached
    // elements.
    imageFrame_ = self()["ImageFrame"];
    infoFrame_ = self()["InfoFrame"];
    topFade_ = self()["FadeSprite"]["Sprite"];
    bottomFade_ = self()["BotFadeSprite"]["Sprite"];
    // onTick compares the frame's offset with this value to find the end of the slide-in, so it
    // has to be the same number that the transition gets as its end.
    infoFrameEndX = infoFrameRestX * metrics().windowScaleX;
    infoFrameEndY = frameEndY();

    // The frame's own initialisation comes later, and keeps what is set here. Without the frame the panel still opens
    // and closes.
    if (BasicPanel* image = imageFrame_.needScript<BasicPanel>()) {
        image->Init();
        // Drops any callback for the end of the image frame's hide, since closing is finished by
        // the dimmer's callback alone.
        image->OffsetTransition.onDoneHide = {};
        // Start and end share one Y, so the frame moves only sideways. With both scales at 2 it
        // goes from 60 to -320.
        image->OffsetTransition.startX = imageFrameStartX * metrics().hudScale;
        image->OffsetTransition.startY = infoFrameEndY;
        image->OffsetTransition.endX = imageFrameEndX * metrics().windowScaleX;
        image->OffsetTransition.endY = infoFrameEndY;
        image->OffsetTransition.duration = imageFrameSeconds;
        image->OffsetTransition.ease = ease::linear;
    }

    // Takes 0.3 seconds against the image frame's 0.25, so this is the later of the two to arrive,
    // and the one whose arrival ends the slide-in.
    slide::OnInit(infoFrame_, {.duration = infoFrameSeconds,
                               .startX = 0,
                               .startY = infoFrameEndY,
                               .endX = infoFrameEndX,
                               .endY = infoFrameEndY});

    // Needs imageFrame_, the parent of the gene icons, to be set already.
    buildGeneRow();

    // Each stop is paired with one restart through the flag, which restartMemoryCollection clears.
    host().memory.stopCollection();
    holdsMemoryCollection_ = true;

    setUpComponents();
    info::setUpStats(self());
    info::setUpCountdown(self());
    // Goes through the virtual method, so the variant decides what the animation's initialisation
    // does.
    handle(self()["Animation"], "onInit", [this] { setUpAnimation(); });
    handle(self()["FadedBG"], "onDoneHide", [this] { onDimmerHidden(); });
}

void SharedObjectInfo::buildMonsterGenes() const
{
    // Without a selected monster type no row is built, and the panel opens without genes.
    const MonsterType* species = host().selection.monsterType();
    if (!species)
        return;

    Genes::InitForMonsterId(species->id, imageFrame_,
                            {.spacing = geneSpacing * metrics().hudScale,
                             .layer = layerPopUps,
                             .prefix = "geneItem",
                             .priority = genePriority,
                             .vAnchor = VAnchor::Bottom,
                             .offsetY = geneDrop * metrics().menuScaleY});
}

// Each runs in the child's own initialisation, after the panel's.
void SharedObjectInfo::setUpComponents()
{
    // The closures below capture this by value, which copies the metrics, so they do not depend on
    // the reference once this method has returned.
    const Metrics& scale = metrics();
    const Element info = infoFrame_;
    info["Sprite"].after("onInit", [info, scale] {
        info["Sprite"].set({{"spriteName", "gfx/menu/Black9SFrame50"},
                            {"nineSlice", 1},
                            {"borderTop", 50},
                            {"borderBottom", 50},
                            {"borderLeft", 50},
                            {"borderRight", 50},
                            {"borderIncluded", 1},
                            {"size", 0.5 * scale.menuScaleX},
                            {"layer", layerPopUps}});
    });

    const Element cover = self()["BlackCover"]["Sprite"];
    cover.after("onInit", [cover] {
        cover.set({{"spriteName", "__BUILTIN__WHITE_TEXTURE"},
                   {"nineSlice", 1},
                   {"borderTop", 1},
                   {"borderBottom", 1},
                   {"borderLeft", 1},
                   {"borderRight", 1},
                   {"borderIncluded", 1},
                   {"size", 0.5},
                   {"layer", layerBar}});
        // The sprite is a plain white texture, so the tint alone makes it black.
        cover.setColor(color::black);
    });

    const Element bar = self()["ScrollBar"]["Sprite"];
    bar.after("onInit", [bar, scale] {
        bar.set({{"spriteName", "scroll_bar_01"},
                 {"sheetName", buttonSheet},
                 {"size", 0.3 * scale.menuScaleY},
                 {"layer", layerBar}});
    });

    const Element marker = self()["ScrollMarker"];
    marker.after("onInit", [marker, scale] {
        marker["Marker"].set({{"useOffsets", 1},
                              {"spriteName", "scroll_bar_dot"},
                              {"sheetName", buttonSheet},
                              {"size", 0.3 * scale.menuScaleY},
                              {"layer", layerBar}});
        ScrollTrack::initMarker(marker);
    });

    // The member is copied into the closure under a new name, so the closure holds the element
    // itself and not the panel.
    topFade_.after("onInit", [fade = topFade_] { setUpFade(fade, 17); });
    bottomFade_.after("onInit", [fade = bottomFade_] {
        setUpFade(fade, 15.5);
        // Both horizontal fades use the same image; flipping it makes this one fade the opposite
        // way.
        fade.setInt("vFlip", 1);
    });
    const Element right = self()["RightFadeSprite"]["Sprite"];
    // The side fades are that same image again, turned a quarter to the right or left.
    right.after("onInit", [right] { setUpFade(right, 16, 90); });
    const Element left = self()["LeftFadeSprite"]["Sprite"];
    left.after("onInit", [left] { setUpFade(left, 16, -90); });

    const Element title = self()["ImageTitle"]["Sprite"];
    title.after("onInit", [title, scale] {
        title.set({{"spriteName", "button_continue_green"},
                   {"sheetName", buttonSheet},
                   {"size", 0.5 * scale.menuScaleX},
                   {"layer", layerPopUps}});
    });

    const Element countdown = self()["TimeRemainingText"];
    countdown.after("onInit", [countdown, scale] {
        setUpLabel(countdown["AvailableUntil"], "ACTIVE_UNTIL", 0.3 * scale.hudScale);
        countdown["AvailableUntil"].setString("layer", layerPopUps);
        const Element time = countdown["TimerText"];
        setUpLabel(time, "", 0.3 * scale.menuScaleY);
        time.set({{"textPadding", 3 * scale.menuScaleX}, {"layer", layerPopUps}});
    });

    setUpTabButton(self()["BioButton"], View::Bio);
    setUpTabButton(self()["StatsButton"], View::Stats);
    // May be an empty element, which setUpTabButton passes over.
    setUpTabButton(thirdTabButton(), View::Third);
    const Element bio = self()["BioButton"];
    bio.after("onInit", [bio, scale] {
        setUpLabel(bio["Label"], bio.host().text.translate("BIO"), 0.3 * scale.hudScale);
        bio["Label"].setString("layer", layerBar);
    });
    bio.after("setInvisible", [bio] { bio["Label"].setVisible(false); });
    const Element stats = self()["StatsButton"];
    stats.after("onInit", [stats, scale] {
        const std::string label = stats.host().text.translate("STATS_LABEL");
        setUpLabel(stats["Label"], label, 0.3 * scale.hudScale, ScaleFactor::Layouts);
        // Only a translation that contains white space may wrap. A single word stays on one line
        // and is fitted by auto-scaling.
        stats["Label"].set(
            {{"multiline", label.find_first_of(" \t\n\r\f\v") != std::string::npos}, {"layer", layerBar}});
    });

    setUpTexts();
    setUpRename();
    setUpBioScrolling();
}

// A monster's name is the player's own text, which no translation and no placeholder touches.
void SharedObjectInfo::setUpTexts()
{
    const Element title = self()["ImageTitle"]["Text"];
    title.after("onInit", [title] {
        const Selection& selection = title.host().selection;
        title.set({{"text", selection.objectName()}, {"noTranslate", selection.monster() != nullptr}});
    });

    const Element bio = self()["InfoContent"]["Text"];
    bio.after("onInit", [bio] {
        const Host& host = bio.host();
        const Entity* entity = host.selection.entity();
        // The selection is read when the text initialises, not when this was installed, so it can
        // be gone by then; the text is then left as it was.
        if (!entity)
            return;
        // The text is translated here so that the name can be put in for "XXX". The finished text
        // is then marked as not to be translated again.
        bio.set({{"text", replacePlaceholders(host.text.translate(entity->descriptionKey),
                                              {{"XXX", host.selection.objectName()}})},
                 {"noTranslate", 1}});
    });
}

// A touch that began on the button switches to its tab, wherever it ends.
void SharedObjectInfo::setUpTabButton(Element button, View view)
{
    if (!button)
        return;

    const Element touch = button["Touch"];
    // The view is stored first because refreshView reads it back from the root to decide what to
    // show.
    const auto choose = [this, view] {
        setCurrentView(view);
        refreshView();
    };
    touch.after("onTouchUp", choose);
    touch.after("onTouchRelease", choose);
}

void SharedObjectInfo::setUpRename()
{
    const Element title = self()["ImageTitle"];
    const Element touch = title["Touch"];
    const Element sprite = title["Sprite"];
    // Halves the title's brightness while it is pressed. Both ways for a touch to end restore
    // white, but only "onTouchUp" goes on to ask for a name.
    touch.setHandler("onTouchDown", [sprite] {
        sprite.setColor({pressedBrightness, pressedBrightness, pressedBrightness});
    });
    touch.setHandler("onTouchRelease", [sprite] { sprite.setColor(color::white); });
    touch.setHandler("onTouchUp", [this, sprite] {
        sprite.setColor(color::white);
        titleTouchUp();
    });
    title.setHandler("gotMsgRequestNameMonster", [this, title](const msg::MsgRequestNameMonster& renamed) {
        gotMsgRequestNameMonster(title, renamed.id);
    });
}

void SharedObjectInfo::titleTouchUp() const
{
    // Only monsters can be renamed; for other objects a tap on the title just gives the press
    // effect.
    if (!host().selection.monster())
        return;

    const std::string title = host().text.translate("ENTER_MONSTER_NAME");
    const std::string name = host().selection.objectName();
    host().selection.askForName({.id = "MONSTER_NAME", .title = title, .defaultText = name, .limit = nameLimit});
}

void SharedObjectInfo::gotMsgRequestNameMonster(Element title, UserMonsterId renamed) const
{
    // The answer arrives later, when another monster or nothing may be selected. Comparing the ids
    // keeps a different monster's rename from redrawing this title.
    const UserMonster* monster = host().selection.monster();
    if (!monster || monster->id != renamed)
        return;

    // Shows the name as the selection now holds it, and uses the message only for its id.
    title["Text"].set({{"text", host().selection.objectName()},
                       {"noTranslate", 1},
                       {"size", renamedTitleSize * metrics().hudScale},
                       {"autoScale", 1}});
}

// --- The bio text ---

void SharedObjectInfo::setUpBioScrolling()
{
    const Element swiper = infoFrame_["Swiper"];
    // Measures again each time it runs, so it has to run after the text has its content. A text
    // 500 high in a box of 300 scrolls by 200; one of 250 gives 0, not -50.
    swiper.setHandler("refresh", [this, swiper] {
        Swiper(swiper).listenToTouches(infoFrame_);
        const Element box = self()["InfoContent"];
        const double size = std::max(0.0, box["Text"].height() - box.height());
        Swiper(swiper).setScrollSize(size);
        // Kept on the frame as well, where the marker's drag handler reads it.
        infoFrame_.setFloat("scrollSize", size);
    });

    const Element marker = self()["ScrollMarker"];
    // Passes the marker's stored offset to the swiper. The text is not moved here; tickBio does
    // that on the next tick.
    swiper.setHandler("setScrollOffsetToMarker",
                      [swiper, marker] { Swiper(swiper).setScrollOffset(marker.getFloat("scrollOffset")); });

    handle(marker["Touch"], "onTouchDrag", [this, marker, swiper](const Touch& finger) {
        const ScrollTrack track{.bar = self()["ScrollBar"], .marker = marker};
        track.dragMarker(finger.position, infoFrame_.getFloat("scrollSize"), swiper);
    });
}

// Moves the text and the marker to where the swiper stands.
void SharedObjectInfo::tickBio() const
{
    const Element swiper = infoFrame_["Swiper"];
    const Element text = self()["InfoContent"]["Text"];
    // The swiper is the one source of the position, so swipes and marker drags both reach the text
    // this way. While the two offsets agree there is nothing to move.
    const double offset = Swiper(swiper).scrollOffset();
    if (text.offset().y == offset)
        return;

    text.setOffset({text.offset().x, offset});
    const ScrollTrack track{.bar = self()["ScrollBar"], .marker = self()["ScrollMarker"]};
    track.placeMarker(offset, Swiper(swiper).scrollSize());
}

bool SharedObjectInfo::isBioTallerThanBox() const
{
    const Element box = self()["InfoContent"];
    // A text exactly as high as its box counts as fitting, which matches the scroll size of 0 that
    // "refresh" works out for it.
    return box["Text"].height() > box.height();
}

void SharedObjectInfo::showScrollBar(bool shown) const
{
    self()["ScrollBar"]["Sprite"].setVisible(shown);
    // The marker and its inner "Marker" are switched separately, and both must follow the bar.
    const Element marker = self()["ScrollMarker"];
    marker.setVisible(shown);
    marker["Marker"].setVisible(shown);
}

void SharedObjectInfo::showBio() const
{
    self()["InfoContent"]["Text"].setVisible(true);
    // The frame's touch area serves the swiper, so it is on only while the bio is there to be
    // scrolled.
    infoFrame_["Touch"].setEnabled(true);
    showScrollBar(isBioTallerThanBox());
    drawLit(self()["BioButton"]);
}

void SharedObjectInfo::hideBio() const
{
    drawDimmed(self()["BioButton"]);
    self()["InfoContent"]["Text"].setVisible(false);
    infoFrame_["Touch"].setEnabled(false);
    showScrollBar(false);
}

void SharedObjectInfo::drawLit(Element tabButton)
{
    tabButton.run("enable");
    // The current tab's button cannot be pressed again, so choosing a tab always means changing to
    // another one.
    tabButton["Touch"].setEnabled(false);
}

void SharedObjectInfo::drawDimmed(Element tabButton)
{
    tabButton.run("disable");
    tabButton["Touch"].setEnabled(true);
}

// --- Sliding ---

void SharedObjectInfo::onPostInit()
{
    // Stores the opening view, which refreshView then reads; the other order would draw the tab
    // from a variable not yet chosen.
    initCurrentView();
    refreshView();
    imageFrame_.run("Show");
    slide::Show(infoFrame_);
    host().audio.playSound("audio/sfx/menu_slide.wav");
    // Makes onTick watch for the end of the slide and keep the clip up to date until then.
    transitionState_ = Motion::SlidingIn;

    const Element swiper = infoFrame_["Swiper"];
    // Sets the swiper's direction and mode, then runs the handler from setUpBioScrolling to
    // measure the text.
    Swiper(swiper).configure(SwipeDirection::Vertical, SwipeMode::Free, Swiper::defaultSteps);
    swiper.run("refresh");
    // Only ever hides. Showing the bar here would be wrong when the panel opens on another tab,
    // where hideBio has already hidden it.
    if (!isBioTallerThanBox())
        showScrollBar(false);
}

void SharedObjectInfo::onTick(double seconds)
{
    // The slide and the bio are ticked even at rest, because the text can be scrolled at any time;
    // the rest of the method is for a moving panel.
    slide::OnTick(infoFrame_, seconds, infoFrameSlide_);
    tickBio();
    if (transitionState_ == Motion::Resting)
        return;

    // One that was given nothing to play, for nothing was selected, stays hidden.
    const Element animation = self()["Animation"]["Sprite"];
    if (!animation.isVisible() && animation.has("animationName"))
        animation.setVisible(true);

    // The frame slides left from 0 towards a negative offset, so "at or below the end" means
    // arrived: at a window scale of 1, once it stands at -300. While closing, the state differs
    // and this cannot fire.
    if (transitionState_ == Motion::SlidingIn && infoFrame_.offset().x <= infoFrameEndX) {
        restartMemoryCollection();
        transitionState_ = Motion::Resting;
    }

    // Read on each moving tick because the fades travel with the panel. The tick that ends the
    // slide-in still gets here, so the clip is left at the resting position.
    const Rect top = topFade_.rect();
    const Rect bottom = bottomFade_.rect();
    // Spans from the top fade's upper edge to the bottom fade's lower edge. A top of 100 and a
    // bottom fade ending at 450 give a height of 350.
    MenuHelpers::setLayerClip(host(), layerClipping,
                              {.x = top.x, .y = top.y, .width = top.width, .height = bottom.bottom() - top.y});
    host().memory.stepCollection(memoryStepSize);
}

// --- Closing ---

// A second request while closing starts all three hides again from their open ends.
void SharedObjectInfo::queuePop()
{
    host().contexts.setBarVisible(false);
    // Replaces SlidingIn if the panel was still opening, so a half-open panel closes without first
    // counting as arrived. The state stays at Closing until the panel is removed.
    transitionState_ = Motion::Closing;
    self()["FadedBG"].run("Hide");
    imageFrame_.run("Hide");
    slide::Hide(infoFrame_);
}

void SharedObjectInfo::onDimmerHidden()
{
    self()["FadedBG"]["Touch"].setEnabled(false);
    // If the slide-in was cut short, collection is still held off at this point and is resumed
    // here, before the panel goes.
    restartMemoryCollection();
    self().root().remove();
    host().contexts.switchTo(host().contexts.returnContext());
}

void SharedObjectInfo::onDestroy()
{
    // Covers a panel that is destroyed without its dimmer ever finishing. After a normal close
    // this does nothing.
    restartMemoryCollection();
}

void SharedObjectInfo::restartMemoryCollection()
{
    // Reads and clears the flag in one step, so whichever of the three callers comes first does
    // the work and the later ones return here.
    if (!std::exchange(holdsMemoryCollection_, false))
        return;

    // Clears up in one full pass what gathered during the slide, and then lets automatic
    // collection run again.
    host().memory.collectAll();
    host().memory.restartCollection();
}

} // namespace menus
