/*
 * Gives each log test its own folder under the system's temporary directory, with the process id
 * and a running counter in its name to keep tests and parallel processes apart. PathFormat
 * supplies the pattern a log is started with, and WriteFile puts files of a chosen size in place
 * beforehand.
 */
#pragma once
// A fresh, empty folder for one log test, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace seekpix::testing {

class LogTestDirectory {
public:
    LogTestDirectory() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("seekpix_log_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        // Process ids are reused, so leftovers of an aborted run are cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Logs");
    }
    ~LogTestDirectory() {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    std::filesystem::path Logs() const { return path_ / "Logs"; }
    std::string PathFormat() const { return (path_ / "Logs").string() + "/{0}.log"; }

    void WriteFile(const std::string& name, std::size_t size) const {
        std::ofstream out(Logs() / name, std::ios::binary);
        out << std::string(size, 'x');
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace seekpix::testing
