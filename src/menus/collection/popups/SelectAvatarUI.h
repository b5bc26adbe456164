#pragma once

#include "menus/host/Player.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The avatar picker: the monster portraits that may stand for the player, five to a row and twenty to a page, the
// default avatar first. A tap only marks a portrait; closing the picker applies the choice, once.
//
// Its state lives in the variables of the panel "BG", where the layout's hooks find it. A cell's tap writes its name
// to the panel's "NewSelectedEntryName" and runs "OnEntrySelected".
class SelectAvatarUI : public ElementScript {
public:
    using ElementScript::ElementScript;

    static void describe(HandlerTable&);

    void onPostInit() override { Show(); }
    void queuePop() override { Hide(); }

    void Show();
    void Hide();

    // The layout's hooks.
    void ContentInit();
    void NextPage() { turnTo(panel().getInt("CurrentPage") + 1); }
    void PreviousPage() { turnTo(panel().getInt("CurrentPage") - 1); }
    void OnEntrySelected();

    static constexpr int EntriesPerRow = 5;
    static constexpr int EntriesPerPage = 20;

private:
    Element panel() const { return self()["BG"]; }
    static Avatar avatarOf(Element entry) { return {entry.getInt("Type"), entry.getString("Info")}; }
    // The panel's variables of one avatar.
    struct AvatarPair {
        Name type;
        Name info;
    };
    static constexpr AvatarPair current{"CurrentAvatarType", "CurrentAvatarInfo"};
    static constexpr AvatarPair selected{"SelectedAvatarType", "SelectedAvatarInfo"};

    Avatar pair(AvatarPair) const;
    void setPair(AvatarPair, const Avatar&) const;
    int pageCount() const;

    void turnTo(int page);
    void buildPage();
    Element buildEntry(int index, const Avatar&);

    bool applied_ = false;
};

} // namespace menus
