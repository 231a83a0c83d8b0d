// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for the main window around one Button assignments section: a
// plain window under the section's controls, a real ProfileEditor
// over in-memory pointer settings, a macro library in a temporary folder and
// the program's own images.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "app/buttons/ButtonsSection.h"
#include "config/PointerSettings.h"
#include "config/ProfileEditor.h"
#include "device/Clock.h"
#include "macro/MacroLibrary.h"
#include "macro/RmaFile.h"
#include "skin/SkinImages.h"

namespace zul::app::test {

// Native scan codes as the X server reports them: the evdev code + 8.
namespace native {
inline constexpr quint32 kEscape = 9, kTab = 23, kEnter = 36, kLCtrl = 37, kA = 38, kC = 54,
                         kB = 56, kKp1 = 87, kKpEnter = 104, kSuperL = 133, kMenu = 135, kF13 = 191;
}

class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("zul-buttons-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::vector<char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of every file in a folder, by name.
inline std::vector<std::pair<std::string, std::vector<char>>> Snapshot(
    const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::vector<char>>> files;
    if (!std::filesystem::exists(folder)) {
        return files;  // no folder yet: nothing saved
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.emplace_back(entry.path().filename().string(), ReadBytes(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FakeWindow final : public QWidget {
  public:
    FakeWindow() {
        resize(641, 512);
        // The section's captions are drawn for the window's dark background.
        setAutoFillBackground(true);
        QPalette dark = palette();
        dark.setColor(QPalette::Window, QColor(32, 32, 32));
        setPalette(dark);
    }
};

class FakeHost final : public SectionHost {
  public:
    // No macro folder: the editor's first save makes it, as for a new owner.
    FakeHost() : macroFolder_(folder_.Path() / "MacroSet"), library_(macroFolder_) {
        section_.SetClock(clock);
        section_.Create(*this);
        section_.SetShown(true);
    }

    QWidget* Window() override { return &window_; }
    ProfileEditor& Editor() override { return editor_; }
    MacroLibrary& Library() override { return library_; }
    const skin::SkinModule& Skin() const override { return skin::ProgramModule(); }
    void ArmSliderFollowUp(int, double) override {}
    void StartFollowUp(int pendingAction) override { followUps.push_back(pendingAction); }
    void OpenWebPage(WebPage page) override { pages.push_back(page); }
    void ShowMessage(const QString& title, const QString& text) override {
        messages << title + QStringLiteral(": ") + text;
    }
    // The window shows the editor's notices after each control's handler.
    void ShowNotices() override {
        for (const std::string& notice : editor_.TakeNotices()) {
            notices << QString::fromStdString(notice);
        }
    }

    ButtonsSection& Section() { return section_; }
    const std::filesystem::path& MacroFolder() const { return macroFolder_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    // Writes a macro file straight into the folder; offsets 0 unless given.
    void PutMacro(const std::u16string& name, std::vector<MacroEvent> events,
                  std::vector<TimeOffset> offsets = {}) {
        MacroEntry entry;
        entry.name = name;
        for (std::size_t i = 0; i < events.size(); ++i) {
            entry.events[i] = events[i];
            entry.offsets[i] = i < offsets.size() ? offsets[i] : 0;
        }
        entry.eventCount = static_cast<std::uint16_t>(events.size());
        // A macro the owner had before: its folder is there.
        std::filesystem::create_directories(macroFolder_);
        WriteMacroFile(macroFolder_ / (std::string(name.begin(), name.end()) + ".rma"), entry);
    }

    // The library index of a macro, the folder listed first.
    int IndexOf(std::u16string_view name) {
        library_.EntryCount(0);
        return library_.FindEntry(name);
    }

    FakeClock clock;
    QStringList messages;
    std::vector<WebPage> pages;
    std::vector<int> followUps;
    QStringList notices;  // as the window showed them

  private:
    TempFolder folder_;
    std::filesystem::path macroFolder_;
    MacroLibrary library_;
    MemoryPointerSettings pointer_;
    ProfileEditor editor_{pointer_, &library_};
    FakeWindow window_;
    ButtonsSection section_;
};

// A key as the window system delivers it, with its native scan code.
inline void SendKey(QWidget& window, QEvent::Type type, int qtKey, quint32 nativeCode,
                    bool autoRepeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, qtKey, modifiers, nativeCode, 0, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}
inline void TypeKey(QWidget& window, int qtKey, quint32 nativeCode) {
    SendKey(window, QEvent::KeyPress, qtKey, nativeCode);
    SendKey(window, QEvent::KeyRelease, qtKey, nativeCode);
}

}  // namespace zul::app::test
