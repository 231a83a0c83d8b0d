// SPDX-License-Identifier: GPL-2.0-or-later
#include "device/FileStore.h"

#include "device/UiText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "device/FileSystem.h"
#include "device/UiText.h"

namespace zul {

namespace {

// At most this many bytes of the target's name begin a temporary's name. RemoveStaleTemporariesOf
// cuts the name the same way, so it finds those temporaries again.
constexpr std::size_t kNameStartBytes = 64;
constexpr std::size_t kUniqueDigits = 12;
constexpr std::string_view kTemporaryEnd = ".tmp";
// A new name is tried only after an EEXIST clash. Any other failure ends the attempt at once.
constexpr int kNameAttempts = 16;
// As many links in a row as the kernel follows.
constexpr int kMaxLinks = 40;

std::string UniqueDigits() {
    // Each thread seeds its own generator once, from two random_device draws combined into 64
    // bits.
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string digits;
    // Each step takes the lowest nibble and then shifts by 4, so the twelve digits are the low 48
    // bits, lowest nibble first. For example, bits ending in 0x2f begin "f2".
    for (std::size_t i = 0; i < kUniqueDigits; ++i, bits >>= 4) {
        digits += kHex[bits & 0xF];
    }
    return digits;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    // A bare name such as "mouse.cfg" has an empty parent path, so "." stands for the current
    // folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// `text`, whose %1 names a place and %2 takes the system's reason for `error`.
UiText SystemError(const char* text, const std::filesystem::path& place, int error) {
    // An error of 0 is replaced by EIO, so the message always carries a failure reason.
    return {text, {place.string(), std::strerror(error != 0 ? error : EIO)}};
}

const char* KindName(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return ZUL_TEXT("core", "a folder");
        case std::filesystem::file_type::fifo:
            return ZUL_TEXT("core", "a FIFO");
        case std::filesystem::file_type::socket:
            return ZUL_TEXT("core", "a socket");
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return ZUL_TEXT("core", "a device");
        default:
            return ZUL_TEXT("core", "not a regular file");
    }
}

// The name that `path` stands for once its links are followed, and what is
// there. A link at the end is followed only when it is the running user's; a
// link among the folders also when it is root's (/home on another disk). A
// link of anybody else is not followed: `foreignLink` names it. Without
// links on the way, `target` is `path` as given.
struct Resolved {
    // This is the name reached after following allowed links. When no link was followed, it is the
    // path as given.
    std::filesystem::path target;
    // This is the symlink_status of target, so a link that was not followed reports itself as a
    // symlink.
    std::filesystem::file_status status;
    // Empty unless the walk stopped at a link it may not follow. In that case target is that same
    // link.
    std::filesystem::path foreignLink;
    std::error_code error;
};

// For example, a root-owned link is followed in the middle of a path but not as the last name of a
// file path.
bool MayFollow(FileSystem::LinkOwner owner, bool atTheEnd) {
    return owner == FileSystem::LinkOwner::kRunningUser ||
           (!atTheEnd && owner == FileSystem::LinkOwner::kAdministrator);
}

// `wholePathIsFolders`: the last name is a folder too (the rule for folders).
Resolved FollowOwnLinks(const std::filesystem::path& path, bool wholePathIsFolders = false) {
    Resolved out{path, {}, {}, {}};
    std::vector<std::filesystem::path> rest;
    for (const auto& part : path.relative_path()) {
        rest.push_back(part);
    }
    // The names are kept as a stack with the next name at the back. A link's own parts are pushed
    // back in reverse, so they are walked before the rest of the path.
    std::reverse(rest.begin(), rest.end());  // the next name at the back
    std::filesystem::path walked = path.root_path();
    bool followed = false;
    int links = 0;
    while (!rest.empty()) {
        const std::filesystem::path part = std::move(rest.back());
        rest.pop_back();
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            // Nothing walked so far is a link: the folder above is the real one.
            const bool up = !walked.relative_path().empty() && walked.filename() != "..";
            walked = up ? walked.parent_path() : walked / part;
            continue;
        }
        const std::filesystem::path here = walked / part;
        const auto status = std::filesystem::symlink_status(here, out.error);
        // A missing name is not an error. It is taken as a plain name, so a file that does not
        // exist yet still resolves.
        if (status.type() == std::filesystem::file_type::not_found) {
            out.error.clear();
        }
        if (out.error) {
            out.target = here;
            return out;
        }
        if (!std::filesystem::is_symlink(status)) {
            walked = here;
            continue;
        }
        // Links are counted over the whole walk, not for each name, so following the 41st link
        // gives ELOOP.
        if (++links > kMaxLinks) {
            out.error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return out;
        }
        // With wholePathIsFolders set, the last name is also treated as a folder link, so a
        // root-owned link there is followed.
        const bool atTheEnd = rest.empty() && !wholePathIsFolders;
        if (!MayFollow(CurrentFileSystem().OwnerOfLink(here), atTheEnd)) {
            out.foreignLink = here;
            out.target = here;
            return out;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(here, out.error);
        if (out.error) {
            out.target = here;
            return out;
        }
        followed = true;
        // An absolute target restarts the walk from its root. A relative one continues from
        // walked, which is still the folder that holds the link.
        if (next.is_absolute()) {
            walked = next.root_path();
        }
        const std::filesystem::path inside = next.relative_path();
        const std::vector<std::filesystem::path> parts(inside.begin(), inside.end());
        rest.insert(rest.end(), parts.rbegin(), parts.rend());
    }
    if (followed) {
        out.target = walked;
    }
    // After following links, target is a link-free name, so its symlink_status describes what is
    // really there.
    out.status = std::filesystem::symlink_status(out.target, out.error);
    if (out.status.type() == std::filesystem::file_type::not_found) {
        out.error.clear();
    }
    return out;
}

// Creates a temporary beside `path` that no other writer has; exclusive
// creation makes a clash impossible, the random digits make it rare.
std::unique_ptr<OpenFile> CreateTemporary(const std::filesystem::path& path,
                                          std::filesystem::perms permissions,
                                          std::filesystem::path& temporary, UiText& error) {
    std::string start = path.filename().string().substr(0, kNameStartBytes);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary =
            FolderOf(path) / ("." + start + "." + UniqueDigits() + std::string(kTemporaryEnd));
        // errno is cleared so that the EEXIST test below reads only what this CreateNew call left
        // behind.
        errno = 0;
        std::unique_ptr<OpenFile> file = CurrentFileSystem().CreateNew(temporary, permissions);
        if (file) {
            return file;
        }
        if (errno != EEXIST) {
            error = SystemError(ZUL_TEXT("core", "cannot create a file in %1: %2"), FolderOf(path),
                                errno);
            return nullptr;
        }
    }
    error = {ZUL_TEXT("core", "cannot find a free temporary name in %1"),
             {FolderOf(path).string()}};
    return nullptr;
}

// Writes `bytes` for `target` through `file`, its temporary.
bool WriteAndSync(std::unique_ptr<OpenFile> file, std::string_view bytes,
                  std::optional<std::filesystem::perms> keep, const std::filesystem::path& target,
                  UiText& error) {
    errno = 0;
    if (!file->Write(bytes)) {
        error = SystemError(ZUL_TEXT("core", "cannot write %1: %2"), target, errno);
        return false;
    }
    // keep is set only when an existing regular file is being replaced, so its mode is set again
    // on the temporary before the rename.
    if (keep && !file->SetPermissions(*keep)) {
        error =
            SystemError(ZUL_TEXT("core", "cannot keep the permissions of %1: %2"), target, errno);
        return false;
    }
    // The data is synced before the rename in ReplaceFile, so the new name never points at data
    // that has not reached the disk.
    if (!file->SyncToDisk()) {
        error = SystemError(ZUL_TEXT("core", "cannot flush %1 to the disk: %2"), target, errno);
        return false;
    }
    errno = 0;
    if (!file->Close()) {
        error = SystemError(ZUL_TEXT("core", "cannot write %1: %2"), target, errno);
        return false;
    }
    return true;
}

// Why `path` may not be replaced, or empty when it may.
UiText RefusalToReplace(const std::filesystem::path& path, const Resolved& resolved) {
    // The checks run in order: a foreign link first, then a lookup error, then the file type.
    if (!resolved.foreignLink.empty()) {
        return {ZUL_TEXT("core",
                         "%1 is a symbolic link of another user, which is not followed; "
                         "nothing was written. Remove the link or choose another file"),
                {resolved.foreignLink.string()}};
    }
    if (resolved.error) {
        return {ZUL_TEXT("core", "cannot look at %1: %2"),
                {resolved.target.string(), resolved.error.message()}};
    }
    const auto type = resolved.status.type();
    if (type == std::filesystem::file_type::not_found ||
        type == std::filesystem::file_type::regular) {
        return {};
    }
    // target equals path only when no link was followed. Otherwise the message names both the link
    // and what it points to.
    if (resolved.target == path) {
        return {ZUL_TEXT("core",
                         "%1 is %2, not a regular file, and is not replaced; nothing was "
                         "written. Choose another file"),
                {path.string(), KindName(type)}};
    }
    return {ZUL_TEXT("core",
                     "%1 (a link to %3) is %2, not a regular file, and is not replaced; "
                     "nothing was written. Choose another file"),
            {path.string(), KindName(type), resolved.target.string()}};
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, UiText& error,
                 const CommitHook& beforeCommit, NewFileAccess access) {
    const Resolved resolved = FollowOwnLinks(path);
    if (UiText refusal = RefusalToReplace(path, resolved); !refusal.empty()) {
        error = std::move(refusal);
        return false;
    }
    const std::filesystem::path& target = resolved.target;
    constexpr auto kAll = std::filesystem::perms::all;
    std::optional<std::filesystem::perms> keep;
    // The existing mode is masked with perms::all (0777), so only the nine permission bits carry
    // over.
    if (std::filesystem::is_regular_file(resolved.status)) {
        keep = resolved.status.permissions() & kAll;
    }
    using std::filesystem::perms;
    // A new file gets 0600 under kOwnerOnly and 0644 otherwise.
    const perms fresh =
        access == NewFileAccess::kOwnerOnly
            ? perms::owner_read | perms::owner_write
            : perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    std::filesystem::path temporary;
    std::unique_ptr<OpenFile> file =
        CreateTemporary(target, keep.value_or(fresh), temporary, error);
    if (!file) {
        return false;
    }
    // Removes the temporary after any failure that follows its creation. Errors from the removal
    // itself are ignored.
    auto discard = [&temporary] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
    if (!WriteAndSync(std::move(file), bytes, keep, target, error)) {
        discard();
        return false;
    }
    // The hook sees the fully written and synced temporary, and can stop the commit before the
    // target is touched.
    if (beforeCommit && !beforeCommit(temporary)) {
        error = {ZUL_TEXT("core", "the write of %1 was stopped"), {target.string()}};
        discard();
        return false;
    }
    std::error_code ec;
    // On POSIX the rename replaces the target in one step, so readers see either the old content
    // or the new content.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = {ZUL_TEXT("core", "cannot replace %1: %2"), {target.string(), ec.message()}};
        discard();
        return false;
    }
    // Stale temporaries are only cleared after a successful replacement.
    RemoveStaleTemporariesOf(target);
    // This runs after the rename, so a false result here means the new content is already in place
    // but the folder entry may not be on disk yet.
    if (!CurrentFileSystem().SyncFolder(FolderOf(target))) {
        error = SystemError(ZUL_TEXT("core", "cannot flush the folder %1 to the disk: %2"),
                            FolderOf(target), errno);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                 const CommitHook& beforeCommit, NewFileAccess access) {
    UiText why;
    if (ReplaceFile(path, bytes, why, beforeCommit, access)) {
        return true;
    }
    error = why.Filled();
    return false;
}

bool MakeFolders(const std::filesystem::path& folder, UiText& error) {
    // true marks the last name as a folder too, so links there follow the rules for folders.
    const Resolved resolved = FollowOwnLinks(folder, true);
    if (!resolved.foreignLink.empty()) {
        error = {ZUL_TEXT("core",
                          "%1 is a symbolic link of another user, which is not followed; "
                          "nothing was written. Remove the link or choose another file"),
                 {resolved.foreignLink.string()}};
        return false;
    }
    if (resolved.error) {
        error = {ZUL_TEXT("core", "cannot look at %1: %2"),
                 {resolved.target.string(), resolved.error.message()}};
        return false;
    }
    // Each missing folder is created from the root downward, along the link-free resolved path.
    std::filesystem::path made = resolved.target.root_path();
    for (const auto& part : resolved.target.relative_path()) {
        made /= part;
        std::error_code ec;
        const auto status = std::filesystem::status(made, ec);
        if (std::filesystem::is_directory(status)) {
            continue;
        }
        errno = 0;
        // An existing name that is not a folder fails with ENOTDIR and is never replaced.
        if (status.type() != std::filesystem::file_type::not_found) {
            errno = ENOTDIR;
        } else if (CurrentFileSystem().CreateFolder(made) || errno == EEXIST) {
            // Another program may have made it meanwhile: a folder is all we need.
            if (std::filesystem::is_directory(made, ec)) {
                continue;
            }
            // A name that exists but is not a folder after creation or EEXIST counts as ENOTDIR.
            errno = ENOTDIR;
        }
        // If errno is still 0 here, SystemError reports EIO.
        error = SystemError(ZUL_TEXT("core", "cannot make the folder %1: %2"), made, errno);
        return false;
    }
    return true;
}

std::filesystem::path ForeignLinkOnTheWay(const std::filesystem::path& folder) {
    return FollowOwnLinks(folder, true).foreignLink;
}

bool IsTemporaryFileName(const std::filesystem::path& name) {
    const std::string text = name.filename().string();
    // The suffix is "." plus 12 digits plus ".tmp", which is 17 bytes. With the leading '.', a
    // name needs at least 18 bytes. For example, in ".a.0123456789ab.tmp" (19 bytes) the dot is
    // checked at index 2.
    const std::size_t suffix = 1 + kUniqueDigits + kTemporaryEnd.size();
    if (text.size() < 1 + suffix || text.front() != '.' || !text.ends_with(kTemporaryEnd)) {
        return false;
    }
    const std::size_t dot = text.size() - suffix;
    if (text[dot] != '.') {
        return false;
    }
    // Only lowercase hex digits are accepted, the same ones UniqueDigits writes.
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
    // A write time in the future gives a negative age, so such a file is kept.
    return std::filesystem::file_time_type::clock::now() - written >=
           std::chrono::minutes(kStaleTemporaryMinutes);
}

}  // namespace

