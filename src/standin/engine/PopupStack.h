#pragma once

#include "menus/host/Popups.h"
#include "standin/engine/Common.h"

namespace standin {

// The popups that are up, over the screen's root.
class PopupStack final : public Popups {
public:
    explicit PopupStack(Engine& engine) : engine_(engine) {}

    // From the bottom up.
    const std::vector<NodeId>& roots() const { return roots_; }
    // The tree tells of each root that it removes.
    void forget(NodeId root);
    // Removes every popup and the screen's root, the top one first, but the one kept.
    void clear(NodeId kept = NodeId::None);
    // Puts a popup that is up on top again.
    void raise(NodeId root);

    NodeId push(std::string_view name) override;
    void closeTop() override;
    void closeContextPopup() override { closeTop(); }
    void removeTop() override;
    std::size_t count() const override { return roots_.size(); }
    std::string_view topName() const override;
    NodeId fromTop(std::size_t depth) const override;

private:
    Engine& engine_;
    std::vector<NodeId> roots_;
};

} // namespace standin
