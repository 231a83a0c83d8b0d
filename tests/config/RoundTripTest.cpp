// SPDX-License-Identifier: GPL-2.0-or-later
// The editor as a state machine: random operations as an owner makes them,
// APPLY to the virtual mouse through the program's save sequence, then a
// fresh editor and library (as after a restart) load the mouse again and must
// show what the first one showed: every setting, name and assignment of all
// five profiles, and the events each macro button plays.
//
// Fixed seeds run in `make test`; ZUL_ROUND_TRIP_SEQUENCES=N (and
// ZUL_ROUND_TRIP_FIRST_SEED=S, ZUL_ROUND_TRIP_STEPS=L, 40 unless given) runs N
// further random sequences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "config/ButtonRules.h"
#include "config/ProFile.h"
#include "config/ProfileEditor.h"
#include "device/Clock.h"
#include "device/Connection.h"
#include "device/Cp1252.h"
#include "device/ProcessFlags.h"
#include "device/ProfileSequences.h"
#include "macro/KeyEmulationEditor.h"
#include "macro/MacroLibrary.h"
#include "macro/TempFolder.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace zul {
namespace {

constexpr int kProfiles = static_cast<int>(kProfileCount);
constexpr int kButtons = static_cast<int>(kScreenButtonCount);

// One profile as the window shows it.
struct ShownButton {
    std::u16string text;
    int item = kItemNone;
    std::vector<MacroEvent> events;  // what a macro button plays
    std::vector<TimeOffset> offsets;
    bool operator==(const ShownButton&) const = default;
};

struct ShownProfile {
    std::u16string caption;
    std::array<int, kSliderCount> sliders{};
    std::array<bool, kSliderCount> enabled{};
    bool onePage = false;
    bool precision = false;
    bool acceleration = false;
    bool steadixOff = false;
    bool leftHanded = false;
    std::array<ShownButton, kScreenButtonCount> buttons;
    bool operator==(const ShownProfile&) const = default;
};

struct Shown {
    int current = 0;
    std::array<ShownProfile, kProfileCount> profiles;
    bool operator==(const Shown&) const = default;
};

std::string Describe(const ShownProfile& p) {
    std::ostringstream out;
    out << "caption '" << Utf16ToUtf8(p.caption) << "' sliders";
    for (std::size_t s = 0; s < kSliderCount; ++s) {
        out << ' ' << p.sliders[s] << (p.enabled[s] ? "" : "(off)");
    }
    out << " onePage " << p.onePage << " precision " << p.precision << " accel " << p.acceleration
        << " steadixOff " << p.steadixOff << " left " << p.leftHanded << '\n';
    for (int b = 0; b < kButtons; ++b) {
        const ShownButton& button = p.buttons[static_cast<std::size_t>(b)];
        out << "  Button " << b + 1 << ": '" << Utf16ToUtf8(button.text) << "' item "
            << button.item;
        if (button.item == kItemMacro) {
            out << " events " << button.events.size() << " [";
            for (std::size_t i = 0; i < button.events.size() && i < 6; ++i) {
                out << std::hex << button.events[i] << '@' << std::dec << button.offsets[i] << ' ';
            }
            out << ']';
        }
        out << '\n';
    }
    return out.str();
}

// The program's state that a restart builds anew: the library object and the
// editor. The desktop and the macro folder are the computer's and stay.
// Macros the mouse holds whose files went away, by name: events and offsets.
using KnownMacros =
    std::map<std::u16string, std::pair<std::vector<MacroEvent>, std::vector<TimeOffset>>>;

struct Program {
    Program(PointerSettings& desktop, const std::filesystem::path& folder, KnownMacros& mouseOnly)
        : library(std::make_unique<MacroLibrary>(folder)),
          editor(std::make_unique<ProfileEditor>(desktop, library.get())),
          known(&mouseOnly) {}
    std::unique_ptr<MacroLibrary> library;
    std::unique_ptr<ProfileEditor> editor;
    KnownMacros* known;
};

void NoMessage(const UiText&, const char*) {}

// A computer with the mouse plugged in: the virtual mouse, the desktop's
// pointer settings and the macro folder, which a restart keeps.
class RoundTrip {
  public:
    RoundTrip() {
        Flags().Reset();
        EXPECT_TRUE(connection.ConnectAndLoad(false, true, 0));
    }
    ~RoundTrip() { Flags().Reset(); }

