// SPDX-License-Identifier: GPL-2.0-or-later
// The main window over the virtual mouse, with the desktop replaced by
// recorders: the same window, connection and sequences the program runs.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/buttons/ButtonsSection.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/main/MainWindow.h"
#include "app/main/OptionsSection.h"
#include "app/shell/WindowSections.h"
#include "config/PointerSettings.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/ProcessFlags.h"
#include "macro/MacroLibrary.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "skin/SkinButton.h"
#include "skin/SkinMessageBox.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::test {

// Messages and web pages, kept instead of shown.
class RecordingServices final : public app::WindowServices {
  public:
    bool OpenUrl(const QUrl& url) override {
        urls << url;
        return browserFound;
    }
    void ShowMessage(QWidget* /*owner*/, const skin::SkinModule* /*module*/, const QString& caption,
                     const QString& text) override {
        messages << caption + QStringLiteral(" | ") + text;
    }
    // A question is kept with its buttons ("text | Apply, Discard, Back") and
    // answered with `answer`.
    int RunQuestion(skin::SkinMessageBox& box) override {
        box.InitDialog();
        QStringList buttons;
        for (int slot = 0; slot < box.ButtonsDefined(); ++slot) {
            buttons << box.Button(slot)->Caption();
        }
        questions << box.Text() + QStringLiteral(" | ") + buttons.join(QStringLiteral(", "));
        return onQuestion ? onQuestion(box) : answer;
    }
    bool Said(const QString& part) const {
        for (const QString& m : messages) {
            if (m.contains(part)) {
                return true;
            }
        }
        return false;
    }
    QStringList messages;
    QList<QUrl> urls;
    // Whether a browser "starts" for a page.
    bool browserFound = true;
    QStringList questions;
    // Discard, as closing did before it asked.
    int answer = app::kAnswerDiscard;
    // When set, answers instead (a test that shows the box and uses it).
    std::function<int(skin::SkinMessageBox&)> onQuestion;
};

struct WindowRig {
    explicit WindowRig(const sim::MouseState& state = sim::MouseState::Defaults()) : mouse(state) {
        Flags().Reset();
    }
    ~WindowRig() {
        window.reset();
        Flags().Reset();
    }

    // Builds the window and runs its start; false when that failed.
    bool Start() {
        Clock& windowClock = windowClockOverride != nullptr ? *windowClockOverride : clock;
        HidBackend& windowBackend = backendOverride != nullptr ? *backendOverride : backend;
        PointerSettings& windowPointer = pointerOverride != nullptr ? *pointerOverride : pointer;
        window = std::make_unique<app::MainWindow>(
            app::MainWindowParts{windowBackend, windowClock, windowPointer, macros, transfer,
                                 services, library, app::MakeMainWindowSections});
        if (!window->OnInitDialog()) {
            return false;
        }
        window->show();
        return true;
    }

    // The command bytes the host sent (final acknowledges left out).
    std::vector<std::uint8_t> Commands() const {
        std::vector<std::uint8_t> commands;
        for (const auto& record : mouse.Log()) {
            if (record.fromHost && record.bytes[2] != CMD_ACKNOWLEDGE) {
                commands.push_back(record.bytes[2]);
            }
        }
        return commands;
    }

    QTemporaryDir data;
    sim::VirtualMouse mouse;
    sim::VirtualBackend backend{mouse};
    FakeClock clock;
    // The window's clock when set (the fake clock otherwise).
    Clock* windowClockOverride = nullptr;
    // The window's backend when set (one that wraps `backend`).
    HidBackend* backendOverride = nullptr;
    MemoryPointerSettings pointer;
    // The window's pointer settings when set (`pointer` otherwise).
    PointerSettings* pointerOverride = nullptr;
    MacroLibrary macros{data.filePath(QStringLiteral("MacroSet")).toStdString()};
    FirmwareTransfer transfer{clock};
    RecordingServices services;
    app::DeviceLibrary library{QStringList{QStringLiteral(ZUL_TEST_LIBRARY_DIR)}};
    std::unique_ptr<app::MainWindow> window;
};

// How long a test waits for the window's first load.
inline constexpr int kFirstLoadMs = 10000;

// The window's child of type W with the control id `id`, visible or not.
template <class W>
W* ById(QWidget* window, int id) {
    for (W* child : window->findChildren<W*>()) {
        if (child->ControlId() == id) {
            return child;
        }
    }
    return nullptr;
}

// Starts the rig's window and waits until its first load has ended.
inline void StartReady(WindowRig& rig) {
    QVERIFY(rig.Start());
    QTRY_VERIFY_WITH_TIMEOUT(Flags().initialLoadDone != 0, kFirstLoadMs);
}

inline void Click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

// Shows the Options section, built by the click if it was not yet.
inline app::OptionsSection* ShowOptions(WindowRig& rig) {
    Click(rig.window->Button(app::kSectionOptions));
    return dynamic_cast<app::OptionsSection*>(rig.window->SectionById(app::kSectionOptions));
}

// Opens the macro editor in both its modes from button 4's menu; `look`
// sees each while it shows. How many showed.
inline int ShowBothMacroEditors(WindowRig& rig,
                                const std::function<void(app::MacroEditorDialog&)>& look) {
    auto* buttons =
        dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
    if (buttons == nullptr) {
        return 0;
    }
    int shown = 0;
    buttons->SetDialogRunner([&](app::MacroEditorDialog& dialog) {
        dialog.show();
        ++shown;
        look(dialog);
        return 0;
    });
    buttons->OpenMacroManager(3);
    buttons->OpenKeyEmulation(3);
    return shown;
}

}  // namespace zul::test
