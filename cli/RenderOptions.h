#pragma once
// The command line of tessaline-render, read into options or a one-line error.
#include <QString>
#include <QStringList>

enum class TemplateFormat { Bmp, Png, Svg, Pdf };

struct RenderOptions {
    int Frames = 12;
    int Width = 640;
    int Height = 480;
    int Dpi = 96;
    QString Output; // Frame<N>.BMP when not given
    TemplateFormat Format = TemplateFormat::Bmp;
    bool Help = false;
    bool Version = false;
};

struct ParsedArguments {
    RenderOptions Options;
    QString Error; // empty when the arguments are good
};

// `arguments` excludes the program name.
ParsedArguments ParseRenderArguments(const QStringList& arguments);

// The template's options as --help lists them, and their names.
QString TemplateOptionsHelp();
QStringList TemplateOptionNames();

// Raster images larger than this are refused before any memory is asked for.
constexpr long long MaxRasterPixels = 250'000'000;
constexpr int MaxSide = 100'000;
constexpr int MaxFrames = 360;