    std::unique_ptr<Program> Start() {
        auto program = std::make_unique<Program>(desktop, folder.Path(), known);
        program->library->EntryCount(0);
        EXPECT_EQ(LoadAllProfiles(connection.Link(), clock, kStateLoadingProfiles,
                                  program->editor->Set(), NoMessage),
                  std::error_code());
        program->editor->StartUpVisit();
        mouse.ClearLog();
        return program;
    }

    // What the mouse would play for a macro button: the events its slot takes
    // at APPLY. A macro the library does not have plays the events it had
    // when its file went away (`known`), whatever happened to the button since.
    static void MacroShown(Program& program, const ProfileRecord& record, int button,
                           ShownButton& shown) {
        ProfileEditor& editor = *program.editor;
        const int slot = SlotOfButton(button, editor.LeftHanded());
        const ButtonSlot& sent = record.buttons.slots[static_cast<std::size_t>(slot)];
        EXPECT_TRUE(sent.functionCode == kCodeMacro && slot >= 1 && slot <= 7)
            << "Button " << button + 1 << " shows a macro that slot " << slot << " does not play";
        shown.events.assign(sent.events.begin(), sent.events.begin() + sent.eventCount);
        shown.offsets.assign(sent.offsets.begin(), sent.offsets.begin() + sent.eventCount);
        // The name on the button is the macro it plays.
        const std::u16string_view name = FieldText(sent.macroName);
        EXPECT_EQ(Utf16ToUtf8(shown.text), Utf16ToUtf8(name.empty() ? kMacroAssignedText : name))
            << "Button " << button + 1;
        if (program.library->FindEntry(name) < 0) {
            const auto it = program.known->find(std::u16string(name));
            if (it == program.known->end()) {
                ADD_FAILURE() << "Button " << button + 1 << " plays '" << Utf16ToUtf8(name)
                              << "', which neither the library nor the mouse ever had";
            } else {
                EXPECT_EQ(shown.events, it->second.first) << "Button " << button + 1;
                EXPECT_EQ(shown.offsets, it->second.second) << "Button " << button + 1;
            }
        }
    }

    static ShownProfile ShowCurrent(Program& program) {
        ProfileEditor& editor = *program.editor;
        // The record APPLY would send, as leaving the profile makes it.
        ProfileRecord& record =
            editor.Set().profiles[static_cast<std::size_t>(editor.CurrentProfile() - 1)];
        editor.UiToProfile(record);
        ShownProfile shown;
        shown.caption = editor.Caption(editor.CurrentProfile());
        for (std::size_t s = 0; s < kSliderCount; ++s) {
            const auto slider = static_cast<Slider>(s);
            shown.sliders[s] = editor.StoredSliderValue(slider);
            shown.enabled[s] = editor.SliderEnabled(slider);
        }
        shown.onePage = editor.OnePage();
        if (shown.onePage) {
            shown.sliders[static_cast<std::size_t>(Slider::kWheelLines)] = 0;  // not shown
        }
        shown.precision = editor.EnhancePrecision();
        shown.acceleration = editor.AccelerationEnabled();
        shown.steadixOff = editor.JitterDisabled();
        shown.leftHanded = editor.LeftHanded();
        for (int b = 0; b < kButtons; ++b) {
            ShownButton& button = shown.buttons[static_cast<std::size_t>(b)];
            button.text = editor.Button(b).text;
            button.item = editor.Button(b).item;
            if (button.item == kItemMacro) {
                MacroShown(program, record, b, button);
            }
        }
        return shown;
    }

