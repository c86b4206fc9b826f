#pragma once
// The largest picture a PDF's image objects claim to hold, read from their
// dictionaries without decoding anything: drawing a page decodes its images
// whole, whatever size they are drawn at. An image is a stream, and a stream
// is never packed inside another object, so every image's dictionary can be
// read as it stands in the file.
#include <QByteArray>
#include <QSize>

// The image claiming the most pixels; an empty size when there is none.
QSize LargestPdfImage(const QByteArray& pdf);
