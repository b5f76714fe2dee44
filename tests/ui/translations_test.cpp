// The program in each of its languages: which language a user's preferences
// choose, that the chosen one reaches windows, dialogs and failure texts,
// and that every caption still fits its control at the window's smallest.
#include "app/texts/translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "app/directory_reader.h"
#include "app/texts/delete_texts.h"
#include "app/texts/failure_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/widgets/message_dialog.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/about_window.h"
#include "ui/windows/free_space_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

// Preferences are tried in order and the first match wins. A region falls back to its plain
// language, so "de-AT" gives "de", but "pt-PT" does not give "pt_BR". An empty result means the
// English texts, and an empty entry is passed over.
TEST(Translations, TheFirstPreferredLanguageSpokenIsChosenAndEnglishEndsTheSearch) {
    const struct {
        QStringList preferred;
        QString chosen;
    } cases[] = {
        {{"de"}, "de"},
        {{"de-AT", "fr"}, "de"},
        {{"ru-RU", "it-IT"}, "it"},
        {{"pt-BR"}, "pt_BR"},
        // European Portuguese is not Brazilian, and nothing else is offered.
        {{"pt-PT"}, ""},
        {{"ja-JP"}, "ja"},
        {{"fr-CA", "de"}, "fr"},
        // English first: the texts as written, never a later language.
        {{"en-US", "de"}, ""},
        {{"en", "de"}, ""},
        {{"C"}, ""},
        {{"", "es"}, "es"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChosenLanguage(c.preferred), c.chosen) << c.preferred.join(':').toStdString();
    }
    // A language added to the program has to be added here, and to the values of EachLanguage at
    // the end, so that its layout is checked as well.
    EXPECT_EQ(TranslatedLanguages(), QStringList({"de", "es", "fr", "it", "ja", "pt_BR"}));
}

// Each test leaves the program in English, as the other tests expect it.
class TranslatedTest : public ::testing::Test {
  protected:
    // Runs after a failed ASSERT too, so a language left installed cannot spoil the tests that
    // follow in the same process.
    ~TranslatedTest() override { InstallTranslations({QStringLiteral("en")}); }
};

// Questions are answered with no, and an error message fails the test with its text, so no dialog
// can block the run.
MainWindow::Services QuietServices() {
    MainWindow::Services services;
    services.ask_user = [](const QString&, MessageKind, DialogButtons) { return kAnswerNo; };
    services.show_error = [](const QString& message, const QString&) {
        ADD_FAILURE() << message.toStdString();
    };
    return services;
}

TEST_F(TranslatedTest, GermanReachesWindowsDialogsAndFailureTexts) {
    // The wording below all depends on this, so the test ends here if German is not chosen. The
    // region in "de-DE" is dropped.
    ASSERT_EQ(InstallTranslations({QStringLiteral("de-DE")}), "de");

    // Built after the language is installed, so its captions are made with German in place.
    MainWindow window(QuietServices());
    EXPECT_EQ(window.findChild<SpeedButton*>("deleteButton")->text(), "Löschen");
    MessageDialog question(QStringLiteral("?"), MessageKind::kWarning, kYesButton | kNoButton);
    EXPECT_EQ(question.windowTitle(), "Warnung");
    EXPECT_EQ(question.Button(kAnswerYes)->text(), "&Ja");
    EXPECT_EQ(question.Button(kAnswerNo)->text(), "&Nein");

    // The core's table and facts, worded where they are shown.
    FileError error = FileErrorFromErrno(EACCES);
    // The step and the state each add to the details: the renaming ends the first line, and the
    // state gives the second, with the temporary name.
    error.set_step(DeleteStep::kRename);
    error.set_state(FileState::kNamedFirstNotOverwritten);
    EXPECT_EQ(FailureMessage(error), "Zugriff auf die Datei verweigert");
    EXPECT_EQ(FailureDetails(error),
              "Sie haben keine Berechtigung für die Datei oder ihren Ordner. Es geschah beim "
              "Umbenennen der Datei in einen vorläufigen Namen.\n"
              "Die Datei heißt jetzt ~~~~~~~~.~~~ und wurde nicht überschrieben.");
    // A message made anew is shown as made.
    EXPECT_EQ(FailureMessage(error.WithMessage("made anew")), "made anew");

    // Qt's own texts in the same language, where the system has them.
    if (QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists("qtbase_de.qm")) {
        EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Options:"), "Optionen:");
    }

    // The worker's failure reaches the window with the core's message, and
    // is told in German all the same.
    DeleteTally tally(2);
    // Entry 0 is the first path, told to the user as file 1 of 2. As nothing was tallied before
    // it, the text says that none was deleted earlier.
    DeleteEvent failed;
    failed.kind = DeleteEvent::Kind::kFinished;
    failed.entry = 0;
    failed.outcome = EntryOutcome::kFailed;
    failed.error_code = error_code::kAccessDenied;
    failed.message = FileErrorMessage(error_code::kAccessDenied);
    tally.Apply(failed);
    const std::optional<DeleteOutcome> outcome = DescribeOutcome({"/d/a", "/d/b"}, tally);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->message,
              "/d/a konnte nicht gelöscht werden: Zugriff auf die Datei verweigert\n"
              "Es war Datei 1 von 2; davor wurde keine gelöscht, die danach blieb unberührt");

    // English has no translation to load, so the result is empty, and the German texts, Qt's
    // included, must be gone again.
    ASSERT_EQ(InstallTranslations({QStringLiteral("en")}), "");
    EXPECT_EQ(FailureMessage(FileErrorFromErrno(EACCES)), "File access denied");
    EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Options:"), "Options:");
}

