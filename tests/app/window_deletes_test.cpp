// The window's delete flows driven without a window: what they ask, run and
// show, and in which order, through a face that records each step.
#include "app/flows/window_deletes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "app/delete_events.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "tarnex-flows-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchDir() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Each call of the flows as one line, in order.
class RecordingFace : public WindowFace {
  public:
    std::vector<std::string> steps;

    void WorkOffWindowThread(const std::function<void()>& work) override {
        steps.push_back("off thread");
        work();
    }
    DeleteTally FollowRun(const std::vector<QString>& file_texts, const RunStarter& start,
                          const AskUserFunction&) override {
        steps.push_back("run " + std::to_string(file_texts.size()));
        std::mutex mutex;
        DeleteTally tally(file_texts.size());
        std::unique_ptr<DeleteRun> run = start([&](const DeleteEvent& event) {
            const std::lock_guard lock(mutex);
            tally.Apply(event);
        });
        run->Wait();
        return tally;
    }
    void ShowOutcome(const QString& summary, const QString&) override {
        steps.push_back("outcome " + summary.toStdString());
    }
    void ClearOutcome() override { steps.push_back("clear"); }
    void ShowIdle() override { steps.push_back("idle"); }
    void RereadDirectory(ListSelection selection) override {
        steps.push_back(selection == ListSelection::kCleared ? "reread cleared" : "reread kept");
    }
    void OpenDirectory(const std::string& directory) override {
        steps.push_back("open " + directory);
    }
    void OpenFreeSpaceWindow(const std::string& directory) override {
        steps.push_back("wipe " + directory);
    }
    bool IsWatched() const override { return true; }
};

class WindowDeletesTest : public ::testing::Test {
  protected:
    WindowDeletesTest() {
        std::ofstream(dir_ / "a.txt") << "secret";
        services_.check_storage = [](const std::vector<std::string>& paths) {
            return std::vector<std::vector<Finding>>(paths.size());
        };
        services_.now = [] { return QDateTime(); };
        services_.notify = [this](const QString&) { face_.steps.push_back("notify"); };
        services_.keeps_journal = [](const std::string&) { return false; };
        services_.ask_user = [this](const QString&, MessageKind, DialogButtons) {
            face_.steps.push_back("ask");
            return kAnswerOk;
        };
        services_.show_error = [this](const QString& message, const QString&) {
            face_.steps.push_back("error " + message.toStdString());
        };
    }
    // Answers `answer` to every question of the command, and records it.
    AskUserFunction Answering(Answer answer) {
        return [this, answer](const QString&, MessageKind, DialogButtons) {
            face_.steps.push_back("ask");
            return answer;
        };
    }

    ScratchDir dir_;
    RunServices run_{PosixFileServices(), DeleteJournal(dir_.path() / "journal")};
    RecordingFace face_;
    WindowDeleteServices services_;
};

// Without an answer of yes nothing runs, and the list is read again with
// nothing selected; a run is told only after the list shows what it left.
TEST_F(WindowDeletesTest, TheListIsReadAgainBeforeAnyOutcomeIsTold) {
    services_.delete_file = [](const fs::path& path, const ProgressCallback&) { fs::remove(path); };
    const std::vector<std::string> selected{dir_ / "a.txt"};
    const struct {
        bool any_selected;
        Answer answer;
        std::vector<std::string> steps;
    } cases[] = {
        {false, kAnswerYes, {"ask", "reread cleared"}},
        {true, kAnswerNo, {"off thread", "ask", "reread cleared"}},
        {true, kAnswerClosed, {"off thread", "ask", "reread cleared"}},
        {true,
         kAnswerYes,
         {"off thread", "ask", "clear", "run 1", "reread cleared", "outcome 1 deleted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps.back() + " after answer " + std::to_string(c.answer));
        face_.steps.clear();
        WindowDeletes deletes(services_, run_, face_);
        WindowDeletes::SelectedFiles files;
        if (c.any_selected) {
            files = [&] { return std::make_unique<PathVector>(selected); };
        }
        deletes.DeleteSelected(files, Answering(c.answer));
        EXPECT_EQ(face_.steps, c.steps);
        EXPECT_EQ(deletes.LastReport().empty(), c.answer != kAnswerYes || !c.any_selected);
        EXPECT_FALSE(deletes.Running());
    }
    EXPECT_FALSE(fs::exists(selected[0]));
}

// A failure is told in the error box once the window shows itself idle, after
// the strip keeps the outcome; the report holds the run all the same.
TEST_F(WindowDeletesTest, AFailedDeleteIsToldIdleAfterTheStripKeepsIt) {
    services_.delete_file = [](const fs::path&, const ProgressCallback&) {
        throw FileError(error_code::kDiskFull, "Disk full", "write", FileState::kUnchanged);
    };
    WindowDeletes deletes(services_, run_, face_);
    deletes.DeleteSelected(
        [&] { return std::make_unique<PathVector>(std::vector<std::string>{dir_ / "a.txt"}); },
        Answering(kAnswerYes));
    ASSERT_GE(face_.steps.size(), 3u);
    const std::vector<std::string> last(face_.steps.end() - 3, face_.steps.end());
    EXPECT_EQ(last[0].rfind("outcome ", 0), 0u) << last[0];
    EXPECT_EQ(last[1], "idle");
    EXPECT_EQ(last[2].rfind("error ", 0), 0u) << last[2];
    EXPECT_NE(deletes.LastReport().find("a.txt"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "a.txt"));
}

// With the open directory inside the deleted folder the lists go up to the
// folder's parent; a directory whose name only begins with the folder's is
// not inside it.
TEST_F(WindowDeletesTest, AfterAFolderTheListsGoAboveItOnlyFromInsideIt) {
    const struct {
        std::string open;
        std::string step;
    } cases[] = {
        // The folder itself, or inside it.
        {"/d/doomed", "open /d"},
        {"/d/doomed/inner/deep", "open /d"},
        // Above it, or beside it with a name that shares its beginning.
        {"/d", "reread kept"},
        {"/d/doomed2", "reread kept"},
        {"/d/doome", "reread kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        face_.steps.clear();
        WindowDeletes deletes(services_, run_, face_);
        deletes.AfterFolderRun("/d/doomed", c.open, {}, Answering(kAnswerNo));
        EXPECT_EQ(face_.steps, std::vector<std::string>{c.step});
    }
}

}  // namespace
}  // namespace tarnex
