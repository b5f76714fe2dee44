#include "app/texts/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tarnex {
namespace {

const QString kResourceDirectory = QStringLiteral(":/translations");

// Kept for the whole run: a translator must outlive every application
// object it was installed in, and the command line is read in one before
// the window's application object exists.
struct Translators {
    bool ready = false;
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translators& Loaded() {
    static Translators translators;
    return translators;
}

std::unique_ptr<QTranslator> LoadedTranslator(const QString& file, const QString& directory) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory)) {
        return nullptr;
    }
    return translator;
}

}  // namespace

QStringList TranslatedLanguages() {
    // The resources are part of the program: one listing serves the run, and
    // the window's start asks again after the command line's.
    static const QStringList languages = [] {
        QStringList found;
        for (const QString& file :
             QDir(kResourceDirectory).entryList({QStringLiteral("tarnex_*.qm")}, QDir::Files)) {
            found.push_back(file.mid(7, file.size() - 7 - 3));
        }
        return found;
    }();
    return languages;
}

QString ChosenLanguage(const QStringList& preferred) {
    const QStringList available = TranslatedLanguages();
    for (const QString& name : preferred) {
        if (name.isEmpty()) {
            continue;
        }
        const QLocale locale(name);
        if (locale.language() == QLocale::English || name == QLatin1String("C")) {
            return {};
        }
        // Most specific first, so Brazilian Portuguese is never taken for
        // another, and German of Austria falls back to German.
        const QString full = locale.name();
        const QString language = full.section(QLatin1Char('_'), 0, 0);
        for (const QString& candidate : {full, language}) {
            if (available.contains(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

QString InstallTranslations() {
    return InstallTranslations(QLocale::system().uiLanguages());
}

QString InstallTranslations(const QStringList& preferred) {
    Translators& loaded = Loaded();
    const QString language = ChosenLanguage(preferred);
    if (!loaded.ready || language != loaded.language) {
        for (QTranslator* translator : {loaded.program.get(), loaded.qt.get()}) {
            if (translator != nullptr) {
                QCoreApplication::removeTranslator(translator);
            }
        }
        loaded = Translators{};
        loaded.ready = true;
        loaded.language = language;
        if (!language.isEmpty()) {
            loaded.program =
                LoadedTranslator(QStringLiteral("tarnex_") + language, kResourceDirectory);
            // Qt's dialogs and its command-line parser speak the program's
            // language or none: a window half in one language and half in
            // another reads worse than one in English.
            loaded.qt = LoadedTranslator(QStringLiteral("qtbase_") + language,
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
    }
    // A new application object starts without any; the one running may
    // hold them already, and would then ask each twice.
    for (QTranslator* translator : {loaded.qt.get(), loaded.program.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            QCoreApplication::installTranslator(translator);
        }
    }
    return loaded.program ? loaded.language : QString();
}

}  // namespace tarnex
