/*
 * Encodes a picture as HEIC in memory through libheif, with an optional turn stored as EXIF, and
 * can rewrite the size the finished bytes claim. The order is fixed by libheif: the image is
 * encoded into the context first, the EXIF block is attached to the resulting handle, and then the
 * context is written out through a callback that collects the bytes. Failed steps are reported as
 * GoogleTest expectations, which do not stop the function.
 */
#include "tests/support/HeifPhotos.h"

#include <gtest/gtest.h>
#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// A big-endian TIFF header and one directory holding only the orientation.
QByteArray ExifTurn(int orientation)
{
    // Big-endian mark, the number 42, then the directory's offset, 8, just past this header. The
    // explicit length keeps the zero bytes, at which a plain C string would end.
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    tiff.append(QByteArray("\0\x01", 2));                                        // one entry
    tiff.append(QByteArray("\x01\x12\0\x03\0\0\0\x01", 8));                      // Orientation, SHORT, 1
    // A SHORT sits at the left of the four-byte value field, so orientation 6 is written as 00 06
    // 00 00.
    tiff.append(char(0)).append(char(orientation)).append(QByteArray(2, '\0')); // its value
    tiff.append(QByteArray(4, '\0'));                                            // no next directory
    return tiff;
}

// libheif hands over the file in one or more pieces; the last argument is the pointer given to
// heif_context_write, here the QByteArray being filled.
heif_error Append(heif_context*, const void* data, size_t size, void* bytes)
{
    static_cast<QByteArray*>(bytes)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray HeicOf(const QImage& picture, int quality, int orientation, bool boxes)
{
    // libheif finds its encoders once initialised; kept so for the test program's life.
    static const bool initialised = heif_init(nullptr).code == heif_error_Ok;
    EXPECT_TRUE(initialised);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_encoder* encoder = nullptr;
    EXPECT_EQ(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code, heif_error_Ok)
        << "no HEVC encoder in libheif";
    // The expectation above only records the failure, so the function has to leave here itself;
    // the caller gets empty bytes.
    if (!encoder)
        return {};
    // Declared after the context, so the encoder is released before the context is freed.
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> owned(encoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder, quality);
    heif_encoder_set_parameter_string(encoder, "preset", "ultrafast");
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    const std::unique_ptr<heif_image, void (*)(const heif_image*)> ownedImage(image, heif_image_release);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* pixels = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Rows are copied one by one because libheif's stride and QImage's line length may be padded
    // differently; only the width times 3 colour bytes are taken.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    const std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options*)> options(heif_encoding_options_alloc(),
                                                                                         heif_encoding_options_free);
    // heif_orientation uses the EXIF numbers 1 to 8, so a cast is enough. It must be set before
    // encoding, which is when the options are read.
    if (boxes && orientation > 0)
        options->image_orientation = heif_orientation(orientation);
    heif_image_handle* handle = nullptr;
    EXPECT_EQ(heif_context_encode_image(context.get(), image, encoder, options.get(), &handle).code, heif_error_Ok);
    if (orientation > 0) {
        // The EXIF block belongs to an image already in the context, so it can be added only
        // between encoding and writing.
        const QByteArray exif = ExifTurn(orientation);
        EXPECT_EQ(heif_context_add_exif_metadata(context.get(), handle, exif.constData(), int(exif.size())).code,
                  heif_error_Ok);
    }
    heif_image_handle_release(handle);
    QByteArray bytes;
    heif_writer writer{1, Append};
    EXPECT_EQ(heif_context_write(context.get(), &writer, &bytes).code, heif_error_Ok);
    return bytes;
}

QByteArray WithHeifSize(QByteArray heic, quint32 width, quint32 height)
{
    // Every ispe (each coded item's): a full box (size, type, version and flags), then the width and height.
    qsizetype at = heic.indexOf("ispe");
    EXPECT_GT(at, 0);
    // `at` points to the type, after the box's four-byte size: version and flags are at +4, the
    // width at +8, the height at +12. The fields are overwritten in place, so no box changes
    // length and offsets elsewhere in the file still hold.
    for (; at > 0; at = heic.indexOf("ispe", at + 4))
        for (int i = 0; i < 4; ++i) {
            // Highest byte first: a width of 4000 is written as 00 00 0F A0.
            heic[at + 8 + i] = char(width >> (24 - 8 * i));
            heic[at + 12 + i] = char(height >> (24 - 8 * i));
        }
    return heic;
}
