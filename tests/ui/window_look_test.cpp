// The main window as it looks: colours under light and dark desktop schemes,
// the clock's room in many locales, the folder glyphs and the glyphs on
// scaled screens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/directory_reader.h"
#include "tests/ui/window_test_support.h"
#include "ui/clock/clock_format.h"
#include "ui/resources.h"
#include "ui/widgets/directory_list_box.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/main_window.h"

namespace tarnex {
namespace {

using testing::ClickRow;
using testing::TempDir;
using testing::WriteFile;

// Follows the WCAG relative luminance formula: each channel is turned back from its sRGB encoding
// to linear light, then weighted by how bright the eye sees it. The weights add up to 1, so black
// gives 0 and white gives 1.
double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // Very dark values lie on the straight part of the sRGB curve: 10 / 255 is about 0.0392
        // and is divided by 12.92, while 11 / 255 is about 0.0431 and takes the power branch.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The WCAG contrast ratio. The lighter colour always goes on top, so the order of the arguments
// does not matter; black on white gives 1.05 / 0.05 = 21, and two equal colours give 1.
double Contrast(QRgb a, QRgb b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The strongest contrast any pixel of `area` has against `ground`.
double BestContrast(const QImage& image, const QRect& area, QRgb ground) {
    // Starts at 1, the lowest ratio Contrast can return, so an empty or single-coloured area fails
    // every threshold used below. One strong pixel is enough, which keeps the softened edges of
    // antialiased text from counting against it.
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            best = std::max(best, Contrast(image.pixel(x, y), ground));
        }
    }
    return best;
}

// Window and Button share one colour because ExpectReadableOnADarkFace compares the buttons and
// the ground with the same literal (49, 54, 59); change it in both places together.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(49, 54, 59));
    dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
    dark.setColor(QPalette::Base, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(239, 240, 241));
    dark.setColor(QPalette::Light, QColor(70, 77, 84));
    dark.setColor(QPalette::Dark, QColor(24, 27, 29));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    return dark;
}

// Each test gets its own directory with two files and makes it the current one before a window is
// opened. The palette and the current directory belong to the whole process, so both are saved
// here and put back for the tests that follow.
class WindowLookTest : public ::testing::Test {
  protected:
    WindowLookTest() : previous_directory_(CurrentDirectory()) {
        WriteFile(dir_ / "a.txt");
        WriteFile(dir_ / "b.txt");
        ChangeCurrentDirectory(dir_.path());
    }
    // The window goes first, while its palette and directory are still in place. The current
    // directory is changed back here because dir_ is destroyed, and its directory removed, only
    // after this body has run.
    ~WindowLookTest() override {
        window_.reset();
        QApplication::setPalette(default_palette_);
        ChangeCurrentDirectory(previous_directory_);
    }