    // Visits every profile, as the owner clicks through them, and comes back.
    static Shown Show(Program& program) {
        ProfileEditor& editor = *program.editor;
        Shown shown;
        shown.current = editor.CurrentProfile();
        for (int p = 1; p <= kProfiles; ++p) {
            editor.SelectProfile(p);
            shown.profiles[static_cast<std::size_t>(p - 1)] = ShowCurrent(program);
        }
        editor.SelectProfile(shown.current);
        return shown;
    }

    // APPLY as the window does it: the model's steps, then the save sequence
    // with the active profile's pointer settings going to the desktop.
    void Apply(Program& program) {
        ProfileEditor& editor = *program.editor;
        editor.PrepareApply();
        EXPECT_EQ(SaveAllProfiles(connection.Link(), clock, editor.Set(),
                                  [&editor](const DeviceProfileSet& saved, int index) {
                                      editor.ApplyWindowsPointerSettings(saved, index);
                                  }),
                  std::error_code());
        mouse.ClearLog();
    }

    sim::VirtualMouse mouse;
    sim::VirtualBackend backend{mouse};
    FakeClock clock;
    DeviceConnection connection{backend, clock};
    MemoryPointerSettings desktop;
    test::TempFolder folder;
    KnownMacros known;
};

// One random sequence of operations with APPLY and restarts in between.
class Sequence {
  public:
    Sequence(RoundTrip& fixture, std::uint32_t seed) : fixture_(fixture), random_(seed) {}

    // False, with the operations that led there, when a restart showed
    // something else than the window did after APPLY.
    bool Run(int steps, std::string& failure) {
        program_ = fixture_.Start();
        for (int step = 0; step < steps; ++step) {
            Step();
            if (::testing::Test::HasFailure()) {
                failure = Log("a check failed");
                return false;
            }
            if (Pick(8) == 0 && !ApplyAndRestart(failure)) {
                return false;
            }
        }
        return ApplyAndRestart(failure);
    }

  private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(int percent) { return Pick(100) < percent; }
    ProfileEditor& Editor() { return *program_->editor; }
    MacroLibrary& Library() { return *program_->library; }

    std::string Log(const std::string& what) const {
        std::string text = what + "\nOperations:\n";
        for (const std::string& op : ops_) {
            text += "  " + op + "\n";
        }
        return text;
    }

    bool ApplyAndRestart(std::string& failure) {
        ops_.push_back("APPLY and restart");
        fixture_.Apply(*program_);
        if (::testing::Test::HasFailure()) {
            failure = Log("APPLY failed");
            return false;
        }
        Editor().TakeNotices();
        const Shown before = RoundTrip::Show(*program_);
        // A file that goes away does so while no program runs.
        const bool forgot = Chance(30) && ForgetAMacroFile();
        auto restarted = fixture_.Start();
        const Shown after = RoundTrip::Show(*restarted);
        if (!(before == after)) {
            std::string diff;
            if (before.current != after.current) {
                diff += "current profile " + std::to_string(before.current) + " came back as " +
                        std::to_string(after.current) + "\n";
            }
            for (std::size_t p = 0; p < kProfileCount; ++p) {
                if (!(before.profiles[p] == after.profiles[p])) {
                    diff += "Profile " + std::to_string(p + 1) + " after APPLY:\n" +
                            Describe(before.profiles[p]) + "after the restart:\n" +
                            Describe(after.profiles[p]);
                }
            }
            failure = Log("the restart showed something else\n" + diff);
            return false;
        }
        // Either the first program goes on, or the restarted one does.
        if (forgot || Chance(50)) {
            program_ = std::move(restarted);
        }
        return true;
    }

