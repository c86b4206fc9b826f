#pragma once
// Every bound the disc engine puts on what it reads or makes, in one place, so
// the window and the command line refuse the same things with the same words.
// Memory follows what the program keeps; a file's own claims are checked
// against these before anything is allocated for them.

// A picture is kept at most this many pixels a side: more than any print needs.
constexpr int KeptPictureSide = 1024;

// One decoded picture or animation canvas, checked before it is decoded.
constexpr long long MaxDecodedPixels = 40'000'000;

// A scan is read reduced to at most this many pixels: an A3 page at 600 dpi
// whole (about 280 MB as colour pixels), anything finer at a lower resolution.
constexpr long long MaxScanPixels = 75'000'000;
constexpr long long MaxScanFileBytes = 512LL * 1024 * 1024;
// A baseline JPEG scan is decoded reduced by libjpeg, in steps of up to 8 a side;
// its full size is still bounded (an A3 page at 1200 dpi), so that the reduced
// picture and the time to decode it are too.
constexpr long long MaxJpegScanPixels = 300'000'000;

// What a decoder may hold beyond the picture it gives back: a progressive
// JPEG's coefficients at full size, one TIFF strip or tile.
constexpr long long MaxDecoderBufferBytes = 256LL * 1024 * 1024;
// A picture inside a PDF is decoded whole when its page is drawn, whatever
// size it is drawn at: a scanner's page at 1200 dpi on A3 at most.
constexpr long long MaxPdfImagePixels = MaxJpegScanPixels;

// An animation with more frames than this is refused while it is counted.
constexpr int MaxAnimationFrames = 100'000;

// The decoded pictures one design may hold at once (about 400 MB).
constexpr long long DecodedPixelBudget = 100'000'000;

// A disc image (PNG export) larger than this is refused before memory is taken.
constexpr long long MaxDiscPixels = 250'000'000;

// Design files: no entry of ours comes near these.
constexpr long long MaxDesignEntryBytes = 64LL * 1024 * 1024;
constexpr long long MaxDesignFileBytes = 1024LL * 1024 * 1024;
