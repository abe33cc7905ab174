#pragma once
// A folder of the fuzz run's own for targets that read files from disk: made once, in memory where the
// machine offers it (every save flushes to disk, which would bound the pace), and removed when the run ends.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzrun {

inline const std::filesystem::path& ScratchFolder() {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        static std::string made = (base / "seekpix-fuzz-XXXXXX").string();
        if (!::mkdtemp(made.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        return fs::path(made);
    }();
    return folder;
}

}  // namespace fuzzrun
