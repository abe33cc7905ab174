/*
 * Supplies three small records for the manager tests, sharing one base that holds their data and
 * notes its calls in a common journal. The journal outlives a test, so tests clear it before they
 * compare it.
 */
#pragma once
// Stand-ins for the records that later modules own, and a journal of the order in which records were given
// their defaults and collected for saving.
#include <string>
#include <vector>

#include "core/userdata/UserData.h"

namespace seekpix::testing {

// The static inside an inline function gives one list for the whole program, however many sources
// include this header.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Self is the derived class, which must provide a static UserDataInfo; the journal entries carry
// the file name found there.
template <class Self>
class JournalledRecord : public UserData<Self> {
public:
    int Counter = 0;
    std::vector<int> Ids;

    static constexpr auto JsonFields() {
        return std::make_tuple(plat::engine::JsonField("Counter", &JournalledRecord::Counter),
                               plat::engine::JsonField("Ids", &JournalledRecord::Ids));
    }

    std::string Name() override { return Self::UserDataInfo().FileName; }
    void SetDefaults() override { Journal().push_back("defaults:" + Name()); }
    void Collect() override { Journal().push_back("save:" + Name()); }
    void Apply() override { Journal().push_back("apply:" + Name()); }
};

class TestBeautyData : public JournalledRecord<TestBeautyData> {
public:
    // The lower priority places this record ahead of the two below.
    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "BeautyUserData", .Priority = -1}; }
};
class TestADData : public JournalledRecord<TestADData> {
public:
    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "UserADData"}; }
};
class TestShopData : public JournalledRecord<TestShopData> {
public:
    static UserDataInfoAttribute UserDataInfo() { return {.FileName = "UserShopData"}; }
};

}  // namespace seekpix::testing
