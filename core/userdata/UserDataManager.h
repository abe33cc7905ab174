#pragma once
// Loads every saved record at start-up and saves them all on pause, on quit and at shutdown, in priority
// order. One record's failure never keeps the others from being loaded or saved; the failures are gathered
// and thrown together once every record has had its turn.
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/userdata/IUserData.h"
#include "core/userdata/UserDataInfoAttribute.h"

namespace seekpix {

// Instance() is the app's manager: the save-path format of PathConfig and the registry's record classes.
class UserDataManager : public Singleton<UserDataManager> {
public:
    // A manager over the given save-path format (with one FileNamePlaceholder) and found record classes.
    UserDataManager(std::string savePathFormat, const std::vector<UserDataInfoAttribute>& found);

    void LoadAll();
    void SaveAll();
    void ResetAll();
    // The first record whose Name() is `name`, or none.
    IUserData* Get(const std::string& name) const;

    const std::string& SavePathFormat() const { return savePathFormat_; }
    const std::string& SaveDirectory() const { return saveDirectory_; }
    const std::vector<std::unique_ptr<IUserData>>& Records() const { return records_; }
    // SavePathFormat with its placeholder replaced by fileName.
    std::string PathOf(const std::string& fileName) const;

    static constexpr const char* FileNamePlaceholder = "{0}";

private:
    friend class Singleton<UserDataManager>;
    UserDataManager();

    std::string savePathFormat_;
    std::string saveDirectory_;
    std::vector<std::unique_ptr<IUserData>> records_;
};

}  // namespace seekpix
