/*
 * Recognises HEIF data by its first box and passes the reading on to a function found at run time
 * in a separate library. The header and full readers share one path and differ only in the pixel
 * limit they pass. The library is looked for at the first read and the outcome, good or bad, is
 * kept; a failed load comes back as `problem`, not as an exception.
 */
#include "disc/frames/HeifPicture.h"
#include "disc/frames/RunTimeModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <algorithm>

namespace {

struct Module {
    ReadHeifFunction function = nullptr;
    QString problem;
};

Module Load()
{
    Module loaded;
    // QLibrary's destructor does not unload the library, so the resolved function stays callable
    // after `module` goes out of scope.
    QLibrary module(RunTimeModulePath(QStringLiteral("tessaline_heifpicture")));
    if (!module.load())
        loaded.problem = module.errorString();
    else if (!(loaded.function = reinterpret_cast<ReadHeifFunction>(module.resolve(ReadHeifSymbol))))
        loaded.problem = module.errorString();
    return loaded;
}

// Loaded once for the process; a static's first use is thread-safe.
const Module& LoadedModule()
{
    static const Module module = Load();
    return module;
}

HeifPicture Read(const QByteArray& data, long long maxPixels)
{
    const Module& module = LoadedModule();
    if (!module.function)
        return {QSize(), QImage(),
                QCoreApplication::translate("HeifPicture", "HEIC photos cannot be read: this installation lacks its "
                                                           "HEIC module (%1).").arg(module.problem)};
    HeifPicture picture;
    module.function(data, maxPixels, picture);
    return picture;
}

} // namespace

bool IsHeif(const QByteArray& data)
{
    if (data.size() < 12 || data.mid(4, 4) != "ftyp")
        return false;
    // The major brand, or a compatible one after the minor version.
    const qsizetype boxSize = std::min<qsizetype>(qsizetype(quint8(data[0])) << 24 | quint8(data[1]) << 16 |
                                                      quint8(data[2]) << 8 | quint8(data[3]),
                                                  std::min<qsizetype>(data.size(), 256));
    // Offset 12 holds the minor version and is stepped over: a 24-byte box is searched at 8, 16
    // and 20. A declared size under 12 finds no brand.
    for (qsizetype at = 8; at + 4 <= boxSize; at += at == 8 ? 8 : 4) {
        const QByteArray brand = data.mid(at, 4);
        for (const char* heif : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"})
            if (brand == heif)
                return true;
    }
    return false;
}

HeifPicture ReadHeifHeader(const QByteArray& data)
{
    return Read(data, 0);
}

HeifPicture ReadHeif(const QByteArray& data, long long maxPixels)
{
    // Raised to at least 1, since 0 would ask for the header only.
    return Read(data, std::max(1LL, maxPixels));
}
