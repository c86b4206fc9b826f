#include "tests/cli/RenderTexts.h"
#include "cli/DiscRender.h"
#include "cli/Render.h"
#include "cli/RenderOptions.h"

#include <QLocale>
#include <cstdio>

namespace {

QString ReadBack(std::FILE* file)
{
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(got));
    std::fclose(file);
    return QString::fromUtf8(bytes);
}

} // namespace

QString HelpText()
{
    QLocale::setDefault(QLocale::c()); // as main() sets it
    return RenderUsage() + DiscUsage();
}

// What the program prints for `arguments`, as main() does: a refusal of the
// options, or the disc made (its summary, or its refusal on the way).
QString RunOf(const QStringList& arguments)
{
    QLocale::setDefault(QLocale::c()); // as main() sets it
    const ParsedDiscArguments disc = ParseDiscArguments(arguments);
    if (!disc.isDisc || !disc.error.isEmpty())
        return QStringLiteral("tessaline-render: %1\n").arg(disc.isDisc ? disc.error : ParseRenderArguments(arguments).Error);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    RenderDisc(disc.options, out, err);
    return ReadBack(out) + ReadBack(err);
}