    // Any error the window reports becomes a test failure instead of a message to answer. A failed
    // ASSERT here returns from Open alone, not from the test that called it.
    void Open(RegionalSettings settings = {}) {
        MainWindow::Services services;
        services.regional_settings = std::move(settings);
        services.show_error = [](const QString& message, const QString&) {
            ADD_FAILURE() << message.toStdString();
        };
        window_ = std::make_unique<MainWindow>(std::move(services));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    template <typename T>
    T* Find(const char* name) {
        // Looks the child up by object name and type. ASSERT_TRUE cannot be used in a function
        // that returns a value, so a missing child is recorded as a failure and null is returned.
        T* found = window_->findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }

    // The buttons' captions, their glyphs and the ground under the panels
    // against the dark scheme's face.
    void ExpectReadableOnADarkFace();

    TempDir dir_;
    std::string previous_directory_;
    QPalette default_palette_ = QApplication::palette();
    std::unique_ptr<MainWindow> window_;
};

TEST_F(WindowLookTest, CaptionsAndTheCloseCrossStayReadableOnADarkFace) {
    QApplication::setPalette(DarkPalette());
    Open();
    ExpectReadableOnADarkFace();
}

// Here the palette changes after the window is up, so colours taken once during construction would
// fail, although they would pass the test above.
TEST_F(WindowLookTest, ASchemeSwitchedWhileTheProgramRunsIsFollowed) {
    Open();
    QApplication::setPalette(DarkPalette());
    ExpectReadableOnADarkFace();
}

void WindowLookTest::ExpectReadableOnADarkFace() {
    const QImage image = window_->grab().toImage();
    for (const char* name : {"deleteButton", "aboutButton", "closeButton"}) {
        SCOPED_TRACE(name);
        auto* button = Find<SpeedButton>(name);
        // The image shows the whole window, so the button's corner is mapped into window
        // coordinates before any pixel is read.
        const QRect rect(button->mapTo(window_.get(), QPoint(0, 0)), button->size());
        // Three pixels in from the left edge, one pixel short of where the glyph area below
        // begins, so the sample is the bare face.
        const QRgb face = image.pixel(rect.left() + 3, rect.center().y());
        EXPECT_EQ(QColor(face), QColor(49, 54, 59)) << "the face is the desktop's";
        // The caption lies right of the centre, the glyph left of it.
        const QRect caption(rect.center().x(), rect.top() + 4, rect.width() / 2 - 4,
                            rect.height() - 8);
        const QRect glyph(rect.left() + 4, rect.top() + 4, rect.width() / 2 - 4, rect.height() - 8);
        // WCAG asks for 4.5 to 1 for normal text; the glyph is held to the same ratio.
        EXPECT_GE(BestContrast(image, caption, face), 4.5);
        EXPECT_GE(BestContrast(image, glyph, face), 4.5);
    }
    // The ground below the panels when the window is enlarged is the same face.
    window_->resize(window_->width() + 40, window_->height() + 40);
    // The first image still has the old size. The sampled point, five pixels in from the bottom
    // right corner, lies in the 40-pixel strip that the resize added.
    const QImage larger = window_->grab().toImage();
    EXPECT_EQ(QColor(larger.pixel(larger.width() - 5, larger.height() - 5)), QColor(49, 54, 59));
}

TEST_F(WindowLookTest, FocusRectangleShowsOnTheHighlight) {
    for (const QPalette& palette : {default_palette_, DarkPalette()}) {
        QApplication::setPalette(palette);
        Open();
        auto* files = Find<FileListBox>("fileList");
        // The click makes row 1 both current and selected and gives the list the focus, so the row
        // is drawn on the highlight colour.
        ClickRow(files, 1);
        ASSERT_TRUE(files->hasFocus());
        auto* directories = Find<DirectoryListBox>("directoryList");
        for (QListView* list :
             {static_cast<QListView*>(files), static_cast<QListView*>(directories)}) {
            SCOPED_TRACE(list->objectName().toStdString());
            // A focus rectangle is drawn only in the widget that has the focus, so each list takes
            // it before its picture is taken.
            list->setFocus();
            const QModelIndex current = list->currentIndex();
            ASSERT_TRUE(current.isValid());
            ASSERT_TRUE(list->selectionModel()->isSelected(current));
            const QImage image = list->viewport()->grab().toImage();
            const QRect row = list->visualRect(current);
            const QRgb highlight = list->palette().color(QPalette::Highlight).rgb();
            // The top edge of the row, away from the text.
            const QRect edge(row.left() + 1, row.top(), row.width() - 2, 1);
            // Without a focus rectangle this strip, one pixel high, would be plain highlight and
            // the ratio would be 1.
            EXPECT_GE(BestContrast(image, edge, highlight), 3.0);
        }
        window_.reset();
    }
}

TEST_F(WindowLookTest, WindowHasOneGreyAndCannotShrinkPastItsFirstSize) {
    Open();
    EXPECT_EQ(window_->minimumSize(), QSize(282, 238));
    // Both sides are asked to go below the minimum; Qt clamps the request, so the size must come
    // out as the minimum itself.
    window_->resize(200, 150);
    EXPECT_EQ(window_->size(), QSize(282, 238));
    EXPECT_EQ(window_->palette().color(QPalette::Window),
              window_->palette().color(QPalette::Button));
}

// The widest date and time a locale's clock can show.
std::pair<QString, QString> WidestClockTexts(const RegionalSettings& settings,
                                             const QFontMetrics& metrics) {
    QString date, time;
    // Compares drawn widths, not character counts, since the letters of a proportional font differ
    // in width. Of equally wide texts the first one stays.
    const auto keep = [&](QString& widest, const QString& text) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
            widest = text;
        }
    };
    for (int month = 1; month <= 12; ++month) {
        // Steps through days 1, 4, 7 and so on to 31, with 31 brought down to 28, a day that every
        // month has. One-digit and two-digit days are both covered.
        for (int day = 1; day <= 31; day += 3) {
            keep(date, ShortDateText(QDateTime(QDate(2026, month, std::min(day, 28)), QTime()),
                                     settings));
        }
    }
    // All 24 hours are tried because the hour may have one or two digits and the am and pm texts
    // may differ in width.
    for (int hour = 0; hour < 24; ++hour) {
        keep(time, LongTimeText(QDateTime(QDate(2026, 12, 22), QTime(hour, 58, 50)), settings));
    }
    return {date, time};
}

