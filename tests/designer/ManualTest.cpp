// Help > Manual on a real window opens the manual through the desktop (caught
// here by a handler for file URLs), and every picture the README and the manual
// show is there to be shown.
#include "designer/MainWindow.h"
#include "designer/ManualFile.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The first test puts a UrlCatcher in the place of the desktop's handler for file URLs, triggers
// the window's manual action and compares the one URL caught with ManualPath(). The second finds
// the picture links in two texts with a pattern and resolves each against the folder of the text
// that holds it. Both take the manual's place from ManualPath(), and README.md is looked for one
// folder above it.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened << url; }
};

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(Manual, HelpManualOpensTheManualFile)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString path = ManualPath();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(Read(path).startsWith(QStringLiteral("# Tessaline manual\n")));
    UrlCatcher catcher;
    // Qt calls the slot by its name, so renaming Open or making it a plain method breaks this
    // without a compile error.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    MainWindow window;
    window.show();
    auto* manual = window.findChild<QAction*>(QStringLiteral("manual"));
    ASSERT_NE(manual, nullptr);
    EXPECT_EQ(manual->text(), QStringLiteral("&Manual"));
    EXPECT_EQ(manual->shortcut(), QKeySequence(QKeySequence::HelpContents));
    manual->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.Opened.size(), 1);
    EXPECT_EQ(catcher.Opened[0].toLocalFile(), path);
}

TEST(Manual, EveryPictureTheReadmeAndTheManualShowIsThere)
{
    const QString docs = QFileInfo(ManualPath()).absolutePath();
    // Capture 1 is what stands between the round brackets: ![A disc](pictures/a.png) gives
    // pictures/a.png.
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    int shown = 0;
    for (const auto& [file, folder] : {std::pair{docs + QStringLiteral("/../README.md"), docs + QStringLiteral("/..")},
                                       std::pair{docs + QStringLiteral("/manual.md"), docs}}) {
        const QString text = Read(file);
        ASSERT_FALSE(text.isEmpty()) << file.toStdString();
        for (auto it = picture.globalMatch(text); it.hasNext(); ++shown) {
            const QString shownPath = folder + u'/' + it.next().captured(1);
            EXPECT_TRUE(QFileInfo(shownPath).isFile() && QFileInfo(shownPath).size() > 0) << shownPath.toStdString();
        }
    }
    // Without a floor, a pattern that matched nothing would pass with no picture looked at.
    EXPECT_GE(shown, 8) << "the README's paths each show a picture";
}

#include "ManualTest.moc"
