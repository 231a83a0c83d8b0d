// SPDX-License-Identifier: GPL-2.0-or-later
#include "i18n/Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <cstdlib>
#include <memory>

namespace zul::i18n {

namespace {

// kCodes holds the codes of kLanguages in the same order, English first; a new language must be
// added to both arrays and their sizes.
constexpr std::array<Language, 2> kLanguages = {{{"en", "English"}, {"de", "Deutsch"}}};
constexpr std::array<std::string_view, 2> kCodes = {"en", "de"};

// The shipped language in use and the translators installed for it. For "en" both pointers stay
// null, so texts show as written in the source.
struct Installed {
    std::string code = "en";
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

// Created on first use. Its code starts as "en", so UseLanguage("en") before any switch returns
// true at once and changes nothing.
Installed& State() {
    static Installed state;
    return state;
}

// An unset variable gives an empty string, never a null pointer.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The translation of the program: the installed .qm when the program runs
// from where it was installed, else the copy built into the program.
bool LoadOwn(QTranslator& translator, const QString& code) {
    // "de" gives "zul_de"; QTranslator::load also tries the name with the ".qm" suffix.
    const QString file = QStringLiteral("zul_%1").arg(code);
#ifdef ZUL_INSTALLED_BIN_DIR
    const QString binDir = QDir(QStringLiteral(ZUL_INSTALLED_BIN_DIR)).canonicalPath();
    // Canonical paths are compared so that symbolic links and relative parts still match. A
    // missing install directory gives an empty path and skips this branch, as does a failed load,
    // which falls through to the built-in resource.
    if (!binDir.isEmpty() &&
        QDir(QCoreApplication::applicationDirPath()).canonicalPath() == binDir &&
        translator.load(file, QStringLiteral(ZUL_INSTALLED_TRANSLATIONS_DIR))) {
        return true;
    }
#endif
    return translator.load(file, QStringLiteral(":/i18n"));
}

}  // namespace

std::span<const Language> ShippedLanguages() {
    return kLanguages;
}

std::span<const std::string_view> ShippedCodes() {
    return kCodes;
}

config::LanguageEnvironment ReadEnvironment() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string EnvironmentLanguage() {
    return config::PickLanguage(ReadEnvironment(), kCodes);
}

bool UseLanguage(const std::string& code) {
    Installed& state = State();
    // An unshipped code is refused before anything is loaded or removed.
    const bool shipped = std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
    if (!shipped) {
        return false;
    }
    // Same language: nothing is reloaded and no signal is sent.
    if (code == state.code) {
        return true;
    }
    // The new translators are loaded into locals first, so a failed load returns false with the
    // installed ones and the state unchanged.
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    const QString qcode = QString::fromStdString(code);
    if (code != "en") {
        own = std::make_unique<QTranslator>();
        if (!LoadOwn(*own, qcode)) {
            return false;
        }
        qt = std::make_unique<QTranslator>();
        // A missing Qt translation is no error: only the program's own is installed.
        if (!qt->load(QStringLiteral("qtbase_%1").arg(qcode),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qt.reset();
        }
    }
    // The old translators are taken out of the application before the assignments below replace
    // the objects that own them.
    for (auto* old : {state.own.get(), state.qt.get()}) {
        if (old != nullptr) {
            QCoreApplication::removeTranslator(old);
        }
    }
    state.own = std::move(own);
    state.qt = std::move(qt);
    // Qt searches the most recently installed translator first, so the program's own is installed
    // last and wins over Qt's for a text both translate.
    for (auto* now : {state.qt.get(), state.own.get()}) {
        if (now != nullptr) {
            QCoreApplication::installTranslator(now);
        }
    }
    state.code = code;
    QLocale::setDefault(QLocale(qcode));
    // Sent last, so that receivers already see the new translators and default locale.
    Q_EMIT LanguageSwitch::Instance().changed();
    return true;
}

std::string CurrentLanguage() {
    return State().code;
}

LanguageSwitch& LanguageSwitch::Instance() {
    static LanguageSwitch instance;
    return instance;
}

// apply runs once now for the current language. The connection has owner as its context, so it
// ends when owner is destroyed.
void OnLanguage(QObject* owner, std::function<void()> apply) {
    apply();
    QObject::connect(&LanguageSwitch::Instance(), &LanguageSwitch::changed, owner,
                     std::move(apply));
}

std::string TrUtf8(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

std::string TrUtf8(const UiText& text) {
    // An argument that is a text of its own (a reason, a function's name) is
    // translated too; names and numbers have no translation and stay.
    std::vector<std::string> args;
    args.reserve(text.args.size());
    for (const std::string& arg : text.args) {
        // QCoreApplication::translate returns the text unchanged when there is no translation, so
        // an equal result means "core" has none and "Functions" is tried next. A name or a number
        // such as "12" comes back unchanged from both.
        std::string translated = TrUtf8("core", arg.c_str());
        args.push_back(translated != arg ? std::move(translated)
                                         : TrUtf8("Functions", arg.c_str()));
    }
    // The template is translated first and only then filled, so translated arguments go into the
    // translated sentence.
    return FillText(TrUtf8("core", text.text), args);
}

QString Tr(const UiText& text) {
    return QString::fromStdString(TrUtf8(text));
}

}  // namespace zul::i18n
