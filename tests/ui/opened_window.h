// A main window on a temporary directory with its dialogs replaced by
// recorders, for the tests of what reaches it from outside: paths, drops,
// several files, keys and assistive technology.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/directory_reader.h"
#include "tests/ui/window_test_support.h"
#include "ui/widgets/directory_list_box.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/message_dialog.h"
#include "ui/windows/main_window.h"

namespace tarnex::testing {

class OpenedWindowTest : public ::testing::Test {
  protected:
    OpenedWindowTest() : previous_directory_(CurrentDirectory()) {
        ChangeCurrentDirectory(dir_.path());
    }
    ~OpenedWindowTest() override {
        window_.reset();
        ChangeCurrentDirectory(previous_directory_);
    }

    // Services that record the dialogs and report `findings_` as the storage
    // check's, which on a real disk depend on the machine.
    MainWindow::Services Recording() {
        MainWindow::Services services;
        services.ask_user = [this](const QString& text, MessageKind, DialogButtons buttons) {
            questions_.push_back(text);
            return buttons & kStopNowButton ? stop_answer_ : answer_;
        };
        services.show_error = [this](const QString& message, const QString& state) {
            errors_.push_back(message);
            states_.push_back(state);
        };
        services.worker_program = TARNEX_WORKER;
        services.check_storage = [this](const std::vector<std::string>& paths) {
            std::vector<std::vector<Finding>> findings;
            for (const std::string& path : paths)
                findings.push_back(findings_[path]);
            return findings;
        };
        // The offer of the journal pass after a folder, asked only where a test looks for it.
        services.keeps_journal = [](const std::string&) { return false; };
        return services;
    }

    // Creates the window, not yet shown, as start-up does.
    void Create(MainWindow::Services services) {
        window_ = std::make_unique<MainWindow>(std::move(services));
        files_ = window_->findChild<FileListBox*>("fileList");
        directories_ = window_->findChild<DirectoryListBox*>("directoryList");
        ASSERT_TRUE(files_ && directories_);
    }
    void Create() { Create(Recording()); }
    void Show() {
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    TempDir dir_;
    std::string previous_directory_;
    std::unique_ptr<MainWindow> window_;
    FileListBox* files_ = nullptr;
    DirectoryListBox* directories_ = nullptr;
    std::vector<QString> questions_;
    std::vector<QString> errors_;
    std::vector<QString> states_;  // where each failed delete left its file
    std::map<std::string, std::vector<Finding>> findings_;
    Answer answer_ = kAnswerNo;
    // To the question of a stop during a long pass.
    Answer stop_answer_ = kAnswerContinue;
};

}  // namespace tarnex::testing
