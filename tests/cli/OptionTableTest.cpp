// The option tables: every option is in --help and in the manual page, the
// manual names no option the program does not take, and the table's reader
// takes values the ways a person writes them.
#include "cli/DiscOptions.h"
#include "cli/OptionTable.h"
#include "cli/RenderOptions.h"
#include "tests/cli/RenderProcess.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Holds the option tables to the two texts people read, and the generic table reader to a small
// table of its own. The first test gathers the option names from the template and disc tables,
// looks each one up in the output of --help and in the manual page, then goes the other way and
// looks up the long names found in the manual among those gathered. The second test feeds argument
// lists to ParseOptions and compares the error it returns, the value its handlers stored and the
// positional arguments left over.
TEST(OptionTable, HelpAndTheManualPageFollowTheTables)
{
    const Outcome help = Render({"--help"});
    ASSERT_EQ(help.Status, 0);
    QString manual = QString::fromUtf8(ReadAll(QStringLiteral(TESSALINE_SOURCE_DIR "/res/tessaline-render.1")));
    // The page's source can write a hyphen as \-, and a name written that way would not be found
    // as --size.
    manual.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QStringList names = TemplateOptionNames() + DiscOptionNames();
    names.removeAll(QStringLiteral("--size")); // the disc's entry only refuses it
    names << QStringLiteral("--size");
    for (const QString& name : names) {
        // The space or line end after the name keeps an option from passing on the strength of a
        // longer one that begins the same way.
        EXPECT_TRUE(help.Out.contains(name + u' ') || help.Out.contains(name + u'\n')) << name.toStdString();
        EXPECT_TRUE(manual.contains(name)) << name.toStdString() << " is not in the manual page";
    }
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("--[a-z-]+")).globalMatch(manual);
    while (it.hasNext()) {
        const QString named = it.next().captured(0);
        EXPECT_TRUE(names.contains(named)) << named.toStdString() << " is in the manual page but not a known option";
    }
}

TEST(OptionTable, ValuesComeAfterASpaceOrAnEqualsSignAndFlagsTakeNone)
{
    struct Seen {
        QString value;
        bool flag = false;
    };
    // An entry with an empty value placeholder is a flag. A handler returns its error, so the
    // empty string here means the value was taken.
    const QList<OptionEntry<Seen>> table = {
        {QStringLiteral("--value"), QStringLiteral("-v"), QStringLiteral("X"), QStringLiteral("a value"),
         [](Seen& s, const QString& v) { s.value = v; return QString(); }},
        {QStringLiteral("--flag"), {}, {}, QStringLiteral("a flag"),
         [](Seen& s, const QString&) { s.flag = true; return QString(); }},
    };
    // Only the first equals sign splits, so --value=a=b stores "a=b". A short name takes no equals
    // sign: -v=a is unknown as a whole. A lone dash is a value after -v but a positional argument
    // elsewhere.
    const struct {
        QStringList args;
        QString value, error;
        QStringList positional;
    } cases[] = {
        {{"--value", "a"}, "a", "", {}},
        {{"--value=a=b"}, "a=b", "", {}},
        {{"-v", "-"}, "-", "", {}},
        {{"in.gif", "--flag", "-"}, "", "", {"in.gif", "-"}},
        {{"--value"}, "", "--value needs a value", {}},
        {{"--flag=yes"}, "", "--flag takes no value", {}},
        {{"-v=a"}, "", "unknown argument '-v=a' (see --help)", {}},
        {{"--other"}, "", "unknown argument '--other' (see --help)", {}},
    };
    for (const auto& c : cases) {
        // A fresh Seen for each case, so that a value stored by one case cannot satisfy the next.
        Seen seen;
        QStringList positional;
        EXPECT_EQ(ParseOptions(c.args, table, seen, &positional), c.error) << c.args.join(' ').toStdString();
        EXPECT_EQ(seen.value, c.value) << c.args.join(' ').toStdString();
        EXPECT_EQ(positional, c.positional) << c.args.join(' ').toStdString();
    }
}
