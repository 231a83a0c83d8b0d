// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/Program.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/main/MainWindow.h"
#include "app/main/WindowPointerSettings.h"
#include "app/shell/Bench.h"
#include "app/shell/Diagnostics.h"
#include "app/shell/EndDeadline.h"
#include "app/shell/SignalEnd.h"
#include "app/shell/SingleInstance.h"
#include "app/shell/StateLockWait.h"
#include "app/shell/WindowLoss.h"
#include "app/shell/WindowSections.h"
#include "device/FileStore.h"
#include "device/ProcessFlags.h"
#include "device/TraceBackend.h"
#include "i18n/Translations.h"
#include "macro/MacroLibrary.h"
#include "platform/FileLock.h"
#include "platform/HidapiBackend.h"
#include "platform/OtherHolders.h"
#include "platform/Paths.h"
#include "platform/PosixFileSystem.h"
#include "platform/ResourceLibrary.h"
#include "sim/SimEnvironment.h"
#include "sim/StateFile.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "skin/SkinButton.h"
#include "upgrade/FirmwareTransfer.h"

namespace zul::app {

namespace {

// How often the screenshot hooks look whether the window is ready.
constexpr int kReadyPollMs = 50;

QString CannotSaveMouse(const std::string& error) {
    return i18n::Tr("Program", "cannot save the virtual mouse: %1")
        .arg(QString::fromStdString(error));
}

// The mouse the program talks to, and where the virtual one keeps its state.
struct Devices {
    std::unique_ptr<sim::VirtualMouse> mouse;
    std::unique_ptr<HidBackend> base;
    std::unique_ptr<HidBackend> trace;
    HidBackend* backend = nullptr;
    std::string stateFile;
    // The virtual mouse's state file is the program's alone from load to the
    // save at the end, as a real mouse is: a zulctl on the same file waits.
    std::unique_ptr<platform::FileLock> stateLock;
    bool quit = false;  // the user quit waiting for the state file
    // The virtual mouse could not keep its state at the end (a full disk):
    // the run lost what it changed, and the program does not end with success.
    bool stateLost = false;

    // Writes the virtual mouse's state a last time; false when it was lost.
    bool KeepState() {
        trace.reset();
        base.reset();
        if (!SaveState()) {
            stateLost = true;
        }
        stateFile.clear();
        return !stateLost;
    }

    // What the virtual mouse stored, to its file (safe while a HID call of
    // another thread waits: the mouse's state has a lock of its own); false
    // when it could not be kept.
    bool SaveState() const {
        if (mouse && !stateFile.empty()) {
            std::string error;
            if (!sim::SaveStateFile(stateFile, mouse->StoredState(), error)) {
                SayOnStderr(CannotSaveMouse(error));
                return false;
            }
        }
        return true;
    }

