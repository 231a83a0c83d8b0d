#include "device/FileStore.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

namespace zul {

namespace {

std::atomic<DiskSync*> g_diskSync{nullptr};

constexpr std::size_t kNameStartBytes = 64;
constexpr std::size_t kUniqueDigits = 12;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr int kNameAttempts = 16;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string UniqueDigits() {
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string digits;
    for (std::size_t i = 0; i < kUniqueDigits; ++i, bits >>= 4) {
        digits += kHex[bits & 0xF];
    }
    return digits;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string SystemError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Creates a temporary beside `path` that no other writer has; exclusive
// creation makes a clash impossible, the random digits make it rare.
FileHandle CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary,
                           std::string& error) {
    std::string start = path.filename().string().substr(0, kNameStartBytes);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary =
            FolderOf(path) / ("." + start + "." + UniqueDigits() + std::string(kTemporaryEnd));
        errno = 0;
        FileHandle file(std::fopen(temporary.c_str(), "wbx"));
        if (file) {
            return file;
        }
        if (errno != EEXIST) {
            error = SystemError("cannot create a file in " + FolderOf(path).string(), errno);
            return nullptr;
        }
    }
    error = "cannot find a free temporary name in " + FolderOf(path).string();
    return nullptr;
}

bool WriteAndSync(FileHandle file, std::string_view bytes, std::string& error) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0;
    if (!written) {
        error = SystemError("cannot write", errno != 0 ? errno : EIO);
        return false;
    }
    DiskSync* sync = g_diskSync.load();
    if (sync != nullptr && !sync->SyncFile(file.get())) {
        error = SystemError("cannot flush the file to the disk", errno != 0 ? errno : EIO);
        return false;
    }
    errno = 0;
    if (std::fclose(file.release()) != 0) {
        error = SystemError("cannot write", errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

}  // namespace

void InstallDiskSync(DiskSync* sync) {
    g_diskSync.store(sync);
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                 const CommitHook& beforeCommit) {
    std::error_code ec;
    // A link is followed, so that the file it names is replaced, not the link.
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(path, ec)) {
        target = std::filesystem::canonical(path, ec);
        if (ec) {
            error = "cannot follow the link " + path.string() + ": " + ec.message();
            return false;
        }
    }
    std::filesystem::path temporary;
    FileHandle file = CreateTemporary(target, temporary, error);
    if (!file) {
        return false;
    }
    const auto existing = std::filesystem::status(target, ec);
    const bool keepPermissions = !ec && std::filesystem::is_regular_file(existing);
    auto discard = [&temporary] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    if (!WriteAndSync(std::move(file), bytes, error)) {
        error = error + " (" + target.string() + ")";
        discard();
        return false;
    }
    if (keepPermissions) {
        std::filesystem::permissions(temporary, existing.permissions(), ec);
    }
    if (beforeCommit && !beforeCommit(temporary)) {
        error = "the write of " + target.string() + " was stopped";
        discard();
        return false;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        discard();
        return false;
    }
    RemoveStaleTemporariesOf(target);
    DiskSync* sync = g_diskSync.load();
    if (sync != nullptr && !sync->SyncFolder(FolderOf(target))) {
        error = SystemError("cannot flush the folder " + FolderOf(target).string() + " to the disk",
                            errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool IsTemporaryFileName(const std::filesystem::path& name) {
    const std::string text = name.filename().string();
    const std::size_t suffix = 1 + kUniqueDigits + kTemporaryEnd.size();
    if (text.size() < 1 + suffix || text.front() != '.' || !text.ends_with(kTemporaryEnd)) {
        return false;
    }
    const std::size_t dot = text.size() - suffix;
    if (text[dot] != '.') {
        return false;
    }
    for (std::size_t i = dot + 1; i < dot + 1 + kUniqueDigits; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

namespace {

// Whether a file last written at `written` is a stale temporary.
bool IsStale(std::filesystem::file_time_type written) {
    return std::filesystem::file_time_type::clock::now() - written >=
           std::chrono::minutes(kStaleTemporaryMinutes);
}

}  // namespace

void RemoveStaleTemporariesOf(const std::filesystem::path& path) {
    const std::string start = "." + path.filename().string().substr(0, kNameStartBytes) + ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path name = it->path().filename();
        if (!IsTemporaryFileName(name) || !name.string().starts_with(start) ||
            name.string().size() != start.size() + kUniqueDigits + kTemporaryEnd.size() ||
            !it->is_regular_file(ec)) {
            continue;
        }
        const auto written = it->last_write_time(ec);
        if (!ec && IsStale(written)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!IsTemporaryFileName(it->path()) || !it->is_regular_file(ec)) {
            continue;
        }
        const auto written = it->last_write_time(ec);
        if (!ec && now - written >= std::chrono::minutes(kStaleTemporaryMinutes)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

FileRead ReadWholeFile(const std::filesystem::path& path, std::size_t limit, std::string& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileRead::kCannotOpen;
    }
    std::array<char, 16 * 1024> chunk{};
    std::string text;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (text.size() + got > limit) {
            return FileRead::kTooLarge;
        }
        text.append(chunk.data(), got);
    }
    if (in.bad()) {
        return FileRead::kReadError;
    }
    out = std::move(text);
    return FileRead::kOk;
}

std::string DescribeFileRead(FileRead result, std::size_t limit) {
    switch (result) {
        case FileRead::kOk:
            return "was read";
        case FileRead::kCannotOpen:
            return "cannot be opened";
        case FileRead::kTooLarge:
            return limit % (1024 * 1024) == 0 ? "is larger than any such file (limit " +
                                                    std::to_string(limit / (1024 * 1024)) + " MiB)"
                                              : "is larger than any such file (limit " +
                                                    std::to_string(limit / 1024) + " KiB)";
        case FileRead::kReadError:
            return "cannot be read";
    }
    return "cannot be read";
}

}  // namespace zul
