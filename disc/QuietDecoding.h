#pragma once
// While an object of this class lives, the warnings image decoders print
// (through Qt on this thread, and libtiff's own: a damaged TIFF prints
// thousands of lines) are kept back: what went wrong is told to the user
// once, by the caller. The first of them is kept, for a caller that wants to know.
#include <QString>

class QuietDecoding {
public:
    QuietDecoding();
    ~QuietDecoding();
    QuietDecoding(const QuietDecoding&) = delete;
    QuietDecoding& operator=(const QuietDecoding&) = delete;

    QString FirstWarning() const;
};