    ~Devices() { KeepState(); }
};

// `signals`: a signal while the program waits for the state file ends the wait.
bool MakeDevices(const ShellOptions& options, Devices& devices, platform::SignalPipe* signals) {
    const bool boxes = options.bench.empty();
    if (options.simulate) {
        sim::MouseState state = sim::MouseState::Defaults();
        sim::SimEnvironment environment;
        if (std::string error; !sim::ReadSimEnvironment(environment, error)) {
            SayStartFailure(QString::fromStdString(error), boxes);
            return false;
        }
        if (!options.simulateFile.empty()) {
            std::string error;
            bool quit = false;
            devices.stateLock = WaitForStateLock(options.simulateFile, error, quit, [signals] {
                return signals != nullptr && !signals->Take().empty();
            });
            if (!devices.stateLock) {
                if (quit) {
                    SayOnStderr(QString::fromStdString(error));
                } else {
                    SayStartFailure(i18n::Tr("Program", "cannot lock the virtual mouse: %1")
                                        .arg(QString::fromStdString(error)),
                                    boxes);
                }
                devices.quit = quit;
                return false;
            }
        }
        if (!options.simulateFile.empty() &&
            QFileInfo::exists(QString::fromStdString(options.simulateFile))) {
            std::string error;
            if (!sim::LoadStateFile(options.simulateFile, state, error)) {
                SayStartFailure(i18n::Tr("Program", "cannot load the virtual mouse: %1")
                                    .arg(QString::fromStdString(error)),
                                boxes);
                return false;
            }
        }
        devices.mouse = std::make_unique<sim::VirtualMouse>(state);
        devices.mouse->SetLatency(std::chrono::milliseconds(options.simulateLatencyMs));
        if (!options.simulateFile.empty()) {
            // What the mouse stores reaches the file at once, as a real mouse
            // keeps it: a kill or a logout after APPLY loses nothing.
            // One that cannot be kept fails the command that was to be kept,
            // so APPLY says it failed.
            sim::KeepStateFile(*devices.mouse, options.simulateFile, [](const std::string& error) {
                SayOnStderr(CannotSaveMouse(error));
            });
        }
        // For scripted runs: the owner pulls the mouse out after a number of
        // commands, and plugs it back in a while later.
        sim::ApplySimEnvironment(environment, *devices.mouse);
        devices.base = std::make_unique<sim::VirtualBackend>(*devices.mouse);
        devices.stateFile = options.simulateFile;
    } else {
        devices.base = std::make_unique<platform::HidapiBackend>();
        for (const UiText& warning : platform::MouseHolderWarningTexts(*devices.base)) {
            SayOnStderr(i18n::Tr("Program", "warning: %1").arg(i18n::Tr(warning)));
        }
    }
    devices.backend = devices.base.get();
    if (options.trace) {
        devices.trace = std::make_unique<TraceBackend>(*devices.base, stderr);
        devices.backend = devices.trace.get();
    }
    return true;
}

// The virtual mouse's demo leaves the desktop's pointer settings alone. The
// Windows settings section names the place chosen here.
std::unique_ptr<PointerSettings> MakePointerSettings(const ShellOptions& options) {
    return ChooseWindowPointerSettings(options.simulate).settings;
}

// Replaced whole, as every file the program writes.
bool SavePicture(const QPixmap& picture, const QString& file) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(file).suffix().toLatin1();
    std::string error;
    if (!picture.save(&buffer, format.isEmpty() ? "PNG" : format.constData())) {
        error = "cannot encode the picture as " + (format.isEmpty() ? "PNG" : format.toStdString());
    } else if (ReplaceFile(file.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                           error)) {
        return true;
    }
    SayStartFailure(
        i18n::Tr("Program", "cannot write %1: %2").arg(file, QString::fromStdString(error)));
    return false;
}

// The whole screen: the waiting window over the main window at the start.
// The window as the desktop shows it: what lies outside its shape is
// transparent in the picture, as it is on the screen.
QPixmap ShapedPicture(QWidget& window) {
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRegion shape = window.mask();
    if (!shape.isEmpty()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& outside : QRegion(picture.rect()).subtracted(shape)) {
            painter.fillRect(outside, Qt::transparent);
        }
    }
    return QPixmap::fromImage(std::move(picture));
}

QPixmap ScreenPicture(MainWindow& window) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Wayland lets no program read the screen, nor tell where the
        // compositor put a window: the picture is put together from the
        // windows' own pictures, the waiting window centred over the main
        // window.
        SayOnStderr(i18n::Tr("Program",
                             "Wayland gives no picture of the screen; start.png is made "
                             "of the main and waiting windows' own pictures"));
        QImage picture = ShapedPicture(window).toImage();
        QWidget* waiting = window.Waiting();
        if (waiting != nullptr && waiting->isVisible()) {
            const QPixmap over = ShapedPicture(*waiting);
            QPainter painter(&picture);
            painter.drawPixmap(picture.rect().center() - over.rect().center(), over);
        }
        return QPixmap::fromImage(std::move(picture));
    }
    QScreen* screen = window.screen();
    if (screen == nullptr) {
        return {};
    }
    const QRect area = window.frameGeometry().adjusted(-60, -60, 60, 60);
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// The hidden picture options: wait for the ready window, photograph it (and
// its sections), and end.
// `failed` is set when a picture could not be written.
void ArmScreenshots(const ShellOptions& options, MainWindow& window, bool& failed) {
    if (options.screenshotFile.empty() && options.screenshotFolder.empty()) {
        return;
    }
    auto* poll = new QTimer(&window);
    // The start picture: asked for once the waiting window shows, taken a
    // little later, and waited for before the program ends.
    struct Start {
        bool asked = false;
        bool taken = false;
    };
    auto start = std::make_shared<Start>();
    QObject::connect(poll, &QTimer::timeout, &window, [&window, &failed, options, poll, start] {
        const QString folder = QString::fromStdString(options.screenshotFolder);
        if (!folder.isEmpty() && !start->asked && window.Waiting() != nullptr &&
            window.Waiting()->isVisible()) {
            start->asked = true;
            // Let the waiting window paint before the picture is taken.
            QTimer::singleShot(300, &window, [&window, &failed, folder, start] {
                if (!SavePicture(ScreenPicture(window), QDir(folder).filePath("start.png"))) {
                    failed = true;
                }
                start->taken = true;
            });
        }
        if (Flags().initialLoadDone == 0 || !window.isEnabled() ||
            (start->asked && !start->taken)) {
            return;
        }
        if (!folder.isEmpty() && !start->asked) {
            SayOnStderr(i18n::Tr("Program",
                                 "the load ended before the waiting window was seen; no start "
                                 "picture (a --simulate-latency makes the load longer)"));
        }
        poll->stop();
        // The pictures show the window at rest, not under the pointer.
        // (Wayland lets no program place the pointer; the hover looks are cleared below.)
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            QCursor::setPos(window.screen()->geometry().bottomRight());
        }
        // (The skinned controls carry no meta-object of their own: dynamic_cast.)
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (auto* button = dynamic_cast<skin::SkinButton*>(child)) {
                button->SetHovering(false);
            }
        }
        bool ok = true;
        if (!options.screenshotFile.empty()) {
            ok = SavePicture(ShapedPicture(window),
                             QString::fromStdString(options.screenshotFile)) &&
                 ok;
        }
        if (!folder.isEmpty()) {
            const std::pair<int, const char*> sections[] = {{kSectionButtons, "buttons"},
                                                            {kSectionHardware, "hardware"},
                                                            {kSectionWindows, "windows"},
                                                            {kSectionOptions, "options"}};
            for (const auto& [id, name] : sections) {
                window.ShowSection(id);
                ok = SavePicture(ShapedPicture(window),
                                 QDir(folder).filePath(
                                     QStringLiteral("section-%1.png").arg(QLatin1String(name)))) &&
                     ok;
            }
        }
        // A picture not written fails the run (the reason was said).
        failed = failed || !ok;
        window.done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    poll->start(kReadyPollMs);
}

}  // namespace