// Green pixels of the edit's text; a text that is cut or scrolled shows
// fewer of them than in a wider edit.
int TextPixels(QLineEdit* edit) {
    const QImage image = edit->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Counts a pixel only if it is strong in green and weak in red, so black, white and
            // grey pixels are all left out.
            count += qGreen(p) > 100 && qRed(p) < 100 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(WindowLookTest, DateAndTimeAreShownWholeInEveryLocale) {
    for (const char* name : {"C",     "en_US", "en_GB", "ja_JP", "de_DE", "fr_FR", "fi_FI",
                             "da_DK", "sv_SE", "ko_KR", "bg_BG", "fr_CA", "zh_CN", "ru_RU",
                             "ar_EG", "hu_HU", "pt_BR", "es_MX", "hi_IN", "th_TH"}) {
        SCOPED_TRACE(name);
        const RegionalSettings settings = RegionalSettingsFromLocale(QLocale(name));
        Open(settings);
        auto* panel = Find<QWidget>("commandPanel");
        const auto [date, time] =
            WidestClockTexts(settings, Find<QLineEdit>("dateEdit")->fontMetrics());
        for (const auto& [edit_name, text] :
             {std::pair{"dateEdit", date}, std::pair{"timeEdit", time}}) {
            SCOPED_TRACE(text.toStdString());
            auto* edit = Find<QLineEdit>(edit_name);
            edit->setText(text);
            const int shown = TextPixels(edit);
            const QRect designed = edit->geometry();
            // One pixel of tolerance covers the rounding of a centre when one width is odd and the
            // other even.
            EXPECT_NEAR(designed.center().x(), panel->rect().center().x(), 1);
            EXPECT_GE(designed.left(), 1);
            EXPECT_LE(designed.right(), panel->width() - 2);
            // Moves only the right edge, giving the same text 80 more pixels. A text 60 pixels
            // wide in an edit with room for 50 would lose pixels at first and show them all now,
            // so the two counts would differ.
            edit->setGeometry(designed.adjusted(0, 0, 80, 0));
            edit->setText(text);
            EXPECT_EQ(shown, TextPixels(edit)) << "cut off at width " << designed.width();
            edit->setGeometry(designed);
        }
        window_.reset();
    }
}

TEST_F(WindowLookTest, FolderGlyphsTellTheThreeKindsApart) {
    // Created before the window opens, so that the directory is there when the list is first
    // filled.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(dir_ / "sub")));
    Open();
    auto* list = Find<DirectoryListBox>("directoryList");
    const std::vector<std::string> paths = list->Paths();
    const int current = list->RowOf(dir_.path());
    const int closed = list->RowOf(dir_ / "sub");
    // The parent is read from row current - 1, so the current directory must not be the first row.
    // Its only subdirectory must follow directly below it.
    ASSERT_GT(current, 0);
    ASSERT_EQ(closed, current + 1);
    // Nothing highlighted, so each glyph is drawn on the same ground.
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    list->clearFocus();
    const QImage image = list->viewport()->grab().toImage();
    std::vector<QImage> glyphs;
    for (const int row : {current - 1, current, closed}) {
        // Scrolling moves the rows within the viewport, so the rectangle and the picture are both
        // taken after it.
        list->scrollTo(list->model()->index(row, 0));
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // Each level is indented by four pixels and the rows down to the current directory go one
        // level deeper each time. With current at 3 the glyphs start 2 + 4 * 2 = 10, 14 and 18
        // pixels from the left of their rows.
        const int level = row == closed ? current + 1 : row;
        glyphs.push_back(list->viewport()->grab().toImage().copy(rect.left() + 2 + 4 * level,
                                                                 rect.top(), 16, 16));
    }
    // Compares each pair once: 0 with 1, 0 with 2 and 1 with 2. At least 20 of the 256 pixels must
    // differ, so a stray pixel does not count as another glyph.
    for (std::size_t a = 0; a < glyphs.size(); ++a) {
        for (std::size_t b = a + 1; b < glyphs.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    differing += glyphs[a].pixel(x, y) != glyphs[b].pixel(x, y) ? 1 : 0;
                }
            }
            EXPECT_GE(differing, 20) << "glyphs " << a << " and " << b;
        }
    }
    Q_UNUSED(image);
    Q_UNUSED(paths);
}

TEST(GlyphTest, EveryGlyphHasATwiceAsLargeTwinThatDrawsAtTheSameSize) {
    // The ":/glyphs" paths can be read only once the resources are registered, and this test has
    // no main window to rely on for that.
    InitializeResources();
    for (const char* name :
         {"delete", "about", "close", "folder-open", "folder-current", "folder-closed"}) {
        SCOPED_TRACE(name);
        const QImage small(QString(":/glyphs/%1.png").arg(name));
        const QImage large(QString(":/glyphs/%1@2x.png").arg(name));
        ASSERT_FALSE(small.isNull());
        EXPECT_EQ(large.size(), small.size() * 2);
    }
    QPixmap large(":/glyphs/delete@2x.png");
    // With a ratio of 2 the 32 by 32 pixels count as 16 by 16 device-independent ones. The checks
    // below want both sizes kept, so the button must not scale the glyph down.
    large.setDevicePixelRatio(2.0);
    SpeedButton button;
    button.SetGlyph(large);
    const QPixmap glyph = button.GlyphImage(true);
    EXPECT_EQ(glyph.deviceIndependentSize().toSize(), QSize(16, 16));
    EXPECT_EQ(glyph.size(), QSize(32, 32));
    // Row 31 exists only in the full-size picture; its left corner must still be transparent after
    // the button has processed the glyph.
    EXPECT_EQ(qAlpha(glyph.toImage().pixel(0, 31)), 0);
}

}  // namespace
}  // namespace tarnex
