#include "config/ProFile.h"

#include "config/Archive.h"
#include "device/FileStore.h"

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
    std::string error;
    if (!ReplaceFile(path,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     error)) {
        return {false, error};
    }
    return {true, {}};
}

ProFileResult ReadProFile(const std::filesystem::path& path, ProFileContents& out) {
    std::string bytes;
    if (const FileRead read = ReadWholeFile(path, kMaxProFileBytes, bytes); read != FileRead::kOk) {
        return {false, "the file " + DescribeFileRead(read, kMaxProFileBytes)};
    }
    return ParseProFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), out);
}

}  // namespace zul