QStringList LibraryFolders() {
    QStringList folders;
    for (const auto& folder : platform::ResourceLibraryFolders()) {
        folders << QString::fromStdString(folder.string());
    }
    return folders;
}

int RunProgram(const ShellOptions& options, std::chrono::steady_clock::time_point start) {
    // Macro files, profile files and the virtual mouse's state reach the disk
    // before they replace the old ones, and never through another user's link.
    platform::InstallFileSystem();
    std::string note;
    SingleInstance instance(InstanceSocketName(&note));
    if (!note.empty()) {
        SayOnStderr(QString::fromStdString(note));
    }
    const SingleInstance::Outcome outcome = instance.Start();
    if (outcome == SingleInstance::Outcome::kStarting) {
        SayOnStderr(i18n::Tr("Program", "another copy is starting; this one ends"));
    }
    if (outcome == SingleInstance::Outcome::kRaised ||
        outcome == SingleInstance::Outcome::kStarting) {
        return 0;
    }
    if (!instance.Note().isEmpty()) {
        SayOnStderr(instance.Note());
    }

    const std::unique_ptr<platform::SignalPipe> endSignals = CatchEndSignals();
    Devices devices;
    if (!MakeDevices(options, devices, endSignals.get())) {
        return devices.quit ? 0 : 1;
    }
    const std::unique_ptr<PointerSettings> pointer = MakePointerSettings(options);
    MacroLibrary macros(platform::UserDataFolder() / "MacroSet");
    FirmwareTransfer transfer(DefaultClock());
    WindowServices services;
    DeviceLibrary library(LibraryFolders());
    const MainWindowParts parts{*devices.backend, DefaultClock(), *pointer, macros,
                                transfer,         services,       library,  MakeMainWindowSections};
    int status = 0;
    {
        // Destroyed after the window, whose workers it gives their time.
        std::optional<EndDeadline> deadline;
        MainWindow window(parts);
        instance.SetHandlers(
            [&window](quint32 request) { return window.OnInstanceRequest(request); },
            [&window] { window.BringToFront(); });
        if (!window.OnInitDialog()) {
            // Said on standard error in its fixed words; a start from the
            // menu sees it too.
            ShowStartFailureBox(i18n::Tr("Program",
                                         "The program's resource library (its pictures and "
                                         "words) could not be opened: %1")
                                    .arg(library.LastError()),
                                options.bench.empty());
            return window.ExitStatus();
        }
        // From here a signal ends the program as CANCEL does, and so does a
        // window of ours destroyed from outside (a flash or a save under way
        // runs to its end first), so that no process lives on without a window.
        std::optional<SignalEnd> signalEnd;
        if (endSignals) {
            signalEnd.emplace(window, *endSignals);
        } else {
            signalEnd.emplace(window);
        }
        const WindowLossWatch windowLoss(
            [&signalEnd] { signalEnd->EndAsCancel("a window was destroyed by the desktop"); });
        bool picturesFailed = false;
        ArmScreenshots(options, window, picturesFailed);
        if (!options.bench.empty()) {
            ArmBench(options.bench, window, devices.mouse.get(), start);
        }
        window.exec();
        status = window.ExitStatus();
        if (status == 0 && picturesFailed) {
            status = 1;
        }
        instance.SetHandlers({}, {});
        // The windows have closed: the program ends within kEndLimit, whatever
        // the mouse does with a call under way.
        deadline.emplace(
            kEndLimit,
            [&devices, &instance] {
                SayOnStderr(i18n::Tr("Program",
                                     "the mouse does not answer; the program ends without "
                                     "waiting for it"));
                const bool kept = devices.SaveState();
                instance.RemoveSocket();
                return kept;
            },
            status);
    }
    if (!devices.KeepState() && status == 0) {
        status = 1;
    }
    return status;
}

}  // namespace zul::app
