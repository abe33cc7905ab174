#pragma once
// The pool of scene objects made from templates: Spawn hands out a copy (an idle one of the same path when
// there is one), Release takes it back deactivated or destroys it, and every scene change purges the idle
// copies. Each live copy holds one reference to its template in the resource manager. Main thread only.
//
// Every record is in exactly one place: the record pool, the spawned table (handed out), or the spawned
// table and an idle list (InPool set).
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assets/PoolObjectItem.h"
#include "core/assets/RecordPool.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace seekpix {

class ObjectManager {
public:
    static constexpr int RecordPoolCapacity = 100;
    using ObjectRef = plat::engine::Ref<plat::engine::SceneObject>;

    static ObjectManager& Instance();
    // Drops the instance; the next Instance() starts afresh. For shutdown and tests.
    static void DestroyInstance();

    ObjectRef Spawn(std::string_view path);
    bool Release(const ObjectRef& object, bool destroy);
    bool ReleaseList(const std::vector<ObjectRef>& objects, bool destroy);
    void DestroyAll(std::uint32_t crc);
    void PurgeForSceneChange();
    std::shared_ptr<PoolObjectItem> TakeFromPool(std::uint32_t crc);

    // Inspection.
    std::size_t SpawnedCount() const { return spawned_.size(); }
    std::size_t IdleCount(std::uint32_t crc) const;
    std::size_t IdleListCount() const { return idle_.size(); }
    const RecordPool<PoolObjectItem>& Records() const { return records_; }

    ObjectManager() = default;
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

private:
    void GiveBack(const std::shared_ptr<PoolObjectItem>& record);
    // A record whose copy no longer exists: out of the spawned table, its template reference given back, the
    // record returned.
    void DropDeadRecord(const std::shared_ptr<PoolObjectItem>& record);

    RecordPool<PoolObjectItem> records_{RecordPoolCapacity};
    std::unordered_map<int, std::shared_ptr<PoolObjectItem>> spawned_;
    std::unordered_map<std::uint32_t, std::deque<std::shared_ptr<PoolObjectItem>>> idle_;
    std::mutex idleLock_;
};

}  // namespace seekpix