    // A macro file goes away behind the program's back (another computer's
    // library, a cleaned folder): the mouse still plays what it was given.
    bool ForgetAMacroFile() {
        MacroLibrary& library = Library();
        const auto count = static_cast<int>(library.EntryCount(0));
        MacroEntry entry;
        const auto index = static_cast<std::size_t>(count > 0 ? Pick(count) : 0);
        if (count == 0 || !library.GetEntry(0, index, entry)) {
            return false;
        }
        ops_.push_back("the file of macro '" + Utf16ToUtf8(entry.name) + "' goes away");
        std::error_code error;
        std::filesystem::remove(library.MacroFilePath(0, index), error);
        const std::size_t n = std::min<std::size_t>(entry.eventCount, kMaxMacroEvents);
        (*program_->known)[entry.name] = {
            std::vector<MacroEvent>(entry.events.begin(), entry.events.begin() + n),
            std::vector<TimeOffset>(entry.offsets.begin(), entry.offsets.begin() + n)};
        return true;
    }

    std::u16string RandomName(int maxLength) {
        static constexpr char16_t kChars[] = u"abcXYZ019 _-éÉüßœ€";
        std::u16string name;
        const int length = 1 + Pick(maxLength);
        for (int i = 0; i < length; ++i) {
            name += kChars[Pick(static_cast<int>(std::size(kChars)) - 1)];
        }
        return name;
    }

    // Events as a recording makes them: presses and releases of keys and
    // mouse buttons at rising offsets.
    MacroEntry RandomMacro(const std::u16string& name) {
        MacroEntry entry;
        entry.name = name;
        entry.eventCount = static_cast<std::uint16_t>(Pick(Chance(20) ? 201 : 12));
        std::uint16_t at = 0;
        for (std::size_t i = 0; i < entry.eventCount; ++i) {
            MacroEvent event = Chance(15) ? static_cast<MacroEvent>((1 + Pick(5)) << 9)
                                          : static_cast<MacroEvent>(0x02 + Pick(0x50));
            if (Chance(50)) {
                event |= kReleaseBit;
            }
            at = static_cast<std::uint16_t>(std::min(65535, at + Pick(4) * Pick(300)));
            entry.events[i] = event;
            entry.offsets[i] = at;
        }
        entry.modified = true;
        entry.loaded = true;
        return entry;
    }

    std::u16string AnyMacroName() {
        const auto count = static_cast<int>(Library().EntryCount(0));
        MacroEntry entry;
        if (count == 0 || Chance(10) ||
            !Library().GetEntry(0, static_cast<std::size_t>(Pick(count)), entry)) {
            return RandomName(12);  // one the library does not have
        }
        return entry.name;
    }

    // Refused operations leave the profile on screen as it was.
    template <typename Operation>
    void Refusable(Operation operation) {
        const ShownProfile before = RoundTrip::ShowCurrent(*program_);
        if (!operation()) {
            EXPECT_EQ(before, RoundTrip::ShowCurrent(*program_))
                << Log("a refusal changed the screen");
        }
    }

