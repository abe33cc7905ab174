/*
 * Keeps the lists in static members and copies them to and from one shared record at load and save
 * time. Between those two moments the record can lag behind the lists.
 */
#include "game/collection/BeautyDataStore.h"

#include <algorithm>

#include "game/collection/BeautyUserData.h"

namespace seekpix {
namespace {

bool Holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool BeautyDataStore::IsCompleted(std::int32_t id) { return Holds(completedIds_, id); }

bool BeautyDataStore::IsSaved(std::int32_t id) { return Holds(savedIds_, id); }

void BeautyDataStore::AddCompleted(std::int32_t id) {
    // The linear search before the append keeps ids unique and in order of first addition: adding
    // 5, 8, 5 leaves 5, 8.
    if (!IsCompleted(id)) completedIds_.push_back(id);
}

void BeautyDataStore::AddSaved(std::int32_t id) {
    if (!IsSaved(id)) savedIds_.push_back(id);
}

void BeautyDataStore::InitDefaults() {
    if (!record_) record_ = std::make_shared<BeautyUserData>();
}

void BeautyDataStore::FromData(const std::shared_ptr<BeautyUserData>& record) {
    if (!record) return;
    record_ = record;
    // Copies, so a later AddCompleted or AddSaved reaches the record at the next ToData.
    completedIds_ = record->CompletedIds;
    savedIds_ = record->SavedIds;
}

std::shared_ptr<BeautyUserData> BeautyDataStore::ToData() {
    if (!record_) record_ = std::make_shared<BeautyUserData>();
    record_->CompletedIds = completedIds_;
    record_->SavedIds = savedIds_;
    // The caller shares this object with the store; the next ToData overwrites the lists in it.
    return record_;
}

void BeautyDataStore::Reset() {
    record_.reset();
    completedIds_.clear();
    savedIds_.clear();
}

}  // namespace seekpix
