// The module behind ReadHeif: a HEIC or HEIF file's primary picture through libheif.
#include "disc/frames/HeifPicture.h"
#include "disc/frames/heifpicture/HeifOrientation.h"

#include <QCoreApplication>
#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

using Context = std::unique_ptr<heif_context, void (*)(heif_context*)>;
using Handle = std::unique_ptr<const heif_image_handle, void (*)(const heif_image_handle*)>;
using Image = std::unique_ptr<const heif_image, void (*)(const heif_image*)>;

// libheif's own words for what went wrong.
QString Failure(const heif_error& error)
{
    return QCoreApplication::translate("HeifPictureModule", "the HEIC photo cannot be read (%1).")
        .arg(QString::fromUtf8(error.message));
}

// The orientation its Exif block gives, when the file has no turn of its own.
int OwnExifOrientation(const heif_image_handle* handle, const QByteArray& data)
{
    if (HasHeifTurn(data))
        return 1; // libheif applies the file's own turn; an Exif orientation beside it repeats it
    heif_item_id id = 0;
    // Room for one id is given, so only the first Exif block counts. A photo without one stays as
    // it is.
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) < 1)
        return 1;
    const size_t size = heif_image_handle_get_metadata_size(handle, id);
    // The block starts with a four-byte offset, so less holds nothing. The upper bound of 1 MiB
    // keeps a size stated by the file from deciding how much is allocated.
    if (size < 4 || size > 1024 * 1024)
        return 1;
    QByteArray block(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, id, block.data()).code != heif_error_Ok)
        return 1;
    return ExifOrientation(block);
}

// The decoded picture as an image of its own (libheif's is released with it).
QImage Copied(const heif_image* image)
{
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    // A null image tells Read that there was no picture, while a failed allocation below throws
    // instead, so the two end in different messages.
    if (!pixels || width < 1 || height < 1)
        return QImage();
    QImage copy(width, height, QImage::Format_RGBA8888);
    if (copy.isNull())
        throw std::bad_alloc();
    // Row by row, because libheif's stride may be wider than the four bytes per pixel that a row
    // needs.
    for (int y = 0; y < height; ++y)
        std::memcpy(copy.scanLine(y), pixels + qsizetype(y) * stride, size_t(width) * 4);
    return copy;
}

// Fills the result in stages: the size as soon as the header is read, then either a problem or the
// image. The size is therefore known even when the picture is refused as too large or was never to
// be decoded.
void Read(const QByteArray& data, long long maxPixels, HeifPicture& result)
{
    // The context reads from the caller's bytes without copying them, so `data` must outlive it.
    // The handle and the image are declared after it and so are released before it.
    const Context context(heif_context_alloc(), heif_context_free);
    if (const heif_error error = heif_context_read_from_memory_without_copy(context.get(), data.constData(),
                                                                            size_t(data.size()), nullptr);
        error.code != heif_error_Ok) {
        result.problem = Failure(error);
        return;
    }
    heif_image_handle* primary = nullptr;
    if (const heif_error error = heif_context_get_primary_image_handle(context.get(), &primary); error.code != heif_error_Ok) {
        result.problem = Failure(error);
        return;
    }
    const Handle handle(primary, heif_image_handle_release);
    const int orientation = OwnExifOrientation(handle.get(), data);
    // libheif's width and height already include the file's own turn, but not one from EXIF. That
    // is added here: 4032 x 3024 with orientation 6 is reported as 3024 x 4032, as it will be once
    // decoded.
    result.size = QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (TurnsAQuarter(orientation))
        result.size.transpose();
    // What is decoded is the coded picture, before any crop: that is what memory holds.
    const qint64 coded = qint64(heif_image_handle_get_ispe_width(handle.get())) * heif_image_handle_get_ispe_height(handle.get());
    const qint64 shown = qint64(result.size.width()) * result.size.height();
    // A limit of 0 asks for the size alone.
    if (maxPixels == 0)
        return;
    // A crop can make the shown picture far smaller than the coded one, so the larger of the two
    // is held to the limit, and the message names that one.
    if (std::max(coded, shown) > maxPixels) {
        const QSize said = coded > shown ? QSize(heif_image_handle_get_ispe_width(handle.get()),
                                                 heif_image_handle_get_ispe_height(handle.get()))
                                         : result.size;
        result.problem = QCoreApplication::translate("HeifPictureModule", "%1 x %2 pixels is too large to decode (at "
                                                                          "most %3 million pixels).")
                             .arg(said.width()).arg(said.height()).arg(maxPixels / 1'000'000);
        return;
    }
    heif_image* decoded = nullptr;
    // Interleaved RGBA at four bytes per pixel is the layout that Copied relies on. Without
    // options libheif applies the file's own turn, which is why OwnExifOrientation gives 1 for
    // such a file.
    if (const heif_error error = heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                                                   heif_chroma_interleaved_RGBA, nullptr);
        error.code != heif_error_Ok) {
        result.problem = Failure(error);
        return;
    }
    const Image image(decoded, heif_image_release);
    QImage picture = Copied(image.get());
    if (picture.isNull()) {
        result.problem = QCoreApplication::translate("HeifPictureModule", "the HEIC photo cannot be read (it decodes "
                                                                          "to no picture).");
        return;
    }
    // The turn comes last, on a picture that owns its pixels. The size is then taken from the
    // image itself, so that the two agree whatever the header said.
    result.image = Oriented(std::move(picture).convertToFormat(QImage::Format_ARGB32), orientation);
    result.size = result.image.size();
}

} // namespace

// C linkage keeps the name unmangled, so that the function can be looked up by it. The outcome
// travels in `result`, and running out of memory becomes a problem there instead of an exception
// that leaves the module.
extern "C" Q_DECL_EXPORT void tessaline_read_heif(const QByteArray& data, long long maxPixels, HeifPicture& result)
{
    heif_init(nullptr);
    try {
        Read(data, maxPixels, result);
    } catch (const std::bad_alloc&) {
        result.image = QImage();
        result.problem = QCoreApplication::translate("HeifPictureModule", "there is not enough memory to decode the "
                                                                          "HEIC photo.");
    }
    // Reached once Read has returned or thrown, when its context, handle and image are already
    // released. It pairs with heif_init above.
    heif_deinit();
}
