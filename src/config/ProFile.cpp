#include "config/ProFile.h"

#include <fstream>
#include <system_error>

#include "config/Archive.h"

namespace zul {

namespace {

// Elements 2..17 in file order. The one-page flag comes last although it
// belongs with the wheel lines.
constexpr std::int32_t ProfileSettings::*kIntElements[] = {
    &ProfileSettings::leftHanded,
    &ProfileSettings::wheelLines,
    &ProfileSettings::doubleClickLevel,
    &ProfileSettings::pointerNotch,
    &ProfileSettings::enhancePointerPrecision,
    &ProfileSettings::cpi1,
    &ProfileSettings::cpi2,
    &ProfileSettings::reportRate,
    &ProfileSettings::lcdBrightness,
    &ProfileSettings::lcdContrast,
    &ProfileSettings::acceleration,
    &ProfileSettings::angleSnappingLevel,
    &ProfileSettings::jitterCorrectionLevel,
    &ProfileSettings::accelerationEnabled,
    &ProfileSettings::jitterCorrectionDisabled,
    &ProfileSettings::wheelOnePage,
};

}  // namespace

std::vector<std::uint8_t> SerializeProFile(const ProFileContents& contents) {
    ArchiveWriter out;
    out.PutText(contents.name);
    for (const auto field : kIntElements) {
        out.PutInt32(contents.settings.*field);
    }
    for (const auto& text : contents.settings.buttonTexts) {
        out.PutText(text);
    }
    for (const auto& button : contents.buttons) {
        out.PutText(button.macroName);
        out.PutInt32(button.item);
    }
    return out.Bytes();
}

ProFileResult ParseProFile(const std::uint8_t* data, std::size_t size, ProFileContents& out) {
    ArchiveReader in(data, size);
    ProFileContents read;
    in.GetText(read.name);
    for (const auto field : kIntElements) {
        in.GetInt32(read.settings.*field);
    }
    for (auto& text : read.settings.buttonTexts) {
        in.GetText(text);
    }
    for (auto& button : read.buttons) {
        in.GetText(button.macroName);
        in.GetInt32(button.item);
    }
    if (in.Failed()) {
        return {false, in.Error()};
    }
    out = std::move(read);
    return {true, {}};
}

ProFileResult WriteProFile(const std::filesystem::path& path, const ProFileContents& contents) {
    const std::vector<std::uint8_t> bytes = SerializeProFile(contents);
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            return {false, "the file cannot be created"};
        }
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return {false, "the file cannot be written"};
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return {false, "the file cannot be replaced"};
    }
    return {true, {}};
}

ProFileResult ReadProFile(const std::filesystem::path& path, ProFileContents& out) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return {false, "the file cannot be opened"};
    }
    const std::streamoff end = file.tellg();
    if (end < 0) {
        return {false, "the file cannot be read"};
    }
    if (static_cast<std::uint64_t>(end) > kMaxProFileBytes) {
        return {false, "the file is far larger than any profile file"};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(file.gcount()) != bytes.size()) {
        return {false, "the file cannot be read"};
    }
    return ParseProFile(bytes.data(), bytes.size(), out);
}

}  // namespace zul
