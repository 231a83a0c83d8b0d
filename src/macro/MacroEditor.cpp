// SPDX-License-Identifier: GPL-2.0-or-later
#include "macro/MacroEditor.h"

#include <algorithm>

#include "device/Clock.h"
#include "macro/KeyTables.h"
#include "macro/MacroLibrary.h"

namespace zul {

namespace {

constexpr std::u16string_view kInsertedDelay = u"0.500 sec delay";

// Press and release lines both carry their key in press form, so both take the same code path when
// read in and when rebuilt.
bool IsKeyLine(const EditorLine& line) {
    return line.type == ItemType::kKeyPress || line.type == ItemType::kKeyRelease;
}

}  // namespace

// An exact, case-sensitive match against each of the kKeyEmulationNameCount reserved names; an
// empty name matches only if a reserved name is empty.
bool IsKeyEmulationName(std::u16string_view name) {
    for (std::size_t i = 0; i < kKeyEmulationNameCount; ++i) {
        if (KeyEmulationName(i) == name) {
            return true;
        }
    }
    return false;
}

// The length is counted in UTF-16 code units, so a character outside the basic plane uses two of
// the kMaxMacroNameLength units.
bool MacroNameTooLong(std::u16string_view name) {
    return name.size() > kMaxMacroNameLength;
}

// Each non-pause line takes the next event word in order. Key lines keep the low nine bits, which
// drops the release bit, while mouse lines keep the whole word.
std::vector<EditorLine> MacroToLines(const MacroData& macro) {
    std::vector<EditorLine> lines;
    const std::vector<EventListItem> items =
        MacroToList(macro.events, macro.offsets, macro.eventCount);
    // MacroToList gives no line for a word that is no event; walk the events
    // alongside to give each event line its key.
    std::size_t event = 0;
    // The walk is capped at kMaxMacroEvents, so an eventCount larger than the arrays never reads
    // past them.
    const std::size_t count = std::min<std::size_t>(macro.eventCount, kMaxMacroEvents);
    for (const EventListItem& item : items) {
        // Code starts at 0, so pause lines and lines left without an event rebuild from their text
        // alone.
        EditorLine line{item.type, item.text, 0};
        if (item.type != ItemType::kPause) {
            while (event < count && macro.events[event] > 0x1FF &&
                   !IsMouseEvent(macro.events[event]) && !IsRelease(macro.events[event])) {
                ++event;
            }
            if (event < count && IsKeyLine(line)) {
                line.code = static_cast<MacroEvent>(macro.events[event] & 0x1FF);
            } else if (event < count && line.type == ItemType::kMouseEvent) {
                line.code = macro.events[event];  // also a button without a name
            }
            // The event is consumed even when the line took no code, which keeps later lines
            // paired with their own events.
            ++event;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

MacroEditor::MacroEditor(MacroLibrary& library, Clock& clock) : library_(library), clock_(clock) {}

// GetEntry reads each file on first use, so listing the names loads every macro in the library.
std::vector<std::u16string> MacroEditor::MacroNames() {
    std::vector<std::u16string> names;
    const std::size_t count = library_.EntryCount(0);
    for (std::size_t i = 0; i < count; ++i) {
        MacroEntry entry;
        library_.GetEntry(0, i, entry);
        names.push_back(entry.name);
    }
    return names;
}

// Only the editor's view changes here: the library entry is left untouched, and the selection is
// cleared because old line indices no longer apply.
void MacroEditor::LoadLines(const MacroData& macro) {
    lines_ = MacroToLines(macro);
    keyCount_ = std::min<int>(macro.eventCount, kMaxMacroEvents);
    selected_ = -1;
}

// The list is cleared before the index is checked, so an index past the end, or any negative one,
// leaves an empty list and a negative current_, which ListToMacro and the recording commands treat
// as no macro.
void MacroEditor::SelectMacro(int index) {
    lines_.clear();
    keyCount_ = 0;
    selected_ = -1;
    current_ = index < static_cast<int>(library_.EntryCount(0)) ? index : -1;
    if (current_ < 0) {
        return;
    }
    MacroEntry entry;
    if (library_.GetEntry(0, static_cast<std::size_t>(current_), entry)) {
        LoadLines({entry.events, entry.offsets, entry.eventCount});
    }
}

// The checks run cheapest first: a full library, then the length, then a name already in the list,
// and last the validity and existing-file checks.
NewMacroResult MacroEditor::NewMacro(std::u16string_view name) {
    const std::size_t count = library_.EntryCount(0);
    if (count >= kMaxLibraryEntries) {
        return NewMacroResult::kLibraryFull;
    }
    if (MacroNameTooLong(name)) {
        return NewMacroResult::kNameTooLong;
    }
    if (library_.FindEntry(name) >= 0) {
        return NewMacroResult::kNameTaken;
    }
    MacroEntry entry;
    entry.name = std::u16string(name);
    // Validity is tested before inserting, so an invalid name never reaches the library, and
    // InsertEntryAt appends the entry at index count.
    if (!IsValidMacroName(name) || !library_.InsertEntryAt(0, count, entry)) {
        // The library also refuses a name whose file exists though it is not listed.
        return IsValidMacroName(name) ? NewMacroResult::kNameTaken : NewMacroResult::kNameInvalid;
    }
    // The new entry is inserted marked as loaded, so selecting it shows an empty list without
    // reading any file.
    SelectMacro(static_cast<int>(count));
    return NewMacroResult::kAdded;
}

bool MacroEditor::DeleteMacro(int index) {
    // GetEntry both checks the index and supplies the name for the reserved-name test.
    MacroEntry entry;
    if (index < 0 || !library_.GetEntry(0, static_cast<std::size_t>(index), entry) ||
        IsKeyEmulationName(entry.name)) {
        return false;
    }
    if (!library_.DeleteEntry(0, static_cast<std::size_t>(index))) {
        return false;
    }
    // For example, deleting index 4 of 5 leaves 4 entries, so index 3 is selected; deleting the
    // only entry selects nothing.
    const int count = static_cast<int>(library_.EntryCount(0));
    // The selection stays on the same place, or moves to the last line.
    SelectMacro(count == 0 ? -1 : std::min(index, count - 1));
    return true;
}

bool MacroEditor::RenameMacro(int oldIndex, int newIndex, std::u16string_view name) {
    // The length is checked before MoveEntry, so a name that is too long moves nothing. Other
    // invalid or taken names are refused only by RenameEntry, after the move has been made.
    if (oldIndex < 0 || newIndex < 0 || MacroNameTooLong(name) ||
        !library_.MoveEntry(0, static_cast<std::size_t>(oldIndex),
                            static_cast<std::size_t>(newIndex))) {
        return false;
    }
    const bool renamed = library_.RenameEntry(0, static_cast<std::size_t>(newIndex), name);
    // current_ follows the moved entry when it was that entry, whether or not the rename
    // succeeded.
    if (current_ == oldIndex) {
        current_ = newIndex;
    }
    return renamed;
}

void MacroEditor::ReplaceLine(int line, const EditorLine& replacement) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) {
        return;
    }
    EditorLine fitted = replacement;
    if (fitted.type == ItemType::kPause) {
        // The line's own old pause counts as free room. For example, if the other pauses leave 535
        // ms, a typed 1,000 ms pause becomes 535 ms and is reported as kCut.
        fitted.text = PauseText(FitPause(PauseTextToMs(replacement.text), line));
    }
    lines_[static_cast<std::size_t>(line)] = std::move(fitted);
    // The whole macro is rebuilt and stored in the library after each edit.
    ListToMacro();
}

std::uint32_t MacroEditor::PauseRoom(int exceptLine) const {
    // Every pause line counts, so that no offset ever needs cutting: what the
    // list shows is what the macro stores.
    std::uint64_t used = 0;
    // The sum is kept in 64 bits, so many long pauses cannot wrap around before they are compared
    // with the limit.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].type == ItemType::kPause && static_cast<int>(i) != exceptLine) {
            used += PauseTextToMs(lines_[i].text);
        }
    }
    return used >= kMaxMacroDurationMs ? 0 : static_cast<std::uint32_t>(kMaxMacroDurationMs - used);
}

