#pragma once
// What the user-data manager needs of a record class: its lookup name, its defaults, and its file work.
#include <string>

namespace seekpix {

class UserDataManager;

class IUserData {
public:
    virtual ~IUserData() = default;
    virtual std::string Name() = 0;
    virtual void SetDefaults() = 0;
    // Saves the record, its file made durable at once.
    virtual void Save() = 0;
    // Writes the record's file unless it already holds the record's text; returns whether it wrote. The
    // rename into the folder is not yet durable: the caller flushes the folder once for every record saved.
    virtual bool SaveIfChanged() = 0;
    virtual void Load() = 0;

    // The manager whose save-path format the record's file follows; set when the manager creates it.
    void AttachTo(const UserDataManager* manager) { manager_ = manager; }
    const UserDataManager* Manager() const { return manager_; }

private:
    const UserDataManager* manager_ = nullptr;
};

}  // namespace seekpix
