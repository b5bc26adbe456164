#pragma once

#include "menus/host/Ids.h"
#include "menus/island/BarButton.h"
#include "menus/script/ElementScript.h"

#include <initializer_list>
#include <span>

namespace menus {

struct Island;

// The island screen's row of action buttons. It is rebuilt after every context switch, and then the context's oninit
// handler fits the buttons to the game state. The oninit handlers and the buttons' actions are free functions over this
// class, a file for each topic in bar/; here are the build and the idioms that they share.
class ContextBar : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onInit() override;
    void onTick(double seconds) override;

    Contexts& contexts() const { return host().contexts; }
    bool isIn(std::string_view context) const { return contexts().current() == context; }
    // What the bar is about: the selected object, on the island that the player is on.
    Selection& selection() const { return host().selection; }
    const Island& island() const;

    BarButton operator[](std::string_view id) const { return {self().runtime(), id}; }
    // An empty id stands for no button, so that the rows of a table may pad one fixed-size list.
    void hide(std::span<const std::string_view> ids) const;
    void hide(std::initializer_list<std::string_view> ids) const { hide(std::span(ids.begin(), ids.size())); }

    Element push(std::string_view popup) const;
    // Pushes unless the popup is on top already. Empty when it pushed nothing.
    Element pushOnce(std::string_view popup) const;
    bool isOnTop(std::string_view popup) const;
    Element topPopup() const;
    void closeTopPopup() const;

    void switchTo(std::string_view context) const { contexts().switchTo(context); }
    void switchToDefault() const { switchTo(contexts().defaultContext()); }
    void switchToReturn() const { switchTo(contexts().returnContext()); }
    void rememberContext() const { contexts().setReturnContext(contexts().current()); }
    void openWithReturn(std::string_view context) const;

    // New players do without the extra features: those below level 4, and those whom the tutorial still leads.
    bool isBelowFeatureLevel() const;
    bool lacksExtraFeatures() const;
    // A host without the placement check has every placement.
    bool isPlacementAvailable(std::string_view placement) const;

    // The sell button's image for the current island.
    enum class Selling { Structure, Monster };
    std::string_view sellImage(Selling) const;

    // The soul-unlink confirmation that was accepted last, and the monster that it was for, until the host reports a
    // link removed. Only that monster's action resumes, so a report that never came cannot sell another one later.
    struct PendingUnlink {
        std::string confirmation;
        UserMonsterId monster = UserMonsterId::None;
    };
    PendingUnlink pendingUnlink;

private:
    void populate();
    void repopulate();
    Element buildButton(int index, Point offset);
    void buildContextInfo();

    BarSource* source_ = nullptr;
};

} // namespace menus
