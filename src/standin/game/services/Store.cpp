#include "menus/host/Store.h"

#include "standin/game/Backend.h"
#include "standin/game/Services.h"

namespace standin {

namespace {

class StoreService final : public Serves<Store> {
public:
    using Serves::Serves;

    void setPurchaseEntity(EntityId entity) override { request("setPurchaseEntity", entity); }

    bool isAvailableOnCurrentIsland(EntityId entity) const override { return world.storeEntities.contains(entity); }
    void showEntity(EntityId entity, std::string_view filter) override { request("showStoreEntity", entity, filter); }
};

} // namespace

Store& serveStore(Backend& backend)
{
    return backend.add<StoreService>();
}

} // namespace standin
