#include "core/assets/ObjectManager.h"

#include <string>

#include "core/assets/Crc32.h"
#include "core/assets/ResourceErrorLog.h"
#include "core/assets/ResourceManager.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TemplateAsset.h"

namespace seekpix {
namespace {

using plat::engine::SceneObject;
using plat::engine::TemplateAsset;

std::unique_ptr<ObjectManager>& Slot() {
    static std::unique_ptr<ObjectManager> instance;
    return instance;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ObjectManager& ObjectManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ObjectManager>();
    return *slot;
}

void ObjectManager::DestroyInstance() { Slot().reset(); }

std::size_t ObjectManager::IdleCount(std::uint32_t crc) const {
    auto found = idle_.find(crc);
    return found == idle_.end() ? 0 : found->second.size();
}

void ObjectManager::GiveBack(const std::shared_ptr<PoolObjectItem>& record) {
    record->Clear();
    records_.Recycle(record);
}

ObjectManager::ObjectRef ObjectManager::Spawn(std::string_view path) {
    if (path.empty()) {
        ReportResourceError("ObjectManager: Spawn without a path");
        return nullptr;
    }
    const std::uint32_t key = Crc32::Compute(path);
    std::shared_ptr<PoolObjectItem> item = TakeFromPool(key);
    const bool fromPool = item != nullptr;
    if (!item) {
        auto record = records_.Spawn();
        record->Crc = key;
        auto& resources = ResourceManager::Instance();
        const bool loaded = resources.LoadItem(path, record.get()) && record->ResItem && record->ResItem->Asset;
        auto templ = loaded ? std::dynamic_pointer_cast<TemplateAsset>(record->ResItem->Asset) : nullptr;
        ObjectRef copy;
        if (templ) {
            try {
                // Sprites named by the template load through the resource manager like any other asset.
                copy = templ->Instantiate(nullptr, [&resources](const std::string& spritePath) {
                    return std::shared_ptr<const plat::engine::Sprite>(resources.LoadAsset<plat::engine::Sprite>(spritePath));
                });
            } catch (const plat::engine::Exception& error) {
                ReportResourceError("ObjectManager: template cannot be instantiated: " + std::string(path) + ": " +
                                    error.what());
            }
        }
        if (!copy) {
            // The load counted a reference for a copy that does not exist; the record goes back unused.
            if (loaded) {
                resources.DecRef(key);
                resources.ReleaseByCrc(key, false, false);
            }
            GiveBack(record);
            return nullptr;
        }
        record->Object = copy;
        item = std::move(record);
    }
    if (fromPool && !item->Object->activeSelf()) item->Object->SetActive(true);
    item->InstanceId = item->Object->GetInstanceID();
    spawned_.try_emplace(item->InstanceId, item);
    return item->Object;
}

std::shared_ptr<PoolObjectItem> ObjectManager::TakeFromPool(std::uint32_t crc) {
    auto found = idle_.find(crc);
    if (found == idle_.end() || found->second.empty()) return nullptr;
    auto record = std::move(found->second.front());
    found->second.pop_front();
    if (!record->Object) {
        // The copy died with its scene while idle. It still held a reference to its template: give it back,
        // or the template and its bundle could never be unloaded, and return the record.
        DropDeadRecord(record);
        ResourceManager::Instance().ReleaseByCrc(crc, false, false);
        return nullptr;
    }
    std::string name = record->Object->name();
    if (EndsWith(name, TemplateAsset::CloneSuffix)) {
        name.resize(name.size() - TemplateAsset::CloneSuffix.size());
        record->Object->SetName(std::move(name));
    }
    record->InPool = false;
    return record;
}

void ObjectManager::DropDeadRecord(const std::shared_ptr<PoolObjectItem>& record) {
    if (auto spawned = spawned_.find(record->InstanceId); spawned != spawned_.end() && spawned->second == record)
        spawned_.erase(spawned);
    if (record->ResItem) ResourceManager::Instance().DecRef(record->Crc);
    GiveBack(record);
}

bool ObjectManager::Release(const ObjectRef& object, bool destroy) {
    if (!object) {
        ReportResourceError("ObjectManager: release of no object");
        return false;
    }
    auto found = spawned_.find(object->GetInstanceID());
    if (found == spawned_.end()) {
        ReportResourceError("ObjectManager: release of an object not from the pool: " + object->name());
        return false;
    }
    auto record = found->second;
    if (record->InPool) {
        ReportResourceError("ObjectManager: release of an object already in the pool: " + object->name());
        return false;
    }
    if (destroy) {
        spawned_.erase(found);
        SceneObject::Destroy(object.get());
        auto& resources = ResourceManager::Instance();
        const std::uint32_t key = record->Crc;
        resources.DecRef(key);
        resources.ReleaseByCrc(key, true, false);
        GiveBack(record);
        return true;
    }
    record->InPool = true;
    record->InstanceId = object->GetInstanceID();
    object->SetActive(false);
    idle_[record->Crc].push_back(std::move(record));
    return true;
}

bool ObjectManager::ReleaseList(const std::vector<ObjectRef>& objects, bool destroy) {
    for (const auto& object : objects) Release(object, destroy);
    return true;
}

void ObjectManager::DestroyAll(std::uint32_t crc) {
    idle_.erase(crc);
    std::vector<std::shared_ptr<PoolObjectItem>> doomed;
    for (auto& [id, record] : spawned_)
        if (record->Crc == crc) doomed.push_back(record);
    auto& resources = ResourceManager::Instance();
    for (auto& record : doomed) {
        if (record->Object) SceneObject::Destroy(record->Object.get());
        spawned_.erase(record->InstanceId);
        resources.DecRef(crc);
        GiveBack(record);
    }
}

// The purge destroys only copies that are idle or that died with the old scene, and unloads a template only
// when no copy references it any more. Forcing the unload of every template that had an idle copy, as the purge
// once did, also destroyed that template's live, handed-out copies, objects that survive scene loads among
// them; and dead copies never gave their references back, so their templates and bundles stayed loaded for
// good.
void ObjectManager::PurgeForSceneChange() {
    auto& resources = ResourceManager::Instance();
    {
        std::lock_guard lock(idleLock_);
        std::vector<std::uint32_t> keys;
        keys.reserve(idle_.size());
        for (auto& [key, list] : idle_) keys.push_back(key);
        for (const std::uint32_t key : keys) {
            auto found = idle_.find(key);
            if (found == idle_.end()) continue;
            // The list leaves the table before its records are handled, so that an unload below, whose
            // DestroyAll drops the template's idle list, cannot drop it from under this loop.
            auto list = std::move(found->second);
            idle_.erase(found);
            for (auto& record : list) {
                // A record that is no longer spawned under its id was returned already.
                auto spawned = spawned_.find(record->InstanceId);
                if (spawned == spawned_.end() || spawned->second != record) continue;
                spawned_.erase(spawned);
                if (record->Object) SceneObject::Destroy(record->Object.get());
                if (record->ResItem) {
                    resources.DecRef(key);
                    resources.ReleaseByCrc(key, true, false);
                }
                GiveBack(record);
            }
        }
    }

    // Handed-out copies that died with the old scene give their references back the same way.
    std::vector<int> dead;
    for (auto& [id, record] : spawned_)
        if (!record->Object) dead.push_back(id);
    for (const int id : dead) {
        auto found = spawned_.find(id);
        if (found == spawned_.end()) continue;
        auto record = found->second;
        const std::uint32_t key = record->Crc;
        const bool referenced = record->ResItem != nullptr;
        DropDeadRecord(record);
        if (referenced) resources.ReleaseByCrc(key, true, false);
    }
    plat::engine::Resources::UnloadUnusedAssets();
}

}  // namespace seekpix