// pauseLimit_ is only ever raised here; it goes back to kNone only through TakePauseLimit.
std::uint32_t MacroEditor::FitPause(std::uint64_t ms, int exceptLine) {
    const std::uint32_t room = PauseRoom(exceptLine);
    if (ms <= room) {
        return static_cast<std::uint32_t>(ms);
    }
    // Room of zero means nothing fits, so the pause is refused and FitPause returns 0.
    pauseLimit_ = room == 0 ? PauseLimit::kRefused : PauseLimit::kCut;
    return room;
}

PauseLimit MacroEditor::TakePauseLimit() {
    const PauseLimit limit = pauseLimit_;
    pauseLimit_ = PauseLimit::kNone;
    return limit;
}

void MacroEditor::AddPause(std::uint64_t ms) {
    const std::uint32_t fitted = FitPause(ms, -1);
    // A refused pause adds no line at all rather than a zero-length one.
    if (fitted > 0) {
        AddLine({ItemType::kPause, PauseText(fitted), 0});
    }
}

MacroData MacroEditor::BuildMacro() const {
    std::vector<EventListItem> items;
    items.reserve(lines_.size());
    // The texts are parsed first. The stored codes then override the parsed events wherever a
    // line's text still names its code, which keeps the two Enter keys distinct.
    for (const EditorLine& line : lines_) {
        items.push_back({line.type, line.text});
    }
    MacroData macro = zul::ListToMacro(items);
    std::size_t n = 0;
    for (const EditorLine& line : lines_) {
        if (line.type == ItemType::kPause) {
            continue;
        }
        // n counts non-pause lines, on the basis that each one produced one event in order; any
        // lines past the parsed eventCount keep nothing.
        if (n >= macro.eventCount) {
            break;
        }
        // A line whose text was changed no longer names its code, so the event parsed from the new
        // text is kept.
        if (IsKeyLine(line) && line.code != 0 && KeyCodeToName(line.code).text == line.text) {
            macro.events[n] = static_cast<MacroEvent>(
                line.code | (line.type == ItemType::kKeyRelease ? kReleaseBit : 0));
        } else if (line.type == ItemType::kMouseEvent && IsMouseEvent(line.code) &&
                   MouseEventText(line.code) == line.text) {
            macro.events[n] = line.code;
        }
        ++n;
    }
    return macro;
}

