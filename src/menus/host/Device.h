#pragma once

#include "menus/host/Api.h"
#include "menus/host/Keys.h"
#include "menus/host/Service.h"

namespace menus {

struct DeviceInfo {
    std::string platform;    // "pc" on desktop computers
    std::string subPlatform; // the shop that the client came from
    std::string type;
    std::string operatingSystem;
    std::string gameVersion;
    Key marketKey = Key::None;
    bool streamingBox = false;
    bool microphone = true;
};

// In device pixels.
struct WindowSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The machine that the client runs on.
class Device : public Service {
public:
    virtual const DeviceInfo& info() const = 0;
    virtual std::string clipboardText() const = 0;
    // For developers: what the client on this machine offers to scripts. See Api.h.
    virtual ApiDescription describeApi() const = 0;

    virtual bool isCurrentWindowSize(WindowSize) const = 0;
    virtual bool isWindowSizeEnabled(WindowSize) const = 0;
    virtual void setWindowSize(WindowSize) = 0;

    // Answered by MsgPermission. The popup is the host's own, with which it explains why it asks.
    virtual void checkPermission(std::string_view name, std::string_view popup) = 0;
    virtual void checkNotificationSettings() = 0;

    bool isDesktop() const { return info().platform == "pc"; }
};

namespace msg {

// The player has answered the system's request for a permission.
struct MsgPermission {
    static constexpr Name type = "game::msg::MsgPermission";
    std::string name;
    bool allowed = false;
};

} // namespace msg

} // namespace menus
