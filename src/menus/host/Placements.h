#pragma once

#include "menus/host/Name.h"
#include "menus/host/Service.h"

namespace menus {

// Placements are named pieces of content that the host fetches: promotions, help pages and rewarded videos.
class Placements : public Service {
public:
    // Fetches a list, for the popup on top, or a placement, which MsgPlacementInfo or one of the failures answers.
    virtual void loadNewsFlash(std::string_view id) = 0;
    // The same with further arguments, whose meaning is the host's.
    virtual void loadNewsFlash(std::string_view id, bool, int, int) = 0;
    // Shows a placement of promotions; the flags' meaning is the host's.
    virtual void showPlacement(std::string_view placement, bool, bool) = 0;
};

// Where the host lacks this service, every placement counts as available.
class PlacementCheck : public Service {
public:
    virtual bool isAvailable(std::string_view placement) const = 0;
};

// Where the host has it: shows the news flash of a placement that MsgPlacementInfo reported fetched. Without it a
// fetched placement shows nothing.
class PlacementNewsFlashes : public Service {
public:
    virtual void showNewsFlash(std::string_view placement, int index) = 0;
};

namespace msg {

struct MsgPlacementInfo {
    static constexpr Name type = "game::msg::MsgPlacementInfo";
    std::string name;
};

struct MsgPlacementInfoFail {
    static constexpr Name type = "game::msg::MsgPlacementInfoFail";
    std::string name;
};

struct MsgPlacementImageFail {
    static constexpr Name type = "game::msg::MsgPlacementImageFail";
    std::string name;
};

} // namespace msg

} // namespace menus