void MacroEditor::ListToMacro() {
    const MacroData macro = BuildMacro();
    // keyCount_ is refreshed even when no macro is selected, so the recording limits still follow
    // the list.
    keyCount_ = macro.eventCount;
    if (current_ < 0) {
        return;
    }
    MacroEntry entry;
    if (!library_.GetEntry(0, static_cast<std::size_t>(current_), entry)) {
        return;
    }
    // The name and file of the entry are kept; ReplaceEntry marks it modified, so it reaches disk
    // only through Ok.
    entry.events = macro.events;
    entry.offsets = macro.offsets;
    entry.eventCount = macro.eventCount;
    library_.ReplaceEntry(0, static_cast<std::size_t>(current_), entry);
}

void MacroEditor::SetMacro(const MacroData& macro) {
    LoadLines(macro);
    ListToMacro();
}

void MacroEditor::AddLine(const EditorLine& line) {
    int at = static_cast<int>(lines_.size());
    // A replace recording appends at the end. An insert recording uses insertPosition_, clamped to
    // the list, and advances it: from position 3, successive lines land at 3, 4 and 5.
    if (!replaceRecording_) {
        at = std::clamp(insertPosition_, 0, static_cast<int>(lines_.size()));
        insertPosition_ = at + 1;
    }
    lines_.insert(lines_.begin() + at, line);
    selected_ = at;
}

bool MacroEditor::InsertMouseEvent(int command, int position) {
    // For example, kCmdFirstMouseEvent + 5 gives offset 5, which is button 2 with kind 2 (Click):
    // a press line and then a release line, two events in all.
    const int offset = command - kCmdFirstMouseEvent;
    const int button = offset / 3 + 1;  // Left Button, Wheel, Right Button, Side Button 1, 2
    const int kind = offset % 3;        // Down, Up, Click
    const int events = kind == 2 ? 2 : 1;
    // A click that does not fit whole would leave its button held.
    if (keyCount_ + events > static_cast<int>(kMaxMacroEvents)) {
        return false;
    }
    // The button number is shifted above the nine key bits.
    const auto press = static_cast<MacroEvent>(button << 9);
    std::vector<EditorLine> added;
    if (kind != 1) {
        added.push_back({ItemType::kMouseEvent, MouseEventText(press), 0});
    }
    if (kind != 0) {
        added.push_back({ItemType::kMouseEvent,
                         MouseEventText(static_cast<MacroEvent>(press | kReleaseBit)), 0});
    }
    lines_.insert(lines_.begin() + position, added.begin(), added.end());
    // ListToMacro then recounts keyCount_ from the rebuilt macro.
    keyCount_ += events;
    ListToMacro();
    return true;
}

