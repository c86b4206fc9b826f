// The translation files: each holds every text the sources have, each text is
// translated and finished, and a translation keeps its source's placeholders.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const QString Sources = QStringLiteral(TESSALINE_SOURCE_DIR);

struct Message {
    QString context, source, comment;
    bool plural = false;
    QString type; // empty when finished
    QStringList translations; // one, or one per plural form
};

// The messages of a .ts file by context, source and comment.
std::map<QString, Message> ReadMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // Stored at the end tag, when all the parts have been read. The separator U+001F is not
        // allowed in XML text, so two different messages cannot run together into one key. A
        // repeated key keeps the later message.
        if (xml.isEndElement() && xml.name() == QStringLiteral("message"))
            messages[message.context + u'\x1f' + message.source + u'\x1f' + message.comment] = message;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QStringLiteral("name")) {
            // A context's name comes before its messages and holds for all of them until the next
            // name.
            context = xml.readElementText();
        } else if (name == QStringLiteral("message")) {
            message = Message{};
            message.context = context;
            message.plural = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
        } else if (name == QStringLiteral("source")) {
            message.source = xml.readElementText();
        } else if (name == QStringLiteral("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QStringLiteral("translation")) {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural message has its texts in child elements, at which readElementText would
            // raise an error. They are left to the numerusform branch below.
            if (!message.plural)
                message.translations << xml.readElementText();
        } else if (name == QStringLiteral("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    // The loop also ends on a parse error, so a broken file would otherwise look like a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// %1 to %99 and %n, each as often as it comes.
std::multiset<QString> Placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(n|L?[0-9]{1,2})"));
    std::multiset<QString> found;
    // The L of "%L1" is dropped, so a translation may add or leave out the locale's number format.
    // Order does not matter either: "%1 of %2" and "%2: %1" both give {1, 2}.
    for (const auto& match : pattern.globalMatch(text))
        found.insert(match.captured(1).remove(u'L'));
    return found;
}

std::string Where(const Message& message)
{
    return (message.context + QStringLiteral(": \"") + message.source + u'"').toStdString();
}

// The parameter is the language code in the file's name, such as "de".
struct TranslationFile : testing::TestWithParam<const char*> {
    QString Language() const { return QString::fromLatin1(GetParam()); }
    QString Path() const { return Sources + QStringLiteral("/translations/tessaline_") + Language() + QStringLiteral(".ts"); }
};

TEST_P(TranslationFile, HoldsEveryTextOfTheSourcesAndNoOther)
{
    // The script gathers into a copy, so the file under test can be compared as it stands.
    const QTemporaryDir copies;
    const QString copy = copies.filePath(QFileInfo(Path()).fileName());
    ASSERT_TRUE(QFile::copy(Path(), copy));
    QProcess gather;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALINE_TS_DIR"), copies.path());
    gather.setProcessEnvironment(environment);
    gather.start(Sources + QStringLiteral("/scripts/update-translations"), {Language()});
    ASSERT_TRUE(gather.waitForFinished(120000));
    ASSERT_EQ(gather.exitCode(), 0) << gather.readAllStandardError().toStdString();
    const auto gathered = ReadMessages(copy);
    const auto kept = ReadMessages(Path());
    ASSERT_FALSE(gathered.empty());
    // Only keys are compared, not translations. A text reworded in the sources is reported twice:
    // its new wording here, its old one in the loop below.
    for (const auto& [key, message] : gathered)
        EXPECT_TRUE(kept.count(key)) << "not in " << Path().toStdString() << " (run scripts/update-translations): "
                                     << Where(message);
    for (const auto& [key, message] : kept)
        EXPECT_TRUE(gathered.count(key)) << "no longer in the sources (run scripts/update-translations): "
                                         << Where(message);
}

TEST_P(TranslationFile, TranslatesEveryTextAndKeepsItsPlaceholders)
{
    const auto messages = ReadMessages(Path());
    ASSERT_FALSE(messages.empty());
    int unfinished = 0;
    for (const auto& [key, message] : messages) {
        // One blank plural form is enough to make the whole message unfinished.
        const bool done = message.type.isEmpty() && !message.translations.isEmpty() &&
                          std::none_of(message.translations.begin(), message.translations.end(),
                                       [](const QString& t) { return t.trimmed().isEmpty(); });
        if (!done) {
            // Only the first 20 are listed one by one, to keep the output readable; the count goes
            // on for the total below.
            if (++unfinished <= 20)
                ADD_FAILURE() << Language().toStdString() << " has no finished translation of " << Where(message);
            // Without a finished translation there are no placeholders worth comparing.
            continue;
        }
        for (const QString& translation : message.translations) {
            std::multiset<QString> wanted = Placeholders(message.source), given = Placeholders(translation);
            // A singular form may say "one" for %n, as "%n frame(s)" becomes "one frame".
            if (message.plural && given.count(QStringLiteral("n")) == 0)
                wanted.erase(QStringLiteral("n"));
            EXPECT_EQ(given, wanted) << Language().toStdString() << " changes the placeholders of " << Where(message)
                                     << ": \"" << translation.toStdString() << '"';
        }
    }
    EXPECT_EQ(unfinished, 0) << Language().toStdString() << ": " << unfinished << " of " << messages.size()
                             << " texts are not translated and finished";
}

// Each test above runs once for each language here; a new translation file is not checked until
// its code is added.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::Values("en", "de", "fr", "es"));

} // namespace
