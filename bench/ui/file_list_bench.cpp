// Times re-reading a directory of many files into the file list against
// `find DIR -maxdepth 1 -type f | sort -f`, in alternating rounds, and prints
// the medians and their ratio (goal: at most 2).
//
// Usage: tarnex_file_list_bench [FILES [ROUNDS]]   (defaults 100000 and 7)
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/widgets/file_list_box.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string MakeDirectory(int files) {
    std::string path = (std::filesystem::temp_directory_path() / "tarnex-bench-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    char name[64];
    for (int i = 0; i < files; ++i) {
        // Mixed case, so that the case-insensitive sort has work to do.
        std::snprintf(name, sizeof name, "/%s%07d.dat", (i % 3 == 0) ? "File" : "file",
                      (i * 7919) % files);
        const int fd = open((path + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            std::perror(name);
            std::exit(1);
        }
        close(fd);
    }
    return path;
}

double TimeFind(const std::string& directory) {
    QElapsedTimer timer;
    timer.start();
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.start("/bin/sh", {"-c", QString::fromStdString("find '" + directory +
                                                         "' -maxdepth 1 -type f | sort -f")});
    shell.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e6;
}

double TimeFileList(tarnex::FileListBox& list, const std::string& directory) {
    QElapsedTimer timer;
    timer.start();
    list.SetDirectory(directory);
    // Until the view has laid out and painted the new entries.
    list.repaint();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    const std::string directory = MakeDirectory(files);
    const std::string start = std::filesystem::current_path().string();

    tarnex::FileListBox list;
    list.resize(145, 98);
    list.show();
    TimeFileList(list, directory);  // warm the caches for both sides
    TimeFind(directory);

    std::vector<double> ours, reference;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours.push_back(TimeFileList(list, directory));
            reference.push_back(TimeFind(directory));
        } else {
            reference.push_back(TimeFind(directory));
            ours.push_back(TimeFileList(list, directory));
        }
    }
    const std::size_t listed = list.Names().size();
    std::filesystem::current_path(start);
    std::filesystem::remove_all(directory);

    const double ours_ms = Median(ours);
    const double reference_ms = Median(reference);
    std::printf("files: %d (listed %zu), rounds: %d\n", files, listed, rounds);
    std::printf("file list re-read:        median %8.1f ms\n", ours_ms);
    std::printf("find | sort -f:           median %8.1f ms\n", reference_ms);
    std::printf("ratio (goal <= 2):        %8.2f\n", ours_ms / reference_ms);
    return listed == std::size_t(files) ? 0 : 1;
}
