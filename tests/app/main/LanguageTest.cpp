// SPDX-License-Identifier: GPL-2.0-or-later
// The window in another language: every captioned control of every section,
// the advice panel and the macro editor holds its German text in its fixed
// box (measured with the font it is drawn in), and the Options section's
// language drop-down switches the texts at once and is remembered.
#include <QLabel>
#include <QtTest>

#include "WindowFixture.h"
#include "app/buttons/ButtonsSection.h"
#include "app/buttons/MacroEditorDialog.h"
#include "app/main/OptionsSection.h"
#include "app/settings/AdviceContents.h"
#include "app/settings/AdviceTexts.h"
#include "app/settings/SectionWidgets.h"
#include "config/ProfileNames.h"
#include "device/FileStore.h"
#include "i18n/Translations.h"
#include "platform/PointerSettingsFile.h"
#include "skin/SkinButton.h"
#include "skin/SkinComboBox.h"
#include "skin/SkinStyle.h"
#include "support/PrivateHome.h"

namespace zul::test {

namespace {

QString Where(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\" at %3,%4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(widget->x())
        .arg(widget->y());
}

// What does not fit among the shown controls of `top`: a caption cut or
// wider than its box, a wrapped text taller than its box. `checked` counts
// the captions measured.
QStringList Overflows(QWidget* top, int& checked) {
    QStringList faults;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        if (auto* button = qobject_cast<skin::SkinButton*>(widget)) {
            const QString caption = button->Caption();
            if (caption.isEmpty()) {
                continue;
            }
            ++checked;
            QFont font = button->DrawnFont();
            const int room = button->CaptionRoom();
            // A button draws a caption smaller before it cuts it; cut is too wide.
            const QString drawn = button->FitCaption(font, room);
            if (drawn != caption || QFontMetrics(font).horizontalAdvance(caption) > room) {
                faults << Where(widget, caption) +
                              QStringLiteral(": %1 px in %2 px")
                                  .arg(QFontMetrics(font).horizontalAdvance(caption))
                                  .arg(room);
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            if (text.isEmpty()) {
                continue;
            }
            ++checked;
            const QRect room = label->contentsRect();
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                const int height =
                    metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text)
                        .height();
                if (height > room.height()) {
                    faults << Where(widget, text) + QStringLiteral(": %1 px high in %2 px")
                                                        .arg(height)
                                                        .arg(room.height());
                }
            } else if (metrics.horizontalAdvance(text) > room.width()) {
                faults << Where(widget, text) + QStringLiteral(": %1 px in %2 px")
                                                    .arg(metrics.horizontalAdvance(text))
                                                    .arg(room.width());
            }
        } else if (auto* box = qobject_cast<app::SkinCheckBox*>(widget)) {
            ++checked;
            const int width = box->fontMetrics().horizontalAdvance(box->Caption());
            if (width > box->CaptionArea().width()) {
                faults << Where(widget, box->Caption()) + QStringLiteral(": %1 px in %2 px")
                                                              .arg(width)
                                                              .arg(box->CaptionArea().width());
            }
        } else if (auto* link = qobject_cast<app::LinkButton*>(widget)) {
            ++checked;
            const QFontMetrics metrics(skin::MakeFont(skin::kTextHeight, skin::kWeightNormal,
                                                      skin::DefaultFace(), false, true));
            if (metrics.horizontalAdvance(link->Text()) > link->width()) {
                faults << Where(widget, link->Text()) +
                              QStringLiteral(": %1 px in %2 px")
                                  .arg(metrics.horizontalAdvance(link->Text()))
                                  .arg(link->width());
            }
        } else if (auto* combo = qobject_cast<skin::SkinComboBox*>(widget)) {
            // Every entry it may show, not only the selected one.
            for (const QString& entry : combo->Entries()) {
                ++checked;
                const int width = QFontMetrics(combo->TextFont()).horizontalAdvance(entry);
                if (width > combo->TextArea().width()) {
                    faults << Where(widget, entry) + QStringLiteral(": %1 px in %2 px")
                                                         .arg(width)
                                                         .arg(combo->TextArea().width());
                }
            }
        }
    }
    return faults;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private:
  private Q_SLOTS:
    void cleanup() { i18n::UseLanguage("en"); }