    void Step() {
        ProfileEditor& editor = Editor();
        const int button = Pick(kButtons);
        switch (Pick(13)) {
            case 0: {
                const int profile = 1 + Pick(kProfiles);
                ops_.push_back("select profile " + std::to_string(profile));
                editor.SelectProfile(profile);
                break;
            }
            case 1: {
                const auto slider = static_cast<Slider>(Pick(static_cast<int>(kSliderCount)));
                const ControlRange range = RangeOf(slider);
                const double value =
                    range.minimum - 5 + Pick(range.maximum - range.minimum + 10) + Pick(10) / 10.0;
                ops_.push_back("slider " + std::to_string(static_cast<int>(slider)) + " to " +
                               std::to_string(value));
                if (editor.SliderEnabled(slider)) {
                    editor.SetSlider(slider, value);
                }
                break;
            }
            case 2: {
                const int which = Pick(3);
                const bool on = Chance(50);
                ops_.push_back("check box " + std::to_string(which) + (on ? " on" : " off"));
                if (which == 0) {
                    editor.SetOnePage(on);
                } else if (which == 1) {
                    editor.SetEnhancePrecision(on);
                } else {
                    editor.SetAccelerationEnabled(on);
                }
                break;
            }
            case 3: {
                const int item = Pick(10);
                ops_.push_back("Button " + std::to_string(button + 1) + " function " +
                               std::to_string(item));
                editor.ChooseFunction(button, item);
                break;
            }
            case 4:
            case 5: {
                const std::u16string name = AnyMacroName();
                ops_.push_back("Button " + std::to_string(button + 1) + " macro '" +
                               Utf16ToUtf8(name) + "'");
                Refusable([&] { return editor.AssignMacro(button, name); });
                break;
            }
            case 6: {
                const bool left = Chance(50);
                ops_.push_back(left ? "left-handed" : "right-handed");
                editor.SetLeftHanded(left);
                break;
            }
            case 7: {  // a new macro, recorded and saved as the macro editor does
                const std::u16string name = RandomName(Chance(10) ? 99 : 10);
                ops_.push_back("record macro '" + Utf16ToUtf8(name) + "'");
                MacroLibrary& library = Library();
                library.EntryCount(0);
                const int index = library.FindEntry(name);
                const MacroEntry entry = RandomMacro(name);
                if (index >= 0 ? library.ReplaceEntry(0, static_cast<std::size_t>(index), entry)
                               : library.InsertEntryAt(0, 0, entry)) {
                    EXPECT_TRUE(library.SaveModifiedEntries());
                }
                break;
            }
            case 8: {  // the Macro Manager's rename
                MacroLibrary& library = Library();
                const auto count = static_cast<int>(library.EntryCount(0));
                MacroEntry entry;
                const std::u16string to = RandomName(10);
                if (count == 0 ||
                    !library.GetEntry(0, static_cast<std::size_t>(Pick(count)), entry)) {
                    break;
                }
                ops_.push_back("rename macro '" + Utf16ToUtf8(entry.name) + "' to '" +
                               Utf16ToUtf8(to) + "'");
                if (library.RenameEntry(0, static_cast<std::size_t>(library.FindEntry(entry.name)),
                                        to)) {
                    editor.RenameMacroAssignments(entry.name, to);
                }
                break;
            }
            case 9: {  // the Macro Manager's delete, the owner saying yes
                MacroLibrary& library = Library();
                const auto count = static_cast<int>(library.EntryCount(0));
                MacroEntry entry;
                if (count == 0 ||
                    !library.GetEntry(0, static_cast<std::size_t>(Pick(count)), entry)) {
                    break;
                }
                ops_.push_back("delete macro '" + Utf16ToUtf8(entry.name) + "'");
                if (library.DeleteEntry(0,
                                        static_cast<std::size_t>(library.FindEntry(entry.name)))) {
                    editor.DropMacroAssignments(entry.name);
                }
                break;
            }
            case 10: {  // Key Emulation..., offered where the button plays macros
                const int keys = 1 + Pick(9);
                ops_.push_back("Button " + std::to_string(button + 1) + " key emulation of " +
                               std::to_string(keys) + " keys");
                if (!editor.ButtonTakesMacros(button)) {
                    break;
                }
                KeyEmulationEditor keyEmulation(Library(), editor.CurrentProfile(), button);
                ASSERT_TRUE(keyEmulation.Open());
                keyEmulation.Clear();
                for (int k = 0; k < keys; ++k) {
                    const auto code = static_cast<std::uint16_t>(0x10 + k);
                    keyEmulation.OnScanKeyDown(code);
                    keyEmulation.OnScanKeyUp(code);
                }
                ASSERT_TRUE(keyEmulation.Ok());
                EXPECT_TRUE(editor.AssignMacro(button, keyEmulation.Name()));
                break;
            }
            case 11: {  // a rename of the current profile
                std::u16string text;
                switch (Pick(5)) {
                    case 0:
                        text = RandomName(11);
                        break;
                    case 1:
                        text = u"Café €";
                        break;
                    case 2:
                        text = u"Ω😀";
                        break;
                    case 3:
                        break;  // empty
                    default:
                        text = RandomName(20) + u"0123456789ab";
                        break;
                }
                ops_.push_back("rename profile to '" + Utf16ToUtf8(text) + "'");
                const ShownProfile before = RoundTrip::ShowCurrent(*program_);
                const std::string problem = editor.Rename(text);
                if (!problem.empty()) {
                    EXPECT_EQ(before, RoundTrip::ShowCurrent(*program_))
                        << Log("a refused rename changed the screen");
                } else {
                    EXPECT_EQ(editor.Caption(editor.CurrentProfile()), text);
                }
                break;
            }
            default: {  // a profile file: saved now and loaded back, or made up
                ops_.push_back("load a .pro");
                ProFileContents contents = editor.SaveToProFile();
                if (Chance(50)) {
                    contents.name = RandomName(Chance(20) ? 30 : 11);
                    contents.settings.cpi1 = 100 + Pick(5000);
                    contents.settings.jitterCorrectionDisabled = Pick(2);
                    contents.settings.jitterCorrectionLevel = Pick(11);
                    contents.settings.leftHanded = Pick(2);
                    for (ProFileButton& b : contents.buttons) {
                        b.item = Pick(13);
                        b.macroName = b.item == kItemMacro ? AnyMacroName() : std::u16string();
                    }
                }
                const std::vector<std::uint8_t> bytes = SerializeProFile(contents);
                ProFileContents read;
                if (ParseProFile(bytes.data(), bytes.size(), read).ok) {
                    editor.LoadFromProFile(read);
                }
                break;
            }
        }
    }

