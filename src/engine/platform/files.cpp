/*
 * Reads, appends to and replaces files through POSIX descriptors that are closed at the end of
 * their scope. An atomic write fills a draft beside the target and renames it over the old file,
 * so whoever opens the path finds one whole version. Reading reports failure with an empty result,
 * while the writing functions throw.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

class Descriptor {
public:
    // Child programs do not inherit the descriptor. The mode matters only when the call creates
    // the file.
    Descriptor(const std::string& path, int flags)
        : _number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return fsync(_number) == 0; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_number, bytes.data(), bytes.size());
            if (count >= 0) {
                // One call may take only part of the bytes, so the rest goes round again, as does
                // a call that a signal interrupted.
                bytes.remove_prefix(count);
            } else if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        // Files are kept as read, so they take no more room than they need.
        if (struct stat status{}; fstat(_number, &status) == 0 && S_ISREG(status.st_mode)) {
            // The size is only a hint: the loop reads until `read` returns 0, so files under /proc
            // that report no size are read in full.
            bytes.reserve(std::size_t(status.st_size));
        }
        std::array<char, 16384> buffer{};
        while (const ssize_t count = read(_number, buffer.data(), buffer.size())) {
            if (count > 0) {
                bytes.append(buffer.data(), count);
            } else if (errno != EINTR) {
                return std::nullopt;
            }
        }
        return bytes;
    }

private:
    int _number;
};

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::size_t Append(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen() || !file.Write(bytes)) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return std::filesystem::file_size(path);
}

void WriteAtomically(const std::string& path, std::string_view bytes, Durability durability) {
    const bool isSynced = durability == Durability::Synced;
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    const std::string draftPath = path + ".new";
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: if the rename reached the disk before the bytes did, a power cut could
    // leave the new name on an incomplete file.
    if (!draft.IsOpen() || !draft.Write(bytes) || (isSynced && !draft.Sync()) ||
        rename(draftPath.c_str(), path.c_str()) != 0) {
        // Saved first, since `unlink` may overwrite it.
        const int error = errno;
        unlink(draftPath.c_str());
        throw std::system_error(error, std::generic_category(), path);
    }
    if (isSynced) {
        // The rename is a change to the folder, so the folder has to be synced as well.
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    }
}

}  // namespace Engine::Files