void RemoveStaleTemporariesOf(const std::filesystem::path& path) {
    // The name is cut at the same length as in CreateTemporary, so the prefixes line up.
    const std::string start = "." + path.filename().string().substr(0, kNameStartBytes) + ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path name = it->path().filename();
        // The exact length check keeps temporaries of other names that share the prefix. For
        // example, for target "a", the prefix ".a." also begins ".a.b.0123456789ab.tmp", but that
        // name is too long and is skipped.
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
    // The time is taken once, so every entry is judged against the same moment.
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Every temporary in the folder is considered, whatever target it belongs to.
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
    const Resolved resolved = FollowOwnLinks(path);
    if (!resolved.foreignLink.empty()) {
        return FileRead::kForeignLink;
    }
    // A device or FIFO is not even opened when it can be seen before.
    const auto type = resolved.status.type();
    // The type is only checked when the lookup succeeded. A missing file goes on to the open and
    // fails there as kCannotOpen.
    if (!resolved.error && type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        return FileRead::kNotRegularFile;
    }
    bool notRegular = false;
    std::unique_ptr<OpenFile> file =
        resolved.error ? nullptr : CurrentFileSystem().OpenRegular(resolved.target, notRegular);
    if (!file) {
        return notRegular ? FileRead::kNotRegularFile : FileRead::kCannotOpen;
    }
    // The limit is checked before each 16 KiB chunk is appended, so the text never grows past it.
    // For example, with a 20 KiB limit the second full chunk would make 32 KiB and gives
    // kTooLarge, while a file of exactly the limit reads fine. out is cleared at the start and
    // filled only on kOk.
    std::array<char, 16 * 1024> chunk{};
    std::string text;
    for (;;) {
        const std::ptrdiff_t got = file->Read(chunk.data(), chunk.size());
        if (got < 0) {
            return FileRead::kReadError;
        }
        if (got == 0) {
            break;
        }
        if (text.size() + static_cast<std::size_t>(got) > limit) {
            return FileRead::kTooLarge;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    out = std::move(text);
    return FileRead::kOk;
}

UiText FileReadText(FileRead result, std::size_t limit) {
    switch (result) {
        case FileRead::kOk:
            return {ZUL_TEXT("core", "was read"), {}};
        case FileRead::kCannotOpen:
            return {ZUL_TEXT("core", "cannot be opened"), {}};
        case FileRead::kTooLarge:
            // A limit of whole MiB is shown in MiB, and any other limit in KiB rounded down. For
            // example, 1 MiB shows "1 MiB" and 1536 KiB shows "1536 KiB".
            return limit % (1024 * 1024) == 0
                       ? UiText{ZUL_TEXT("core", "is larger than any such file (limit %1 MiB)"),
                                {std::to_string(limit / (1024 * 1024))}}
                       : UiText{ZUL_TEXT("core", "is larger than any such file (limit %1 KiB)"),
                                {std::to_string(limit / 1024)}};
        case FileRead::kReadError:
            // kReadError, like any value outside the enum, ends at "cannot be read" below.
            break;
        case FileRead::kNotRegularFile:
            return {ZUL_TEXT("core",
                             "is not a regular file (a folder, device, FIFO or socket) "
                             "and is not read"),
                    {}};
        case FileRead::kForeignLink:
            return {ZUL_TEXT("core", "is a symbolic link of another user, which is not followed"),
                    {}};
    }
    return {ZUL_TEXT("core", "cannot be read"), {}};
}

std::string DescribeFileRead(FileRead result, std::size_t limit) {
    return FileReadText(result, limit).Filled();
}

}  // namespace zul
