// tessaline-render: the template, or a disc made from an animation, without a window.
#include "cli/DiscRender.h"
#include "cli/Render.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <new>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedDiscArguments disc = ParseDiscArguments(arguments);
    if (disc.isDisc) {
        if (!disc.error.isEmpty()) {
            std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(disc.error));
            return 2;
        }
        // Fonts for the marks and labels need Qt Gui up; no window is ever shown.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's own warnings (a missing runtime directory, say) are not the
        // user's business: errors are the one line the program prints.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtFatalMsg)
                std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(message));
        });
        QGuiApplication app(argc, argv);
        return RenderDisc(disc.options, stdout, stderr);
    }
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
