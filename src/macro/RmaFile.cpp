// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/RmaFile.h"

#include <algorithm>
#include <system_error>

#include "device/Cp1252.h"
#include "device/FileStore.h"

namespace zul {

namespace {

// Real files are below 2 KB; nothing past this is ever needed.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Reads little-endian values from a byte range; a read past the end fails
// and leaves the reader failed for good.
class ByteReader {
  public:
    // The reader keeps a pointer, not a copy, so the bytes must outlive it.
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Failed() const { return failed_; }

    std::uint32_t Read(std::size_t bytes) {
        // pos_ never passes size_, so the subtraction cannot wrap. After one failure, every later
        // read returns 0.
        if (failed_ || size_ - pos_ < bytes) {
            failed_ = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Bytes are read little-endian: 34 12 gives 0x1234.
            value |= static_cast<std::uint32_t>(data_[pos_ + i]) << (8 * i);
        }
        pos_ += bytes;
        return value;
    }

    // A string: FF, FE FF, then the length in one of three forms and the units.
    bool ReadString(std::u16string& out) {
        // The marker is the byte FF, then the little-endian word FFFE, which is the bytes FE FF.
        if (Read(1) != 0xFF || Read(2) != 0xFFFE) {
            failed_ = true;
            return false;
        }
        std::uint32_t length = Read(1);
        // A one-byte length of FF means a two-byte length follows, and FFFF there means a
        // four-byte length follows.
        if (length == 0xFF) {
            length = Read(2);
            if (length == 0xFFFF) {
                length = Read(4);
            }
        }
        // The length is checked before resize, so a length the remaining bytes cannot hold fails
        // without a large allocation, and the unit reads below stay in range.
        if (failed_ || (size_ - pos_) / 2 < length) {
            failed_ = true;
            return false;
        }
        out.resize(length);
        for (std::uint32_t i = 0; i < length; ++i) {
            out[i] = static_cast<char16_t>(Read(2));
        }
        return true;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Writes the low `bytes` bytes of value, least significant first, as ByteReader::Read expects.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutString(std::vector<std::uint8_t>& out, std::u16string_view text) {
    Put(out, 0xFF, 1);
    Put(out, 0xFFFE, 2);
    const std::size_t length = text.size();
    // Each length uses the shortest form that fits. For example, 300 units are written as FF then
    // 2C 01; lengths from 0xFFFE up use the four-byte form.
    if (length < 0xFF) {
        Put(out, static_cast<std::uint32_t>(length), 1);
    } else if (length < 0xFFFE) {
        Put(out, 0xFF, 1);
        Put(out, static_cast<std::uint32_t>(length), 2);
    } else {
        Put(out, 0xFF, 1);
        Put(out, 0xFFFF, 2);
        Put(out, static_cast<std::uint32_t>(length), 4);
    }
    for (const char16_t unit : text) {
        Put(out, unit, 2);
    }
}

// The version as a decimal integer from its leading digits; a text with no
// digit is no version.
bool VersionAccepted(std::u16string_view version) {
    std::uint64_t value = 0;
    std::size_t digits = 0;
    // Only leading digits count, clamped so a long run cannot overflow: "1001" and "1001b" pass,
    // while "1002" and "v1001" fail.
    while (digits < version.size() && version[digits] >= u'0' && version[digits] <= u'9') {
        value = std::min<std::uint64_t>(value * 10 + (version[digits] - u'0'), 0xFFFFFFFFu);
        ++digits;
    }
    return digits > 0 && value <= kRmaVersion;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsValidMacroName(std::u16string_view name) {
    if (name.empty() || name.size() > kMaxEntryNameLength || name == u"." || name == u"..") {
        return false;
    }
    // The file name is the UTF-8 name plus ".rma", so the name may use at most 251 bytes. For
    // example, 100 characters of three UTF-8 bytes each are refused, even though 100 units is far
    // under 259.
    if (Utf16ToUtf8(name).size() + kRmaExtension.size() > kMaxFileNameBytes) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char16_t c) {
        return c == u'/' || c == u'\\' || IsControlCharacter(c);
    });
}

namespace {

// A version word from a file, as a message may show it: printable ASCII, short.
std::string ShownVersion(std::u16string_view version) {
    std::string shown;
    // At most 16 units are shown, and any unit outside printable ASCII becomes '?', so a file's
    // bytes reach a message only as short plain text.
    for (const char16_t c : version.substr(0, 16)) {
        shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return "\"" + shown + "\"";
}

}  // namespace

RmaParse ParseMacroFile(const std::uint8_t* data, std::size_t size, MacroEntry& entry,
                        UiText* why) {
    // Every refusal goes through this lambda, which fills `why` when asked; the entry is left
    // untouched.
    const auto ignored = [why](UiText reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return RmaParse::kIgnored;
    };
    ByteReader reader(data, size);
    std::u16string tag;
    std::u16string version;
    if (!reader.ReadString(tag) || tag != kRmaTag) {
        return ignored({ZUL_TEXT("core", "it is no macro file (its tag is foreign)"), {}});
    }
    if (!reader.ReadString(version)) {
        return ignored({ZUL_TEXT("core", "it ends early"), {}});
    }
    if (!VersionAccepted(version)) {
        return ignored({ZUL_TEXT("core", "its version %1 is not one this program reads (up to %2)"),
                        {ShownVersion(version), std::to_string(kRmaVersion)}});
    }
    std::u16string name;
    // A failed name read is not checked here. The reader stays failed, so Read returns 0 and the
    // Failed check below catches it.
    reader.ReadString(name);
    const std::uint32_t count = reader.Read(2);
    if (reader.Failed()) {
        return ignored({ZUL_TEXT("core", "it ends early"), {}});
    }
    // The count is refused before any event is read, so the loops below never index past the
    // 200-slot arrays.
    if (count > kMaxMacroEvents) {
        return ignored({ZUL_TEXT("core", "it says %1 events, more than a macro holds (%2)"),
                        {std::to_string(count), std::to_string(kMaxMacroEvents)}});
    }
    MacroEvents events{};
    TimeOffsets offsets{};
    // The file holds all events first, then all offsets. Bytes after the offsets are not read.
    for (std::uint32_t i = 0; i < count; ++i) {
        events[i] = static_cast<MacroEvent>(reader.Read(2));
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        offsets[i] = static_cast<TimeOffset>(reader.Read(2));
    }
    if (reader.Failed()) {
        return ignored({ZUL_TEXT("core", "it ends early: it says %1 events but holds fewer"),
                        {std::to_string(count)}});
    }
    // An inner name that could not be a file name keeps the file's own name.
    if (IsValidMacroName(name)) {
        entry.name = std::move(name);
    }
    // The entry changes only here, after every check has passed. Whole arrays are copied, so slots
    // past count become zero.
    entry.events = events;
    entry.offsets = offsets;
    entry.eventCount = static_cast<std::uint16_t>(count);
    return RmaParse::kRead;
}

std::vector<std::uint8_t> SerializeMacroFile(const MacroEntry& entry) {
    const std::size_t count = std::min<std::size_t>(entry.eventCount, kMaxMacroEvents);
    std::vector<std::uint8_t> out;
    out.reserve(64 + 2 * entry.name.size() + 4 * count);
    PutString(out, kRmaTag);
    // The version written is always the one this program reads, as decimal text.
    PutString(out, u"1001");
    PutString(out, entry.name);
    Put(out, static_cast<std::uint32_t>(count), 2);
    for (std::size_t i = 0; i < count; ++i) {
        Put(out, entry.events[i], 2);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Put(out, entry.offsets[i], 2);
    }
    return out;
}

bool ReadMacroFile(const std::filesystem::path& path, MacroEntry& entry, RmaParse* parse,
                   UiText* why) {
    std::string bytes;
    const FileRead read = ReadWholeFile(path, kMaxFileBytes, bytes);
    // Only a file that cannot be opened makes the call return false; every other outcome returns
    // true, and `parse` tells which one it was.
    if (read == FileRead::kCannotOpen) {
        if (why != nullptr) {
            *why = FileReadText(read, kMaxFileBytes);
        }
        return false;
    }
    // A file far larger than any macro file is not one: it is ignored.
    RmaParse result = RmaParse::kIgnored;
    if (read == FileRead::kOk) {
        result = ParseMacroFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                entry, why);
    } else {
        // A file that is not regular, or a link of another user, is refused; any other failed read
        // counts as ignored. In both cases the entry is not touched.
        if (read == FileRead::kNotRegularFile || read == FileRead::kForeignLink) {
            result = RmaParse::kRefused;
        }
        if (why != nullptr) {
            *why = FileReadText(read, kMaxFileBytes);
        }
    }
    if (parse != nullptr) {
        *parse = result;
    }
    return true;
}

bool WriteMacroFile(const std::filesystem::path& path, const MacroEntry& entry,
                    const RmaCommitHook& beforeCommit, UiText* error) {
    const std::vector<std::uint8_t> bytes = SerializeMacroFile(entry);
    UiText why;
    // kOwnerOnly applies to a newly created file. `why` is copied out only on failure, so `error`
    // keeps its old value when the write succeeds.
    const bool written = ReplaceFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why,
        beforeCommit, NewFileAccess::kOwnerOnly);
    if (!written && error != nullptr) {
        *error = std::move(why);
    }
    return written;
}

bool WriteMacroFile(const std::filesystem::path& path, const MacroEntry& entry, UiText& error,
                    const RmaCommitHook& beforeCommit) {
    return WriteMacroFile(path, entry, beforeCommit, &error);
}

}  // namespace zul
