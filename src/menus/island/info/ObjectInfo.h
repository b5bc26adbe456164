#pragma once

#include "menus/island/info/SharedObjectInfo.h"

namespace menus {

// The info panel of the popups "object_info", "object_info_nexus" and "object_info_underling". Its third tab is the
// selected monster's likes, and it opens a monster on the tab that the host saved last. Its layout contract is the
// shared one (SharedObjectInfo.h) and this:
//
// Parts, each where the layout has one: the likes tab button "LikesButton" ("Touch", "UpSprite") and the likes list
// "InfoLikes", on which it runs the template handlers "showLikes" and "hideLikes". A likes button whose "UpSprite" is
// hidden is left alone.
// Of the host: reads and writes the saved tab (`InfoPanels::savedTab`, `saveTab`), and the monster's likes.
class ObjectInfo : public SharedObjectInfo {
public:
    using SharedObjectInfo::SharedObjectInfo;

    void initCurrentView() override;
    void refreshView() override;

protected:
    double frameEndY() const override;
    void buildGeneRow() const override;
    void setUpAnimation() const override;
    Element thirdTabButton() const override { return self().find("LikesButton"); }
};

} // namespace menus
