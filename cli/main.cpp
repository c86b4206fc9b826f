// tessaline-render: the template from the command line, without a window.
#include "cli/Render.h"

#include <QCoreApplication>
#include <cstdio>
#include <new>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedArguments parsed = ParseRenderArguments(arguments);
    if (!parsed.Error.isEmpty()) {
        std::fprintf(stderr, "tessaline-render: %s\n", qPrintable(parsed.Error));
        return 2;
    }
    if (parsed.Options.Help) {
        std::fputs(qPrintable(RenderUsage()), stdout);
        return 0;
    }
    if (parsed.Options.Version) {
        std::printf("tessaline-render %s\n", TESSALINE_VERSION);
        return 0;
    }
    try {
        RenderTemplate(parsed.Options);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tessaline-render: not enough memory for %s\n",
                     qPrintable(parsed.Options.Output));
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaline-render: %s\n", error.what());
        return 1;
    }
    return 0;
}