    RoundTrip& fixture_;
    std::mt19937 random_;
    std::unique_ptr<Program> program_;
    std::vector<std::string> ops_;
};

// One sequence on a computer of its own, so that a seed alone reproduces it.
bool RunSeed(std::uint32_t seed, int steps, std::string& failure) {
    auto computer = std::make_unique<RoundTrip>();
    Sequence sequence(*computer, seed);
    return sequence.Run(steps, failure);
}

// Sequences that once failed stay here (seed and length, as the longer run
// made them), with a few ordinary ones.
struct FixedCase {
    std::uint32_t seed;
    int steps;
};
constexpr FixedCase kFixedCases[] = {
    {1, 60},
    {2, 60},
    {3, 60},
    {4, 60},
    {5, 60},
    {6, 60},
    {7, 60},
    {8, 60},
    {9, 60},
    {10, 60},
    {11, 60},
    {12, 60},
    {13, 60},
    {14, 60},
    {15, 60},
    {16, 60},
    {1022, 40},    // a name whose Windows-1252 bytes
                   // pass for UTF-8
    {12958, 40},   // a key emulation typed again while another profile plays it
    {68332, 200},  // a macro emptied while another profile plays it
};

TEST(RoundTripTest, FixedSeedsShowTheSameAfterApplyAndRestart) {
    for (const FixedCase& c : kFixedCases) {
        std::string failure;
        ASSERT_TRUE(RunSeed(c.seed, c.steps, failure)) << "seed " << c.seed << ": " << failure;
    }
}

TEST(RoundTripTest, RandomSequencesFromTheEnvironment) {
    const char* count = std::getenv("ZUL_ROUND_TRIP_SEQUENCES");
    if (count == nullptr) {
        GTEST_SKIP() << "set ZUL_ROUND_TRIP_SEQUENCES=N for a longer run";
    }
    const char* first = std::getenv("ZUL_ROUND_TRIP_FIRST_SEED");
    const auto start = static_cast<std::uint32_t>(first != nullptr ? std::atol(first) : 1000);
    const char* length = std::getenv("ZUL_ROUND_TRIP_STEPS");
    const int steps = length != nullptr ? std::atoi(length) : 40;
    const long runs = std::atol(count);
    for (long i = 0; i < runs; ++i) {
        const auto seed = static_cast<std::uint32_t>(start + i);
        std::string failure;
        ASSERT_TRUE(RunSeed(seed, steps, failure))
            << "seed " << seed << " (" << steps << " steps): " << failure;
    }
}

}  // namespace
}  // namespace zul
