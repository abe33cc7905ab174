/*
 * Builds one record object per found class and runs loading, saving and resetting over all of
 * them. The constructor fixes the set and order of records; later calls walk that same list. The
 * path format is the shared state: the save directory is derived from it, so code that changes the
 * format must derive the directory again. Loading into a missing directory turns into a reset,
 * which sets defaults and goes through the normal save.
 */
#include "core/userdata/UserDataManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/userdata/SaveFile.h"
#include "core/paths/PathConfig.h"
#include "core/userdata/UserDataRegistry.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {
namespace {

// Runs `step` on every record, then reports every failure together, so one bad record never keeps the
// others from their turn and no failure passes unreported.
template <class Step>
void ForEachRecord(const std::vector<std::unique_ptr<IUserData>>& records, const char* what, Step step) {
    std::string failures;
    for (const auto& record : records) {
        try {
            step(*record);
        } catch (const std::exception& error) {
            if (!failures.empty()) failures += "; ";
            failures += record->Name() + ": " + error.what();
        }
    }
    // Two failed loads read "could not load A: reason; B: reason".
    if (!failures.empty()) throw plat::engine::IOException(std::string("could not ") + what + " " + failures);
}

}  // namespace

// The found list is read once, here, so a class registered later gets no record in this manager.
UserDataManager::UserDataManager() : UserDataManager(PathConfig::SaveFileFormat(), UserDataRegistry::Found()) {}

UserDataManager::UserDataManager(std::string savePathFormat, const std::vector<UserDataInfoAttribute>& found)
    : savePathFormat_(std::move(savePathFormat)) {
    DeriveSaveDirectory();

    std::vector<const UserDataInfoAttribute*> ordered;
    for (const auto& info : found) ordered.push_back(&info);
    // Stability matters: priorities 2, 1, 1 give the two 1s in the order found, then the 2. Only
    // pointers into found are sorted, and they are not kept after construction.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->Priority < b->Priority; });
    for (const auto* info : ordered) {
        if (!info->Create) throw plat::engine::Exception("user-data class " + info->FileName + " cannot be created");
        auto record = info->Create();
        record->AttachTo(this);
        records_.push_back(std::move(record));
    }
}

void UserDataManager::LoadAll() {
    if (!SaveFile::DirectoryExists(saveDirectory_)) {
        SaveFile::CreateDirectories(saveDirectory_);
        // With no directory there is nothing to load, so the defaults are set and saved at once.
        ResetAll();
        return;
    }
    // A folder an earlier version made following the umask becomes private.
    SaveFile::CreateDirectories(saveDirectory_);
    ForEachRecord(records_, "load", [](IUserData& record) { record.Load(); });
}

void UserDataManager::SaveAll() {
    SaveFile::CreateDirectories(saveDirectory_);
    // Each changed record is replaced through its temporary file, flushed and renamed; the folder, which
    // makes the renames durable, is flushed once for all of them, failures included.
    bool wrote = false;
    try {
        // SaveIfChanged stands left of the || so that it runs for every record; the other way
        // round, the first write would short-circuit the rest.
        ForEachRecord(records_, "save", [&wrote](IUserData& record) { wrote = record.SaveIfChanged() || wrote; });
    } catch (...) {
        // Records written before or after the failing one still need their renames made durable
        // before the error goes on.
        if (wrote) SaveFile::SyncFolder(saveDirectory_);
        throw;
    }
    if (wrote) SaveFile::SyncFolder(saveDirectory_);
}

void UserDataManager::ResetAll() {
    for (const auto& record : records_) record->SetDefaults();
    SaveAll();
}

void UserDataManager::DeriveSaveDirectory() {
    // "/data/{0}.json" gives "/data"; a format without a slash gives an empty directory.
    const auto slash = savePathFormat_.find_last_of('/');
    saveDirectory_ = slash == std::string::npos ? std::string() : savePathFormat_.substr(0, slash);
}

void UserDataManager::RebuildSavePathFormat(const std::string& dataFolderPath) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    // Empty pieces are dropped, so doubled or trailing slashes do not count as folders. Without a
    // further slash, start becomes size + 1 and the loop ends.
    while (start <= dataFolderPath.size()) {
        const auto slash = dataFolderPath.find('/', start);
        const auto end = slash == std::string::npos ? dataFolderPath.size() : slash;
        if (end > start) folders.push_back(dataFolderPath.substr(start, end - start));
        start = end + 1;
    }
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // "/home/Ann/Game/" gives parent "ann" and folder "game"; with a single folder the parent is
    // empty.
    const std::string parent = folders.size() >= 2 ? lower(folders[folders.size() - 2]) : std::string();
    const std::string folder = folders.empty() ? std::string() : lower(folders.back());
    savePathFormat_ = PathConfig::PersistentDataPath() + "/" + parent + DataFolderJoin + folder + "/" +
                      PathConfig::SaveFileRelativeFormat;
    DeriveSaveDirectory();
}

// The manager keeps ownership of the record returned.
IUserData* UserDataManager::Get(const std::string& name) const {
    for (const auto& record : records_) {
        if (record->Name() == name) return record.get();
    }
    return nullptr;
}

std::string UserDataManager::PathOf(const std::string& fileName) const {
    std::string path = savePathFormat_;
    const std::string placeholder = FileNamePlaceholder;
    // Only the first placeholder is replaced; a format without one comes back unchanged.
    if (const auto at = path.find(placeholder); at != std::string::npos) path.replace(at, placeholder.size(), fileName);
    return path;
}

}  // namespace seekpix
