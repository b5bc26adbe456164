#pragma once

#include "menus/host/Player.h"
#include "menus/script/ElementScript.h"

namespace menus {

// The avatar picker: the monster portraits that may stand for the player, five to a row and twenty to a page, the
// default avatar first. A tap only marks a portrait; closing the picker applies the choice, once.
//
// Its state lives in the variables of the panel "BG", where the layout's hooks find it. A cell's tap writes its name
// to the panel's "NewSelectedEntryName" and runs "OnEntrySelected". The panel keeps "CurrentPage",
// "CurrentSelectedEntryName", the player's avatar in "CurrentAvatarType" and "CurrentAvatarInfo", and the choice in
// "SelectedAvatarType" and "SelectedAvatarInfo".
//
// The popup "popup_select_avatar". Parts: the panel "BG", answering "Show" and "Hide" (a sliding panel), with the page
// arrows "LeftButton" and "RightButton" (template handlers "enable" and "disable") and the text "PageText"; the dimmer
// "Fade" ("show", "hide").
// Layout data runs `ContentInit` on "BG" and binds `NextPage`, `PreviousPage` and `OnEntrySelected` with "BG"; the
// panel's hide removes the popup.
// Templates it creates: "template_select_avatar_entry", the cells "entry" and their index on the page, with "Type" and
// "Info"; it runs their template handlers "Select" and "Unselect".
// Of the host: the player's avatar and its portraits (`Player::profile`, `avatarPortraits`, `clearAvatarPortraits`),
// and `Player::setAvatar` as it closes; the screen width and the menu scale; plays "audio/sfx/menu_slide.wav".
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