    // Every section, the advice panel with each topic's title, and the macro
    // editor in both its modes, in German: no caption is cut or wider than
    // its box.
    void everyGermanCaptionFitsItsBox() {
        QVERIFY(i18n::UseLanguage("de"));
        sim::MouseState state = sim::MouseState::Defaults();
        state.names[0].fill(0);  // the first profile's button shows the placeholder
        WindowRig rig(state);
        StartReady(rig);
        QCOMPARE(rig.window->Button(app::kIdApply)->Caption(), QStringLiteral("ÜBERN."));
        // The words the pictures once carried in English are the program's own.
        QCOMPARE(rig.window->Button(app::kIdAdviceOpen)->Caption(),
                 QStringLiteral("QUORVANE-RATGEBER"));
        QCOMPARE(rig.window->Button(app::kIdProfile1)->Caption(), QStringLiteral("Profilname 1"));
        QStringList faults;
        int checked = 0;
        for (int section : {app::kSectionHardware, app::kSectionWindows, app::kSectionOptions,
                            app::kSectionButtons}) {
            Click(rig.window->Button(section));
            faults << Overflows(rig.window.get(), checked);
        }
        Click(rig.window->Button(app::kIdAdviceOpen));
        faults << Overflows(rig.window.get(), checked);
        for (const app::AdviceTopic& topic : app::AdviceTopics()) {
            for (skin::SkinButton* button : rig.window->findChildren<skin::SkinButton*>()) {
                if (button->ControlId() == topic.id && button->isVisible()) {
                    Click(button);
                    break;
                }
            }
            faults << Overflows(rig.window.get(), checked);
            // Back to the list.
            for (skin::SkinButton* button : rig.window->findChildren<skin::SkinButton*>()) {
                if (button->ControlId() == app::kIdAdviceTitle && button->isVisible()) {
                    Click(button);
                    break;
                }
            }
        }
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->HandCaption()->text(), QStringLiteral("RECHTSHÄNDER"));
        QCOMPARE(ShowBothMacroEditors(rig,
                                      [&](app::MacroEditorDialog& dialog) {
                                          faults << Overflows(&dialog, checked);
                                      }),
                 2);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
    }

    // The editor's notices and the core's reasons are shown in the program's
    // language, with the texts among their arguments (a reason, a function,
    // a kind of file) translated too and names left as they are; in English
    // they read as the core words them.
    void theCoresTextsAreTranslatedWithTheirArguments() {
        const ProfileEditor::NoticeText notice{
            "The file gives Button %1 the macro \"%2\", but %4. Button %1 keeps \"%3\".",
            {"4", "Fire", "Left Click", "a profile name must not be empty"}};
        QCOMPARE(i18n::Tr(notice), QString::fromStdString(notice.Filled()));
        QCOMPARE(QString::fromStdString(notice.Filled()),
                 QStringLiteral("The file gives Button 4 the macro \"Fire\", but a profile name "
                                "must not be empty. Button 4 keeps \"Left Click\"."));
        QVERIFY(i18n::UseLanguage("de"));
        QCOMPARE(i18n::Tr(notice),
                 QStringLiteral("Die Datei weist Taste 4 das Makro „Fire“ zu, aber ein Profilname "
                                "darf nicht leer sein. Taste 4 behält „Linksklick“."));
        // The core's reasons with a value of their own are translated whole.
        QCOMPARE(
            i18n::Tr(ProfileNameProblemText(u"Zul\u65E5", false)),
            QStringLiteral("die Maus speichert Namen in Windows-1252, das kein „\u65E5“ kennt"));
        QCOMPARE(i18n::Tr(FileReadText(FileRead::kTooLarge, 64 * 1024)),
                 QStringLiteral("ist größer als jede solche Datei (Grenze 64 KiB)"));
        // A refused write names the place and what is there in the user's words.
        const QTemporaryDir folder;
        UiText why;
        QVERIFY(!ReplaceFile(folder.path().toStdString(), "x", why));
        QCOMPARE(i18n::Tr(why), QStringLiteral("%1 ist ein Ordner, keine gewöhnliche Datei, und "
                                               "wird nicht ersetzt; es wurde nichts geschrieben. "
                                               "Wählen Sie eine andere Datei")
                                    .arg(folder.path()));
    }

    // Choosing "Deutsch" in the drop-down changes the captions at once, in
    // the sections built already and in those built later, and keeps the
    // choice in the settings file; "English" goes back.
    void theLanguageDropDownSwitchesAtOnceAndIsKept() {
        QVERIFY(i18n::UseLanguage("en"));
        WindowRig rig;
        StartReady(rig);
        app::OptionsSection* options = ShowOptions(rig);
        QVERIFY(options != nullptr && options->Language() != nullptr);
        skin::SkinComboBox* language = options->Language();
        QCOMPARE(language->Entries(),
                 (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")}));
        QCOMPARE(language->SelectedText(), QStringLiteral("English"));
        QCOMPARE(rig.window->Button(app::kIdLoad)->Caption(), QStringLiteral("LOAD"));

        language->SelectEntry(1, true);
        QCOMPARE(rig.window->Button(app::kIdLoad)->Caption(), QStringLiteral("LADEN"));
        QCOMPARE(rig.window->Button(app::kSectionButtons)->Caption(),
                 QStringLiteral("Tastenbelegung"));
        QCOMPARE(options->Update(app::kIdUpdateSoftware)->Description(),
                 i18n::Tr("Options",
                          "Opens the downloads page, where a newer version of this "
                          "program may be waiting."));
        QVERIFY(options->Update(app::kIdUpdateSoftware)
                    ->Description()
                    .startsWith(QStringLiteral("Öffnet")));
        QCOMPARE(language->SelectedText(), QStringLiteral("Deutsch"));
        QCOMPARE(platform::ReadProgramLanguage(platform::DefaultPointerSettingsFile()), "de");
        // The Buttons section was built in English: its combos now show German.
        auto* buttons =
            dynamic_cast<app::ButtonsSection*>(rig.window->SectionById(app::kSectionButtons));
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->Combo(0)->SelectedText(), QStringLiteral("Linksklick"));
        // A section built after the switch starts in German.
        Click(rig.window->Button(app::kSectionWindows));
        QStringList captions;
        for (QLabel* label : rig.window->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                captions << label->text();
            }
        }
        QVERIFY2(captions.contains(QStringLiteral("Zeigergeschwindigkeit")),
                 qPrintable(captions.join(QLatin1Char('|'))));

        Click(rig.window->Button(app::kSectionOptions));
        language->SelectEntry(0, true);
        QCOMPARE(rig.window->Button(app::kIdLoad)->Caption(), QStringLiteral("LOAD"));
        QCOMPARE(buttons->Combo(0)->SelectedText(), QStringLiteral("Left Click"));
        QCOMPARE(platform::ReadProgramLanguage(platform::DefaultPointerSettingsFile()), "en");
    }
};

}  // namespace zul::test

int main(int argc, char** argv) {
    zul::test::PrivateHome home;
    QApplication app(argc, argv);
    zul::test::LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