bool MacroEditor::RunContextCommand(int command, int position) {
    const int size = static_cast<int>(lines_.size());
    // Out-of-range positions, including -1, mean the end of the list.
    if (position < 0 || position > size) {
        position = size;
    }
    switch (command) {
        case kCmdStartRecordBefore:
        case kCmdStartRecordAfter:
            if (current_ < 0 || recording_) {
                return false;
            }
            replaceRecording_ = false;
            // The list is committed before recording. Unlike StartRecording, the existing lines
            // stay, and new ones are inserted among them.
            ListToMacro();
            // For example, with 4 lines, After at position 3 gives 4, and After at the end (4) is
            // capped to 4.
            insertPosition_ =
                std::min(command == kCmdStartRecordAfter ? position + 1 : position, size);
            BeginRecording();
            return true;
        case kCmdInsertDelay: {
            // The delay is fitted to the remaining room and refused when none is left.
            const std::uint32_t ms = FitPause(PauseTextToMs(kInsertedDelay), -1);
            if (ms == 0) {
                return false;
            }
            lines_.insert(lines_.begin() + position,
                          EditorLine{ItemType::kPause, PauseText(ms), 0});
            ListToMacro();
            return true;
        }
        case kCmdEditLine:
            // The list edits the line in place and reports it through ReplaceLine.
            return position < size &&
                   lines_[static_cast<std::size_t>(position)].type == ItemType::kPause;
        case kCmdDeleteLine:
            if (position >= size) {
                return false;
            }
            lines_.erase(lines_.begin() + position);
            // After the erase the selection is clamped to the new last line, which is -1 once the
            // list is empty.
            if (selected_ >= static_cast<int>(lines_.size())) {
                selected_ = static_cast<int>(lines_.size()) - 1;
            }
            ListToMacro();
            return true;
        default:
            if (command >= kCmdFirstMouseEvent && command <= kCmdLastMouseEvent) {
                return InsertMouseEvent(command, position);
            }
            return false;
    }
}

bool MacroEditor::StartRecording() {
    if (current_ < 0 || recording_) {
        return false;
    }
    // Only the editor's list is cleared; the library entry keeps its old events until
    // StopRecording rebuilds it.
    replaceRecording_ = true;
    keyCount_ = 0;
    lines_.clear();
    selected_ = -1;
    BeginRecording();
    return true;
}

void MacroEditor::BeginRecording() {
    recording_ = true;
    // Pauses are measured from this moment. In an insert recording keyCount_ may already be above
    // zero, so the first key can be preceded by a pause.
    lastEventTime_ = clock_.NowMs();
}

void MacroEditor::StopRecording() {
    if (!recording_) {
        return;
    }
    recording_ = false;
    ListToMacro();
}

bool MacroEditor::OnScanKeyDown(std::uint16_t keyFlags) {
    // A full macro is checked before anything else, so no pause is added once the event limit is
    // reached.
    if (keyCount_ >= static_cast<int>(kMaxMacroEvents)) {
        return false;
    }
    // Auto-repeat messages are ignored, so a held key records one press.
    if ((keyFlags & kKeyFlagRepeat) != 0 || !recording_) {
        return false;
    }
    const auto code = static_cast<MacroEvent>(keyFlags & kKeyEventMask & ~kReleaseBit);
    const std::uint64_t now = clock_.NowMs();
    const std::uint64_t pause = now - lastEventTime_;
    // The pause line does not count toward keyCount_; it is limited only by FitPause.
    if (keyCount_ > 0 && recordDelay_ && pause >= 1) {
        AddPause(pause);
    }
    AddLine({ItemType::kKeyPress, std::u16string(KeyCodeToName(code).text), code});
    ++keyCount_;
    lastEventTime_ = now;
    return true;
}

bool MacroEditor::OnScanKeyUp(std::uint16_t keyFlags) {
    if (keyCount_ >= static_cast<int>(kMaxMacroEvents) || !recording_) {
        return false;
    }
    // The release bit is set only to look up the key's name; the line stores the nine-bit press
    // form.
    const auto code = static_cast<MacroEvent>((keyFlags & kKeyEventMask) | kReleaseBit);
    const std::uint64_t now = clock_.NowMs();
    const std::uint64_t pause = now - lastEventTime_;
    if (keyCount_ > 0 && recordDelay_ && pause >= 1) {
        AddPause(pause);
    }
    AddLine({ItemType::kKeyRelease, std::u16string(KeyCodeToName(code).text),
             static_cast<MacroEvent>(code & 0x1FF)});
    ++keyCount_;
    lastEventTime_ = now;
    return true;
}

bool MacroEditor::Ok() const {
    // This returns false when any write failed; those entries stay modified and are listed in the
    // library's SaveFailures.
    return library_.SaveModifiedEntries();
}

void MacroEditor::Cancel() {
    // Only the library is reverted; the editor's lines and current_ are left as they are.
    library_.RevertModifiedEntries();
}

}  // namespace zul
