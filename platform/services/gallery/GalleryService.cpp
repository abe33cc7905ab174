#include "platform/services/gallery/GalleryService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/services/ServiceDispatcher.h"
#include "platform/services/gallery/PngImage.h"
#include "platform/services/gallery/XdgUserDirs.h"

namespace plat::services {
namespace {

namespace fs = std::filesystem;

constexpr mode_t PictureMode = 0644;  // a picture in the user's own folder is for the user's other programs too

std::optional<fs::path>& Override() {
    static std::optional<fs::path> folder;
    return folder;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the error a full disk may give only here.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The whole picture, flushed to the disk: a full disk shows as a failed write or a failed flush.
bool WriteWhole(int fd, const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// <name>.png for the first, <name>-<n>.png after it.
fs::path NumberedName(const fs::path& folder, const std::string& name, int n) {
    std::string file = name;
    if (n > 1) file.append("-").append(std::to_string(n));
    return folder / (file + GalleryService::PictureExtension);
}

// Writes straight into a new file of that name, made only if no file has it: for folders on file systems
// without hard links, where the temporary file cannot be given its name without a chance of replacing one.
// EEXIST in errno when the name is taken.
bool WriteExclusively(const fs::path& path, const std::vector<std::uint8_t>& png) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PictureMode));
    if (fd.get() < 0) return false;
    if (WriteWhole(fd.get(), png) && fd.Close()) return true;
    const int error = errno;
    ::unlink(path.c_str());
    errno = error == EEXIST ? EIO : error;
    return false;
}

}  // namespace

fs::path GalleryService::PicturesFolder() {
    if (Override()) return *Override();
    if (auto folder = XdgUserDirs::FindForUser(XdgUserDirs::PicturesKey)) return *folder;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / "Pictures";
}

void GalleryService::SetPicturesFolder(std::optional<fs::path> folder) { Override() = std::move(folder); }

std::optional<fs::path> GalleryService::WritePicture(const std::vector<std::uint8_t>& png, const fs::path& folder,
                                                     const std::string& name) {
    if (!PngImage::IsPng(png) || !IsPlainName(name)) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        errno = ec.value();
        return std::nullopt;
    }

    std::string temporary = (folder / ("." + name + ".XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) return std::nullopt;
    const bool written = ::fchmod(fd.get(), PictureMode) == 0 && WriteWhole(fd.get(), png) && fd.Close();
    std::optional<fs::path> saved;
    bool linksWork = true;
    for (int n = 1; written && !saved && n <= MaxNumberedNames; ++n) {
        const fs::path candidate = NumberedName(folder, name, n);
        if (linksWork) {
            // A hard link takes the name only when no file has it, so nothing is ever replaced.
            if (::link(temporary.c_str(), candidate.c_str()) == 0) {
                saved = candidate;
                break;
            }
            if (errno == EEXIST) continue;
            if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) break;
            // No hard links on this file system: the picture is written again, straight under its name.
            linksWork = false;
        }
        if (WriteExclusively(candidate, png)) saved = candidate;
        else if (errno != EEXIST) break;
    }
    const int error = saved ? 0 : (errno != 0 ? errno : EEXIST);
    ::unlink(temporary.c_str());
    if (!saved) {
        errno = error;
        return std::nullopt;
    }
    // The new name itself made durable; failing here loses nothing, so it is not an error.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
    return saved;
}

void GalleryService::SaveImage(std::vector<std::uint8_t> image, const std::string& album, const std::string& name,
                               Callback done) {
    const fs::path folder = PicturesFolder() / album;
    errno = EINVAL;
    const auto png = PngImage::From(image);
    const std::optional<fs::path> saved = png && IsPlainName(album) ? WritePicture(*png, folder, name) : std::nullopt;
    if (!saved)
        plat::engine::Debug::LogWarning("gallery: cannot save " + name + PictureExtension + " into " + folder.string() +
                                        ": " + std::strerror(errno));
    ServiceDispatcher::Attach();
    ServiceDispatcher::Post([done = std::move(done), saved] {
        if (done) done(saved.has_value(), saved ? saved->string() : std::string());
    });
}

}  // namespace plat::services
