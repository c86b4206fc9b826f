// Random use of the real window for a bounded time, checking after every step
// that it is alive, that the frame control reads an allowed value, and that the
// preview shows exactly the spokes of the current count. Also: memory over many
// previews and saves. TESSALINE_MONKEY_SECONDS (default 20) and
// TESSALINE_MONKEY_SEED make a run longer or repeat one.
#include "tests/support/DialogWatcher.h"
#include "tests/support/MonkeySeed.h"
#include "tests/support/TempDir.h"
#include "tests/ui/WindowFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QToolButton>
#include <random>
#include <string>
#include <variant>

// g++ says __SANITIZE_ADDRESS__; clang says it through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSALINE_UNDER_ASAN 1
#endif
#endif
#ifndef TESSALINE_UNDER_ASAN
#define TESSALINE_UNDER_ASAN 0
#endif

namespace {

struct Monkey : Window {
    CurrentTempDir dir;
    std::mt19937 random;
    bool drawn = false;   // a preview has been drawn
    bool written = false; // the About text stands over it

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // One random action; returns its name for the failure message.
    std::string Step()
    {
        switch (Pick(8)) {
        case 0: {
            static const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5, Qt::Key_9,
                                           Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Period, Qt::Key_A,
                                           Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_Return, Qt::Key_Home, Qt::Key_End};
            form.SpinEdit1->SetFocus();
            const Qt::Key key = keys[Pick(std::size(keys))];
            QTest::keyClick(edit(), key);
            return "key " + std::to_string(key);
        }
        case 1:
            QTest::mouseClick(Pick(2) ? form.SpinEdit1->UpButton() : form.SpinEdit1->DownButton(), Qt::LeftButton);
            return "arrow";
        case 2: {
            const auto radios = form.RadioGroup1->Widget()->findChildren<QRadioButton*>();
            QTest::mouseClick(radios[Pick(int(radios.size()))], Qt::LeftButton);
            return "size";
        }
        case 3:
            QTest::mouseClick(form.Button4->Widget(), Qt::LeftButton);
            return "about";
        case 4:
            QTest::mouseClick(form.Button2->Widget(), Qt::LeftButton);
            return "save";
        case 5:
            form.SetClientSize(200 + Pick(700), 150 + Pick(550));
            QApplication::processEvents();
            written = false;
            return "resize";
        case 6:
            form.Button3->Widget()->setFocus(); // leave the control
            return "leave";
        default:
            edit()->selectAll();
            return "select";
        }
    }

    void Check(const std::string& action)
    {
        ASSERT_TRUE(form.Widget()->isVisible()) << action;
        const QString text = form.SpinEdit1->Text();
        const int value = form.SpinEdit1->Value();
        ASSERT_LE(text.size(), 2) << action;
        if (edit()->hasFocus()) {
            ASSERT_TRUE(value >= -9 && value <= 99) << action << ": " << value;
        } else {
            ASSERT_TRUE(value >= 9 && value <= 36) << action << ": " << value;
        }
        if (drawn && !written) {
            ASSERT_EQ(form.SurfaceImage(), Reference(form.ClientWidth(), form.ClientHeight(), value))
                << action << " with text '" << text.toStdString() << "'";
        }
    }
};

// The resident set in KiB, or the reason it cannot be read.
std::variant<long long, std::string> ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return "cannot read /proc/self/statm: " + statm.errorString().toStdString();
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool read = false;
    const long long pages = fields.size() > 1 ? fields[1].toLongLong(&read) : 0;
    if (!read)
        return std::string("no resident size in /proc/self/statm");
    return pages * 4;
}

} // namespace

TEST_F(Monkey, RandomUseKeepsTheWindowAliveAndThePreviewTrue)
{
    const int seconds = qEnvironmentVariableIsSet("TESSALINE_MONKEY_SECONDS")
                            ? qEnvironmentVariableIntValue("TESSALINE_MONKEY_SECONDS") : 20;
    const std::optional<quint32> given = MonkeySeed();
    ASSERT_TRUE(given) << "TESSALINE_MONKEY_SEED is not a whole number from 0 to 4294967295";
    const unsigned seed = *given;
    random.seed(seed);
    std::printf("monkey: seed %u, %d s (TESSALINE_MONKEY_SEED=%u repeats this run)\n", seed, seconds, seed);
    std::fflush(stdout);
    SCOPED_TRACE("seed " + std::to_string(seed));
    DialogWatcher errors; // any error box is answered, counted and fails the run below
    QElapsedTimer clock;
    clock.start();
    long steps = 0;
    while (clock.elapsed() < seconds * 1000LL) {
        const QString before = form.SpinEdit1->Text();
        const std::string action = Step();
        // Clicking a button can move the focus out of the frame control first,
        // and its correction draws the preview before the click acts.
        if (form.SpinEdit1->Text() != before) {
            drawn = true;
            written = false;
        }
        if (action == "about")
            written = drawn;
        ++steps;
        Check(action + " at step " + std::to_string(steps));
        if (HasFatalFailure() || errors.Seen > 0)
            break;
    }
    EXPECT_EQ(errors.Seen, 0) << errors.Text.toStdString();
    std::printf("monkey: %ld steps, %d files saved\n", steps, int(dir.Entries().size()));
    EXPECT_GT(steps, 100);
}

TEST_F(Monkey, MemoryStaysFlatOverAThousandPreviewsAndAHundredSaves)
{
    form.RadioGroup1->SetItemIndex(3); // the largest picture
    const auto work = [&](int previews, int saves) {
        for (int i = 0; i < previews; ++i)
            form.SpinEdit1->SetValue(9 + i % 28);
        for (int i = 0; i < saves; ++i)
            form.Button2->Click();
        QApplication::processEvents();
    };
    work(10, 3);
    const auto before = ResidentKiB();
    ASSERT_TRUE(std::holds_alternative<long long>(before)) << std::get<std::string>(before);
    work(1000, 100);
    const auto after = ResidentKiB();
    ASSERT_TRUE(std::holds_alternative<long long>(after)) << std::get<std::string>(after);
    const long long start = std::get<long long>(before), end = std::get<long long>(after);
    std::printf("memory: %lld KiB after the first previews and saves, %lld KiB after 1000 more "
                "previews and 100 more saves (%+lld KiB)\n", start, end, end - start);
#if defined(__SANITIZE_ADDRESS__) || TESSALINE_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine; the growth is printed only";
#else
    EXPECT_LT(end - start, 4 * 1024) << "more than 4 MiB growth";
#endif
}
