#pragma once
// The user's named folders as the desktop records them in user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config):
// shell-style lines `XDG_PICTURES_DIR="$HOME/Pictures"`, each value either an absolute path or one that
// starts with $HOME. Lines that are comments, malformed, or name a relative path are passed over, as the
// desktop's own tools pass them over.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::services {

class XdgUserDirs {
public:
    static constexpr const char* PicturesKey = "XDG_PICTURES_DIR";
    static constexpr const char* FileName = "user-dirs.dirs";

    // The folder the text gives for key (the last line for it wins), with $HOME replaced by home; none when
    // no usable line names it.
    static std::optional<std::filesystem::path> Find(std::string_view text, std::string_view key,
                                                     const std::filesystem::path& home);
    // The same from the user's own file, with the home and configuration folders of the environment; none
    // without a HOME, a file or a usable line.
    static std::optional<std::filesystem::path> FindForUser(std::string_view key);
};

}  // namespace plat::services
