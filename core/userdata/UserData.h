#pragma once
// Base of every saved record class T: the one live record `Instance()`, and the file work of saving and
// loading it. T supplies its lookup name, its defaults, how it is collected from the running game and
// applied back to it, its attribute (static UserDataInfo()) and its saved fields (static JsonFields, see
// the engine's JsonField.h).
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/userdata/IUserData.h"
#include "core/userdata/SaveFile.h"
#include "core/userdata/UserDataInfoAttribute.h"
#include "core/userdata/UserDataManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/JsonUtility.h"

namespace seekpix {

template <class T>
class UserData : public IUserData {
public:
    // The one live record of the class; created with T's parameterless constructor on first use.
    static std::shared_ptr<T>& Instance() {
        static std::shared_ptr<T> instance = std::make_shared<T>();
        return instance;
    }

    // Saves the record and makes its file durable (the folder is flushed). Nothing is written when the text
    // is the one the last save wrote (or the last load read) and its file is still in place.
    void Save() override {
        if (SaveIfChanged()) SaveFile::SyncFolder(SaveFile::FolderOf(GetPath()));
    }

    bool SaveIfChanged() override {
        if (!Instance()) SetDefaults();
        Collect();
        if (!Instance()) throw plat::engine::InvalidStateException(FileName() + ": nothing collected to save");
        std::string text = plat::engine::JsonUtility::ToJson(*Instance());
        std::string path = GetPath();
        if (onDisk_ && onDisk_->path == path && onDisk_->text == text && SaveFile::StillHolds(path, text))
            return false;
        // A text the next start could not read (a number JSON cannot hold is written as null) would have the
        // whole record put aside then; refusing it now keeps the last good file and reports the failure.
        plat::engine::JsonUtility::FromJson<T>(text);
        SaveFile::WriteAtomicallyWithoutFolderSync(path, text);
        onDisk_ = OnDisk{std::move(path), std::move(text)};
        return true;
    }

    // A missing file gives the defaults. A file that holds no record (empty, null), or one the reader cannot
    // take whole (not JSON, not an object, a member of the wrong kind or out of range), is moved aside (so the
    // next save cannot overwrite what may still be recovered from it) and the record starts from its defaults
    // now, exactly as for a missing file.
    //
    // A file whose member names differ from the record's still loads (a file of an earlier version lacks the
    // members added since; a member the record lacks keeps its default), but one damaged name would make a
    // member silently read its default, and the next save would make that permanent: the names are logged
    // and a copy of the file is kept aside before a save can replace it. Failing to keep the copy is an error
    // after the record is applied.
    void Load() override {
        const std::string path = GetPath();
        onDisk_.reset();
        const auto text = SaveFile::ReadText(path);
        if (!text) {
            SetDefaults();
            return;
        }
        std::string problem;
        try {
            Instance() = std::make_shared<T>(plat::engine::JsonUtility::FromJson<T>(*text));
            onDisk_ = OnDisk{path, *text};
            Apply();
            const auto differences = plat::engine::JsonUtility::CompareMembers<T>(*text);
            if (!differences.empty()) KeepMismatchedCopy(path, differences);
            return;
        } catch (const plat::engine::FormatException& error) {
            problem = error.what();
        }
        const std::string keptAs = SaveFile::SetAside(path);
        plat::engine::Debug::LogWarning("Saved data " + path + " was not used (" + problem + "); kept as " +
                                        keptAs + ", starting from defaults");
        Instance() = std::make_shared<T>();
        SetDefaults();
    }

    std::string Name() override = 0;
    void SetDefaults() override = 0;
    virtual void Collect() = 0;
    virtual void Apply() = 0;

    virtual std::string GetPath() {
        const UserDataManager* manager = Manager();
        if (!manager) manager = &UserDataManager::Instance();
        return manager->PathOf(FileName());
    }

    std::string FileName() {
        if (fileName_.empty()) {
            if constexpr (requires { T::UserDataInfo(); }) {
                fileName_ = T::UserDataInfo().FileName;
            } else {
                throw plat::engine::Exception(ClassName() + MissingAttributeText);
            }
        }
        return fileName_;
    }

    static constexpr const char* MissingAttributeText = " carries no UserDataInfoAttribute";

private:
    static void KeepMismatchedCopy(const std::string& path, const plat::engine::JsonMemberDifferences& differences) {
        const auto list = [](const std::vector<std::string>& names) {
            std::string text;
            for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
            return text;
        };
        std::string what;
        if (!differences.missing.empty()) what = "lacks " + list(differences.missing);
        if (!differences.unknown.empty())
            what += (what.empty() ? "holds unknown " : " and holds unknown ") + list(differences.unknown);
        const std::string keptAs = SaveFile::CopyAside(path);
        plat::engine::Debug::LogWarning("Saved data " + path + " " + what + "; the members it lacks start from their defaults, and a copy is kept as " + keptAs);
    }

    static std::string ClassName() {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable ? readable : typeid(T).name();
        std::free(readable);
        return name;
    }

    std::string fileName_;
    // What the record's file holds, as this process last wrote or read it; none when unknown.
    struct OnDisk {
        std::string path;
        std::string text;
    };
    std::optional<OnDisk> onDisk_;
};

}  // namespace seekpix
