// tessaline-render: the template, or a disc made from an animation, without a window.
#include "cli/DiscRender.h"
#include "cli/Render.h"
#include "language/DesktopLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <new>

namespace {

// Qt's own warnings (a missing runtime directory, say) are not the user's
// business: errors are the one line the program prints.
void OnlyFatalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(message));
}

int RenderTemplateCommand(const QStringList& arguments)
{
    const ParsedArguments parsed = ParseRenderArguments(arguments);
    if (!parsed.Error.isEmpty()) {
        std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(parsed.Error));
        return 2;
    }
    if (parsed.Options.Help) {
        std::fputs(qPrintable(RenderUsage() + DiscUsage()), stdout);
        return 0;
    }
    if (parsed.Options.Version) {
        std::printf("tessaline-render %s\n", TESSALINE_VERSION);
        return 0;
    }
    try {
        RenderTemplate(parsed.Options);
    } catch (const std::bad_alloc&) {
        const QString message = QCoreApplication::translate("Render", "not enough memory for %1");
        std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(message.arg(parsed.Options.Output)));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaline-render: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The help, summaries and refusals are made while the options are read, so
    // the desktop's language comes first, and with it an application; Gui's,
    // since fonts for the marks and labels need it. No window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(OnlyFatalMessages);
    int qtArgumentCount = 1; // the options are the program's own, none of them Qt's (-platform, -reverse)
    QGuiApplication app(qtArgumentCount, argv);
    UseDesktopLanguage(app);
    // Numbers in its texts as its options take them ("--drum 150.5mm"): C's,
    // whatever the desktop's locale; the words are the desktop's language.
    QLocale::setDefault(QLocale::c());
    const ParsedDiscArguments disc = ParseDiscArguments(arguments);
    if (!disc.isDisc) {
        qInstallMessageHandler(nullptr); // the template says what Qt says, as it always has
        return RenderTemplateCommand(arguments);
    }
    if (!disc.error.isEmpty()) {
        std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(disc.error));
        return 2;
    }
    return RenderDisc(disc.options, stdout, stderr);
}
