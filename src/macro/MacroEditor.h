// SPDX-License-Identifier: GPL-2.0-or-later
// The macro editor as data: the event list of the macro being edited, the
// recorder that turns key messages into lines, the context-menu commands, and
// the macro list operations on the library. The dialog binds its controls to
// it and shows what it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "macro/MacroList.h"
#include "macro/MacroModel.h"

namespace zul {

class Clock;
class MacroLibrary;

// One line of the event list. `code` is the key the line was recorded or read
// with (press form, 0 for none), or a mouse line's event: a line whose text
// still names it rebuilds to exactly it, so keys that share a name (the two
// Enter keys) or have none, and buttons without a name, stay what they were.
struct EditorLine {
    ItemType type = ItemType::kKeyPress;
    std::u16string text;
    MacroEvent code = 0;
    bool operator==(const EditorLine&) const = default;
};

// Key data of a key message: scan code in bits 0..7, extended flag in bit 8,
// previous state (auto-repeat) in bit 14, transition (release) in bit 15.
inline constexpr std::uint16_t kKeyFlagRepeat = 0x4000;
inline constexpr std::uint16_t kKeyFlagRelease = 0x8000;
inline constexpr std::uint16_t kKeyEventMask = 0x81FF;

// Context menu commands of the event list.
enum ContextCommand : int {
    kCmdStartRecordBefore = 32771,
    kCmdStartRecordAfter = 32772,
    kCmdInsertDelay = 32773,
    kCmdFirstMouseEvent = 32774,  // Down, Up, Click for each of the five buttons
    kCmdLastMouseEvent = 32788,
    kCmdEditLine = 32789,
    kCmdDeleteLine = 32790,
};

enum class NewMacroResult { kAdded, kNameTaken, kNameInvalid, kNameTooLong, kLibraryFull };

// What the last pause entry met at the longest macro (65,535 ms in all).
enum class PauseLimit { kNone, kCut, kRefused };

class MacroEditor {
  public:
    MacroEditor(MacroLibrary& library, Clock& clock);

    // --- Macro list ---
    std::vector<std::u16string> MacroNames();
    int CurrentMacro() const { return current_; }
    // Shows the macro at `index` (-1 for none) in the event list.
    void SelectMacro(int index);
    // Inserts an empty macro at the end of the list and selects it.
    NewMacroResult NewMacro(std::u16string_view name);
    // Refused for the reserved key-emulation names. The file goes at once.
    bool DeleteMacro(int index);
    // The list gave a line a new name: `MoveEntry`, then `RenameEntry`.
    // Refused, with nothing moved, for a name longer than a button keeps.
    bool RenameMacro(int oldIndex, int newIndex, std::u16string_view name);

    // --- Event list ---
    const std::vector<EditorLine>& Lines() const { return lines_; }
    int SelectedLine() const { return selected_; }
    void SetSelectedLine(int line) { selected_ = line; }
    int KeyCount() const { return keyCount_; }
    // The list changed a line in place (a pause edited, a key replaced). A
    // pause is cut to what the macro has room for, and its text says so.
    void ReplaceLine(int line, const EditorLine& replacement);
    // Milliseconds of pause the macro can still take; the pause at `exceptLine`
    // (-1 for none) counts as free.
    std::uint32_t PauseRoom(int exceptLine = -1) const;
    // Whether a pause was cut or refused since the last call.
    PauseLimit TakePauseLimit();
    // A context-menu command at `position` (the selected line, or the end of
    // the list when -1). False when it did nothing.
    bool RunContextCommand(int command, int position);
    // Rebuilds the macro from the lines and puts it into the library entry.
    void ListToMacro();
    MacroData BuildMacro() const;

    // --- Recording ---
    bool RecordDelay() const { return recordDelay_; }
    void SetRecordDelay(bool on) { recordDelay_ = on; }
    bool Recording() const { return recording_; }
    bool ReplaceRecording() const { return replaceRecording_; }
    // RECORD: clears the list; refused when no macro is selected.
    bool StartRecording();
    void StopRecording();
    // True when a line was added.
    bool OnScanKeyDown(std::uint16_t keyFlags);
    bool OnScanKeyUp(std::uint16_t keyFlags);

    // --- Timeline ---
    // Puts a macro rebuilt from the timeline into the list and the library.
    void SetMacro(const MacroData& macro);

    // --- Closing ---
    bool Ok() const;  // writes every modified entry
    void Cancel();    // reverts every modified entry from its file

  private:
    void BeginRecording();
    void AddLine(const EditorLine& line);
    void AddPause(std::uint64_t ms);
    std::uint32_t FitPause(std::uint64_t ms, int exceptLine);
    bool InsertMouseEvent(int command, int position);
    void LoadLines(const MacroData& macro);

    MacroLibrary& library_;
    Clock& clock_;
    std::vector<EditorLine> lines_;
    int keyCount_ = 0;
    bool recording_ = false;
    bool replaceRecording_ = true;
    int insertPosition_ = 0;
    std::uint64_t lastEventTime_ = 0;
    bool recordDelay_ = false;
    int current_ = -1;
    int selected_ = -1;
    PauseLimit pauseLimit_ = PauseLimit::kNone;
};

// The reserved key-emulation names cannot be deleted in the editor.
bool IsKeyEmulationName(std::u16string_view name);

// The longest name a button slot keeps; a typed name may be no longer.
inline constexpr std::size_t kMaxMacroNameLength = kSlotNameUnits - 1;
// A name a button slot could not keep whole (over 99 characters).
bool MacroNameTooLong(std::u16string_view name);

// Lines for a macro, each event line carrying its event's key.
std::vector<EditorLine> MacroToLines(const MacroData& macro);

}  // namespace zul
