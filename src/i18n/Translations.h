// SPDX-License-Identifier: GPL-2.0-or-later
// The program's languages: the shipped translations (translations/*.ts,
// built into the programs), the choice from the environment, and switching
// the running program's language with everything that shows a text.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "config/LanguageChoice.h"
#include "device/UiText.h"

namespace zul::i18n {

struct Language {
    std::string_view code;  // "de"
    const char* name;       // in its own language: "Deutsch"
};

// English first, then the languages with a translation.
std::span<const Language> ShippedLanguages();
// Their codes, for config::PickLanguage.
std::span<const std::string_view> ShippedCodes();

// The shipped language the environment asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); "en" when none.
std::string EnvironmentLanguage();
// The variables as the process has them.
config::LanguageEnvironment ReadEnvironment();

// Makes `code` the language of the running program (a QCoreApplication must
// exist): installs its translation, Qt's own for the standard dialogs when
// the system has it, and the default locale for numbers and times; tells
// everything registered with OnLanguage. False, and nothing changes, when
// `code` is not shipped or its translation cannot be loaded.
bool UseLanguage(const std::string& code);
// The language in use; "en" before any UseLanguage.
std::string CurrentLanguage();

// Tells of each language switch.
class LanguageSwitch final : public QObject {
    Q_OBJECT

  public:
    static LanguageSwitch& Instance();

  Q_SIGNALS:
    void changed();
};

// Runs `apply` now and again after each language switch, as long as `owner`
// lives: the place that sets a control's texts.
void OnLanguage(QObject* owner, std::function<void()> apply);

// The translation of a text marked with QT_TRANSLATE_NOOP(context, text)
// or ZUL_TEXT (core); the text itself when there is none.
inline QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}
// The same as UTF-8, for the command-line tool's standard library strings.
std::string TrUtf8(const char* context, const char* text);
// A core text with values, translated and filled.
QString Tr(const UiText& text);
std::string TrUtf8(const UiText& text);

}  // namespace zul::i18n