// What a control needs to show its text whole, against what it has: its
// size hint within its size, and its place within its parent's.
void ExpectFits(QWidget* window, const std::string& language) {
    // Goes through children at any depth. A widget that is no label, button or progress bar keeps
    // an empty text and is skipped below.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        } else if (auto* bar = qobject_cast<QProgressBar*>(control)) {
            text = bar->text();
            // A progress bar is measured by its text against its inner width, less the frame on
            // both sides, and not by its size hint.
            const int room =
                bar->width() - 2 * bar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            EXPECT_LE(bar->fontMetrics().horizontalAdvance(text), room)
                << language << ": " << control->objectName().toStdString() << ": "
                << text.toStdString();
            continue;
        }
        // isVisibleTo asks whether the control would show along with the window, so controls
        // hidden on purpose are not measured.
        if (text.isEmpty() || !control->isVisibleTo(window)) {
            continue;
        }
        const std::string what =
            language + ": " + control->objectName().toStdString() + ": " + text.toStdString();
        const QSize needed = control->sizeHint();
        EXPECT_LE(needed.width(), control->width()) << what;
        EXPECT_LE(needed.height(), control->height()) << what;
        // Catches a control that is large enough but pushed partly out of its container. Direct
        // children of the window are held to their size alone.
        if (QWidget* parent = control->parentWidget(); parent && parent != window) {
            EXPECT_TRUE(parent->rect().contains(control->geometry())) << what;
        }
    }
}

// TranslatedTest brings the fixture and the return to English, WithParamInterface brings GetParam
// with the language code.
class TranslatedLayout : public TranslatedTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The current directory belongs to the whole process, so the old one is noted before the
    // change. dir_ is declared first and thus exists by the time its path is used.
    TranslatedLayout() : previous_directory_(CurrentDirectory()) {
        ChangeCurrentDirectory(dir_.path());
    }
    // Leaves the temporary directory before dir_ is destroyed, as members go after this body has
    // run.
    ~TranslatedLayout() override { ChangeCurrentDirectory(previous_directory_); }

    testing::TempDir dir_;
    std::string previous_directory_;
};

TEST_P(TranslatedLayout, EveryCaptionFitsAtTheWindowsSmallestSize) {
    const std::string language = GetParam();
    ASSERT_EQ(InstallTranslations({QString::fromStdString(language)}), language.c_str());

    MainWindow main_window(QuietServices());
    // The smallest size leaves the captions the least room.
    main_window.resize(main_window.minimumSize());
    main_window.show();
    // Sizes are measured once the window is exposed, when its layout has been applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));
    ExpectFits(&main_window, language);

    AboutWindow about;
    about.Present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ExpectFits(&about, language);

    ProgressWindow progress(QStringLiteral("/home/user/report.pdf"), &main_window);
    // 512 of 2048 MiB is a quarter done, and the same bar is measured again below when complete.
    // The unsigned long long matters: 2048 shifted by 20 is 2^31, one more than a 32-bit int
    // holds.
    progress.SetProgress(512ull << 20, 2048ull << 20);
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    ExpectFits(&progress, language);
    progress.SetProgress(1, 1);
    ExpectFits(&progress, language);

    // The free-space wipe's question, with its longest lines.
    FreeSpaceWindow::Services services;
    // Fixed figures in place of a look at the real disk: 100 GiB free, and a journal, which gives
    // the question more to say.
    services.survey = [](const std::string&) {
        FreeSpaceSurvey survey;
        survey.file_system = "ext4";
        survey.free_bytes = survey.available_bytes = survey.reachable_bytes = 100ull << 30;
        survey.journal = true;
        return survey;
    };
    // At 100 MiB a second, the 100 GiB above take 1024 seconds, about 17 minutes, so the question
    // has a duration to word.
    services.estimate_rate = [](const std::string&, const FreeSpaceSurvey&) {
        return FillRateEstimate{100.0 * (1 << 20), QStringLiteral("1 GiB")};
    };
    FreeSpaceWindow wipe("/home/user/Documents", services, &main_window);
    // Connected before the window is shown, so that the signal cannot be missed.
    QSignalSpy asking(&wipe, &FreeSpaceWindow::Asking);
    wipe.show();
    // The wait is for a signal that arrives while it runs, so Asking has to come from the event
    // loop after show has returned.
    ASSERT_TRUE(asking.wait(5000));
    ExpectFits(&wipe, language);

    for (const DialogButtons buttons :
         {DialogButtons(kYesButton | kNoButton), DialogButtons(kOkButton)}) {
        MessageDialog box(QStringLiteral("?"), MessageKind::kInformation, buttons);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        ExpectFits(&box, language);
    }
}

// The language code becomes part of the test's name, where letters, digits and underscores are
// allowed. "pt_BR" fits; a code with a hyphen would not.
INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedLayout,
                         ::testing::Values("de", "fr", "es", "it", "pt_BR", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarnex
