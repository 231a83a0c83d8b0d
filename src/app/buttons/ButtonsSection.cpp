// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/buttons/ButtonsSection.h"

#include <QLabel>
#include <QTimer>

#include "app/buttons/MacroEditorDialog.h"
#include "app/buttons/MacroOrder.h"
#include "app/buttons/MouseLcd.h"
#include "config/ProfileEditor.h"
#include "device/Clock.h"
#include "i18n/Translations.h"
#include "macro/KeyEmulationEditor.h"
#include "macro/MacroEditor.h"
#include "macro/MacroLibrary.h"
#include "skin/SkinBackground.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinPopupMenu.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinStyle.h"

namespace zul::app {

namespace {

// Row b of the button table starts at kRowTop + kRowStep * b, so the tenth row (b = 9) starts at
// 92 + 189 = 281. Captions start at x 296 and drop-downs at x 400.
constexpr int kRowTop = 92;
constexpr int kRowStep = 21;
constexpr int kCaptionX = 296;
constexpr int kComboX = 400;

// Builds the QString from the view's length rather than a terminating zero, so a view that is not
// zero-terminated converts whole.
QString ToQ(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The clock defaults to the process clock. Both dialog openers run their dialog through
// runDialog_, which by default shows it modally with exec and returns its result.
ButtonsSection::ButtonsSection() : clock_(&DefaultClock()) {
    runDialog_ = [](MacroEditorDialog& dialog) { return dialog.exec(); };
}

namespace {

// The functions a button can have, as the core names them (FunctionItemText):
// the profiles keep these English names; the window shows them translated.
[[maybe_unused]] constexpr const char* kFunctionNames[] = {
    QT_TRANSLATE_NOOP("Functions", "Left Click"),
    QT_TRANSLATE_NOOP("Functions", "Middle Click"),
    QT_TRANSLATE_NOOP("Functions", "Right Click"),
    QT_TRANSLATE_NOOP("Functions", "IE Forward"),
    QT_TRANSLATE_NOOP("Functions", "IE Backward"),
    QT_TRANSLATE_NOOP("Functions", "Tilt Left"),
    QT_TRANSLATE_NOOP("Functions", "Tilt Right"),
    QT_TRANSLATE_NOOP("Functions", "Mouse Wheel Up"),
    QT_TRANSLATE_NOOP("Functions", "Mouse Wheel Down"),
    QT_TRANSLATE_NOOP("Functions", "Disable"),
    QT_TRANSLATE_NOOP("Functions", "Basic Macro"),
    QT_TRANSLATE_NOOP("Functions", "Advanced Macro"),
};

// What a button's combo shows for its text: a function in the program's
// language; a macro's name as it is.
QString DisplayedFunction(const QString& text) {
    // The text is looked up as UTF-8 in the "Functions" context, where the names marked in
    // kFunctionNames have their translations.
    return i18n::Tr("Functions", text.toUtf8().constData());
}

}  // namespace

ButtonsSection::~ButtonsSection() {
    // The drop-downs may outlive the section: they ask it for no more menus.
    for (const auto& control : controls_) {
        // qobject_cast gives null for the labels, the LCD and the hand buttons that controls_ also
        // holds, so only the drop-downs lose their menu source.
        if (auto* combo = qobject_cast<skin::SkinComboBox*>(control.data())) {
            combo->SetMenuSource({});
        }
    }
}

// The left-handed picture is null until Create has run.
QWidget* ButtonsSection::Picture() const {
    return picture_;
}

// Must run before anything else: Refresh does nothing while host_ is null. images_ asks the host's
// skin first and falls back to ButtonsImages' own drawings. Every control is made hidden, and
// SetShown reveals them later.
void ButtonsSection::Create(SectionHost& host) {
    host_ = &host;
    images_ = std::make_unique<ButtonsImages>(&host.Skin());
    QWidget* window = host.Window();

    // A caption in the program's language: `text` is marked with
    // QT_TRANSLATE_NOOP("Buttons", ...), and %1 takes `number` when it is set.
    auto caption = [&](const char* text, QRect place, bool bold, int number = 0) {
        auto* label = new QLabel(window);
        // The text pointer is a string literal and the number is copied, so the lambda can safely
        // run again on each language switch.
        i18n::OnLanguage(label, [label, text, number] {
            const QString translated = i18n::Tr("Buttons", text);
            // A number of 0 means no %1 to fill, so b = 2 passed as 3 gives "Button 3".
            label->setText(number > 0 ? translated.arg(number) : translated);
        });
        label->setFont(
            skin::MakeFont(skin::kTextHeight, bold ? skin::kWeightBold : skin::kWeightNormal));
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->setGeometry(place);
        label->hide();
        // Each control goes into controls_, so SetShown can toggle them together and the
        // destructor can find the drop-downs.
        controls_.emplace_back(label);
        return label;
    };

    // The picture is left out of controls_, so only Refresh decides whether it is seen. It ignores
    // the mouse and is disabled, so clicks reach what lies beneath it.
    picture_ = [&] {
        auto* picture = new skin::SkinBackground(window, kIdLeftHandedPicture);
        picture->LoadImage(skin::res::kLeftHandedPicture, images_.get());
        picture->setGeometry(0, 57, 273, 349);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->setEnabled(false);
        picture->hide();
        return picture;
    }();
    // Over the LCD of both pictures (the background's and the left-handed
    // one's): made after the left-handed picture, so it lies above it.
    lcd_ = new MouseLcd(window);
    // The LCD joins the other controls so that it shows and hides with the section.
    controls_.emplace_back(lcd_);
    // Under the picture: the hand it is drawn for.
    handCaption_ = skin::MakeCaption(window, QString(), QRect(0, 379, 273, 16), skin::kGreyColor,
                                     Qt::AlignCenter, true, 11);
    controls_.emplace_back(handCaption_);
    // ShowHandCaption reads host_, which was set at the top of Create.
    i18n::OnLanguage(handCaption_, [this] { ShowHandCaption(); });

    // Captions sit in the header bands of the background's two groups.
    caption(QT_TRANSLATE_NOOP("Buttons", "Button setup"), QRect(kCaptionX, 68, 330, 22), true);
    // Rows 0 to 8 each get a caption and a drop-down. The tenth row gets only its caption and the
    // "CPI / LCD Menu" text, then the loop ends, so combos_ holds nine drop-downs.
    for (int b = 0; b < 10; ++b) {
        // For b = 3 this gives y = 92 + 21 * 3 = 155; the caption sits one pixel lower.
        const int y = kRowTop + kRowStep * b;
        QLabel* label = caption(QT_TRANSLATE_NOOP("Buttons", "Button %1"),
                                QRect(kCaptionX, y + 1, 95, 20), false, b + 1);
        if (b == 9) {
            caption(QT_TRANSLATE_NOOP("Buttons", "CPI / LCD Menu"),
                    QRect(kComboX + 6, y + 1, 140, 20), false);
            break;
        }
        // Drop-down ids run from kIdFirstButtonCombo upward, one per button.
        auto* combo = new skin::SkinComboBox(window, kIdFirstButtonCombo + b);
        combo->LoadImages(skin::res::kCombo, skin::res::kCombo + 1, skin::res::kCombo + 2,
                          skin::res::kCombo + 3, -1, images_.get());
        combo->SetTextArea(QRect(4, 1, 112, 20));
        combo->move(kComboX, y);
        combo->hide();
        // A screen reader names the drop-down's choice and reads the caption as its label.
        label->setBuddy(combo);
        // combos_[b] is the drop-down that Refresh, DescribeCombo and OpenButtonMenu use for
        // button b.
        combos_[static_cast<std::size_t>(b)] = combo;
        controls_.emplace_back(combo);
        // The drop-downs have no list of their own: a click opens the button's
        // menu, whose lines a screen reader finds as the drop-down's rows.
        QObject::connect(combo, &skin::SkinComboBox::clicked, window,
                         [this, b] { OpenButtonMenu(b); });
        // The drop-down fetches its menu lazily through ButtonMenu(b); the destructor clears this
        // source.
        combo->SetMenuSource([this, b] { return ButtonMenu(b); });
    }
    caption(QT_TRANSLATE_NOOP("Buttons", "Left/Right Handed Mode"), QRect(kCaptionX, 310, 330, 22),
            true);
    // There are two toggle buttons, left at x 407 and right at x 492. Refresh checks exactly one
    // of them, following the editor.
    for (const bool left : {true, false}) {
        auto* b = new skin::SkinButton(window, left ? kIdLeftHanded : kIdRightHanded);
        b->LoadImages(skin::res::kHandedNormal, skin::res::kHandedPressed, skin::res::kHandedHover,
                      skin::res::kHandedDisabled, -1, -1, -1, images_.get());
        b->SetCaptionRect(QRect(22, 0, 58, 26));  // beside the image's little mouse
        b->SetToggle(true);
        b->SetToggleLocked(true);
        b->SetAccessibleRole(QAccessible::RadioButton);  // one hand of the two
        b->SetCaptionFont(skin::kTextHeight, QStringLiteral("Arial"), skin::kTextColor,
                          skin::kTextColor, skin::kTextColor, skin::kGreyColor, true);
        i18n::OnLanguage(b, [b, left] {
            b->SetCaption(left ? i18n::Tr("Buttons", "Left") : i18n::Tr("Buttons", "Right"));
            b->SetDescription(left ? i18n::Tr("Buttons",
                                              "Sets the mouse up for the left hand: the "
                                              "main and secondary buttons swap.")
                                   : i18n::Tr("Buttons",
                                              "Sets the mouse up for the right hand, "
                                              "with the usual button order."));
        });
        b->move(left ? 407 : 492, 337);
        b->hide();
        (left ? left_ : right_) = b;
        controls_.emplace_back(b);
        // A click changes the editor's hand through OnHanded and then refreshes the section.
        skin::ConnectClicks(b, window, [this, left] { OnHanded(left); });
    }
    // The functions the combos show follow a language switch.
    QObject::connect(&i18n::LanguageSwitch::Instance(), &i18n::LanguageSwitch::changed, window,
                     [this] { Refresh(); });
}

// shown_ is kept because Refresh needs it to decide whether the picture, which is not in
// controls_, is visible.
void ButtonsSection::SetShown(bool shown) {
    shown_ = shown;
    for (const auto& control : controls_) {
        // Null entries in controls_ are skipped.
        if (control) {
            control->setVisible(shown);
        }
    }
    // Refresh fills the controls and applies the picture's visibility.
    Refresh();
}

// Does nothing before Create. Otherwise it rebuilds each drop-down's single entry, the hand
// toggles, the picture, the hand caption and the LCD from the editor.
void ButtonsSection::Refresh() {
    if (host_ == nullptr) {
        return;
    }
    // The menus a screen reader may read are filled afresh when next asked for.
    menusStale_.fill(true);
    const ProfileEditor& editor = host_->Editor();
    // Only nine buttons have a drop-down; the tenth has a caption only.
    for (int b = 0; b < 9; ++b) {
        auto* combo = combos_[static_cast<std::size_t>(b)];
        const QString keys = KeyEmulationKeys(b);
        // A key emulation shows the keys it types in place of the function name.
        const QString text = keys.isEmpty() ? DisplayedFunction(ToQ(editor.Button(b).text)) : keys;
        // A drop-down is rebuilt only when its one entry differs from the new text, so a Refresh
        // with no change leaves it untouched.
        if (combo->Entries().size() != 1 || combo->Entries().front() != text) {
            combo->ClearEntries();
            combo->AddEntry(text);
            combo->SelectEntry(0, false);
        }
        // The help text is rewritten each time because the hand and the key emulation can change
        // what it says.
        DescribeCombo(b, keys);
    }
    const bool leftHanded = editor.LeftHanded();
    left_->SetChecked(leftHanded);
    right_->SetChecked(!leftHanded);
    // The picture is visible only while the section is shown and the editor asks for it; whether
    // it is enabled follows the editor alone.
    picture_->setVisible(shown_ && editor.LeftHandedPictureShown());
    picture_->setEnabled(editor.LeftHandedPictureShown());
    ShowHandCaption();
    // The LCD shows the stored first CPI slider value, the current profile and the stored
    // report-rate slider value.
    lcd_->Show(editor.StoredSliderValue(Slider::kCpi1), editor.CurrentProfile(),
               editor.StoredSliderValue(Slider::kReportRate));
}

// Returns empty unless the button holds a macro whose name is one of the reserved key-emulation
// names.
QString ButtonsSection::KeyEmulationKeys(int button) const {
    const ProfileEditor& editor = host_->Editor();
    const ButtonControl& control = editor.Button(button);
    if (control.item != kItemMacro || !IsKeyEmulationName(control.text)) {
        return {};
    }
    // The library's file says what the button will type; a key emulation
    // whose file went away types what the mouse was given.
    MacroLibrary& library = host_->Library();
    library.EntryCount(0);
    const int index = library.FindEntry(control.text);
    MacroEntry entry;
    std::vector<MacroEvent> keys;
    // A library entry found under the name supplies the events. Otherwise the events come from the
    // macro carried by the button's slot, and that slot depends on the current hand.
    if (index >= 0 && library.GetEntry(0, static_cast<std::size_t>(index), entry)) {
        keys = KeyEmulationEditor::KeysOf(entry.events.data(), entry.eventCount);
    } else {
        const CarriedMacro& carried =
            editor.Assignment(SlotOfButton(button, editor.LeftHanded())).macro;
        keys = KeyEmulationEditor::KeysOf(carried.events.data(), carried.eventCount);
    }
    // KeysText turns the extracted key events into the text the drop-down shows.
    return ToQ(KeyEmulationEditor::KeysText(keys));
}

// The help says what the button can be given in the current hand, and what
// a key emulation on it types.
void ButtonsSection::DescribeCombo(int button, const QString& keys) {
    // The sentence depends on whether the button takes macros in the current hand. %1 is
    // one-based, so button 0 reads "mouse button 1".
    QString help =
        host_->Editor().ButtonTakesMacros(button)
            ? i18n::Tr("Buttons",
                       "Chooses what mouse button %1 does: a click, a key, a macro or a "
                       "special function.")
                  .arg(button + 1)
            : i18n::Tr("Buttons",
                       "Chooses what mouse button %1 does: a click, a wheel step or another "
                       "mouse function. This button takes no macro and no key emulation.")
                  .arg(button + 1);
    if (!keys.isEmpty()) {
        // When a key emulation is set, a sentence naming the keys it types is added.
        help += QLatin1Char(' ') + i18n::Tr("Buttons", "Now it types %1.").arg(keys);
    }
    combos_[static_cast<std::size_t>(button)]->SetDescription(help);
}

void ButtonsSection::ShowHandCaption() {
    handCaption_->setText(host_->Editor().LeftHandedPictureShown()
                              ? i18n::Tr("Buttons", "LEFT-HANDED")
                              : i18n::Tr("Buttons", "RIGHT-HANDED"));
}

// The editor changes the hand first, so that the Refresh that follows sees the new toggles,
// picture and help texts. Any notices are then shown.
void ButtonsSection::OnHanded(bool left) {
    host_->Editor().SetLeftHanded(left);
    Refresh();
    host_->ShowNotices();
}

// Menu ids encode kMenuIdBase + 256 * button + item, and the range check admits only the nine
// buttons. For example, kMenuIdBase + 515 is button 2, item 3.
void ButtonsSection::OnMenuChoice(int id) {
    if (id < kMenuIdBase || id >= kMenuIdBase + 9 * 256) {
        return;
    }
    const int button = (id - kMenuIdBase) / 256;
    const int item = (id - kMenuIdBase) % 256;
    // Out of the menu's own handler before a dialog may run.
    QTimer::singleShot(0, host_->Window(), [this, button, item] {
        MenuCommand(button, item);
        host_->ShowNotices();
    });
}

// Creates one menu per button the first time it is asked for. The triggered connection is made
// only then, and a new menu is marked stale so that it is filled before it is first returned.
skin::SkinPopupMenu* ButtonsSection::ButtonMenu(int button) {
    if (button < 0 || button >= 9 || host_ == nullptr) {
        return nullptr;
    }
    const auto b = static_cast<std::size_t>(button);
    if (!menus_[b]) {
        menus_[b] = std::make_unique<skin::SkinPopupMenu>();
        QObject::connect(menus_[b].get(), &skin::SkinPopupMenu::triggered, host_->Window(),
                         [this](int id) { OnMenuChoice(id); });
        menusStale_[b] = true;
    }
    // An open menu is left as the user sees it.
    if (menusStale_[b] && !menus_[b]->isVisible()) {
        // A stale menu is refilled only while it is hidden.
        FillButtonMenu(button);
    }
    return menus_[b].get();
}

// Returns the menu of the button opened most recently, or null while none has been opened.
skin::SkinPopupMenu* ButtonsSection::OpenMenu() const {
    return openButton_ >= 0 ? menus_[static_cast<std::size_t>(openButton_)].get() : nullptr;
}

// Another open menu is closed first, and this button's menu is marked stale, so ButtonMenu refills
// it from the editor's present state before it pops up.
void ButtonsSection::OpenButtonMenu(int button) {
    if (OpenMenu() != nullptr && OpenMenu()->isVisible()) {
        OpenMenu()->CloseMenu(-1);
    }
    menusStale_[static_cast<std::size_t>(button)] = true;
    skin::SkinPopupMenu* menu = ButtonMenu(button);
    if (menu == nullptr) {
        return;
    }
    openButton_ = button;
    auto* combo = combos_[static_cast<std::size_t>(button)];
    combo->MenuOpened(menu);
    // The menu opens at the drop-down's bottom-left corner, in global coordinates.
    menu->Popup(combo->mapToGlobal(QPoint(0, combo->height())), host_->Window(), combo->Opening());
}

// Clears the menu and its stale flag, then rebuilds it. Every id is base + offset, so OnMenuChoice
// can recover the button and the item.
void ButtonsSection::FillButtonMenu(int button) {
    ProfileEditor& editor = host_->Editor();
    skin::SkinPopupMenu* menu = menus_[static_cast<std::size_t>(button)].get();
    menusStale_[static_cast<std::size_t>(button)] = false;
    menu->Clear();
    const int base = kMenuIdBase + 256 * button;
    const QString current = ToQ(editor.Button(button).text);
    // Function items are compared by their English texts, so the check mark does not depend on the
    // display language.
    for (int item = 0; item < kPopupItemCount; ++item) {
        const QString text = ToQ(FunctionItemText(item));
        // The current function is marked.
        menu->AppendItem(
            base + kMenuFunction + item, DisplayedFunction(text), true,
            text == current ? skin::SkinPopupMenu::Mark::Check : skin::SkinPopupMenu::Mark::None);
    }
    // menuMacros_ keeps the names in menu order, so that MenuCommand can map an item id back to a
    // name.
    std::vector<std::u16string>& macroNames = menuMacros_[static_cast<std::size_t>(button)];
    macroNames.clear();
    // Only buttons that take macros in the current hand get the separator, the macro submenu and
    // the two dialog items.
    if (editor.ButtonTakesMacros(button)) {
        menu->AppendSeparator();
        skin::SkinPopupMenu* macros = menu->AppendSubmenu(i18n::Tr("Buttons", "Assign Macro"));
        // The reserved key emulations have their own item below.
        QStringList hidden;
        // Names holding "KeyEmulation" are not offered. The reserved ones are dropped silently,
        // and the rest are collected for the note.
        for (auto& name : editor.OfferedMacros()) {
            if (name.find(u"KeyEmulation") == std::u16string::npos) {
                macroNames.push_back(std::move(name));
            } else if (!IsKeyEmulationName(name)) {
                hidden << ToQ(name);
            }
        }
        // Sorted by name; each line's id leads to its name, never to a row.
        MacroLibrary& library = host_->Library();
        // Each sort key pairs the name with its library file's name, or with an empty string when
        // the library has no entry for it.
        std::vector<MacroSortKey> keys;
        for (const auto& name : macroNames) {
            const int entry = library.FindEntry(name);
            keys.push_back(
                {ToQ(name), entry < 0
                                ? QString()
                                : QString::fromStdString(
                                      library.MacroFilePath(0, static_cast<std::size_t>(entry))
                                          .filename()
                                          .string())});
        }
        std::vector<std::u16string> sorted;
        // MacroOrder returns indexes in sorted order, and the names are moved into that order.
        for (const int i : MacroOrder(keys)) {
            sorted.push_back(std::move(macroNames[static_cast<std::size_t>(i)]));
        }
        macroNames = std::move(sorted);
        // At most 180 macros are listed, with ids base + kMenuMacro + i.
        for (std::size_t i = 0; i < macroNames.size() && i < 180; ++i) {
            macros->AppendItem(base + kMenuMacro + static_cast<int>(i), ToQ(macroNames[i]));
        }
        // A macro of the owner's whose name holds "KeyEmulation" is kept for
        // Key Emulation: the menu says so rather than leaving it out unseen.
        if (!hidden.isEmpty()) {
            macros->AppendSeparator();
            // The note is added disabled (false) and names every hidden macro, separated by
            // commas.
            macros->AppendItem(
                base + kMenuMacroHidden,
                i18n::Tr("Buttons", "Not offered (the name holds \"KeyEmulation\"): %1")
                    .arg(hidden.join(QStringLiteral(", "))),
                false);
        }
        // Macro Manager and Key Emulation close the menu, after the macro submenu.
        menu->AppendItem(base + kMenuMacroManager, i18n::Tr("Buttons", "Macro Manager"));
        menu->AppendItem(base + kMenuKeyEmulation, i18n::Tr("Buttons", kKeyEmulationItem));
    }
}

// Dispatches on the item offset. A macro index is checked against the names saved when the menu
// was filled, so an index beyond them does nothing. The section refreshes afterwards in every
// case.
void ButtonsSection::MenuCommand(int button, int item) {
    ProfileEditor& editor = host_->Editor();
    if (item >= kMenuFunction && item < kMenuFunction + kPopupItemCount) {
        editor.ChooseFunction(button, item - kMenuFunction);
    } else if (item >= kMenuMacro && item < kMenuMacroManager) {
        const auto index = static_cast<std::size_t>(item - kMenuMacro);
        const std::vector<std::u16string>& macros = menuMacros_[static_cast<std::size_t>(button)];
        if (index < macros.size()) {
            editor.AssignMacro(button, macros[index]);
        }
    } else if (item == kMenuMacroManager) {
        OpenMacroManager(button);
    } else if (item == kMenuKeyEmulation) {
        OpenKeyEmulation(button);
    }
    Refresh();
}

// Fills the dialog's setup. For each button it records the library index of its macro, or -1 when
// the button holds no macro or the library lacks the name.
int ButtonsSection::OpenMacroManager(int button) {
    ProfileEditor& editor = host_->Editor();
    MacroLibrary& library = host_->Library();
    MacroEditorDialog::Setup setup;
    setup.mode = DialogMode::MacroManagerMode;
    setup.profile = editor.CurrentProfile();
    setup.button = button;
    library.EntryCount(0);
    for (int b = 0; b < kButtonCount; ++b) {
        const ButtonControl& control = editor.Button(b);
        setup.macroIndexes[static_cast<std::size_t>(b)] =
            control.item == kItemMacro ? library.FindEntry(control.text) : -1;
    }
    // The lambda copies the host pointer instead of capturing this.
    setup.openHelp = [host = host_] { host->OpenWebPage(WebPage::kMacroHelp); };
    // Lists each user as "Profile p, Button n", with n one-based.
    setup.macroUsers = [&editor](const std::u16string& name) {
        QStringList users;
        for (const ProfileEditor::MacroUser& user : editor.MacroUsers(name)) {
            users << i18n::Tr("Buttons", "Profile %1, Button %2")
                         .arg(user.profile)
                         .arg(user.button + 1);
        }
        return users;
    };
    // A rename or delete inside the dialog updates the editor's assignments and refreshes the
    // section straight away, while the dialog is still open.
    setup.macroRenamed = [this, &editor](const std::u16string& from, const std::u16string& to) {
        editor.RenameMacroAssignments(from, to);
        Refresh();
    };
    setup.macroDeleted = [this, &editor](const std::u16string& name) {
        editor.DropMacroAssignments(name);
        Refresh();
    };
    // The dialog draws with this section's clock and its fallback images.
    MacroEditorDialog dialog(host_->Window(), library, *clock_, *images_, setup);
    // Closing the editor leaves the button's assignment as it was.
    const int result = runDialog_(dialog);
    // Refreshes after the dialog closes, so the drop-downs show any changed macros.
    Refresh();
    return result;
}

// The reserved macro is assigned only when the dialog is accepted. Any other result leaves the
// button as it was, though the section still refreshes.
int ButtonsSection::OpenKeyEmulation(int button) {
    ProfileEditor& editor = host_->Editor();
    MacroEditorDialog::Setup setup;
    setup.mode = DialogMode::KeyEmulationMode;
    setup.profile = editor.CurrentProfile();
    setup.button = button;
    MacroEditorDialog dialog(host_->Window(), host_->Library(), *clock_, *images_, setup);
    const int result = runDialog_(dialog);
    if (result == QDialog::Accepted) {
        editor.AssignMacro(button, dialog.ReservedName());
    }
    Refresh();
    return result;
}

}  // namespace zul::app
