#pragma once
// The running picture progress: the ids of completed pictures (in completion order) and of pictures saved
// to the gallery, each at most once. It is saved and loaded through BeautyUserData with the other records.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

namespace seekpix {

class BeautyUserData;

class BeautyDataStore {
public:
    static bool IsCompleted(std::int32_t id);
    static bool IsSaved(std::int32_t id);
    static void AddCompleted(std::int32_t id);
    static void AddSaved(std::int32_t id);

    // Creates the record when there is none; the lists stay as they are.
    static void InitDefaults();
    // Takes the record and its lists; a null record is ignored.
    static void FromData(const std::shared_ptr<BeautyUserData>& record);
    // The record (created when missing) holding the store's lists.
    static std::shared_ptr<BeautyUserData> ToData();

    static const std::shared_ptr<BeautyUserData>& Record() { return record_; }
    static const std::vector<std::int32_t>& CompletedIds() { return completedIds_; }
    static const std::vector<std::int32_t>& SavedIds() { return savedIds_; }

    // Tests start from an empty store.
    static void Reset();

private:
    static inline std::shared_ptr<BeautyUserData> record_;
    static inline std::vector<std::int32_t> completedIds_;
    static inline std::vector<std::int32_t> savedIds_;
};

}  // namespace seekpix
