#pragma once
// While an object of this class lives, the lines image decoders print (through
// Qt on this thread - libpng's and libjpeg's among them - and libtiff's own: a
// damaged TIFF prints thousands) are kept back: what went wrong is told to the
// user once, by the caller, naming the real file. The first of them is kept,
// for a caller that wants to know.
//
// The decoders' process-wide state (Qt's message handler and allocation limit,
// libtiff's handlers) is set once, behind one lock, the first time an object
// is made, and never changed per call: threads that decode at once cannot
// undo each other's settings.
#include <QString>

class QuietDecoding {
public:
    QuietDecoding();
    ~QuietDecoding();
    QuietDecoding(const QuietDecoding&) = delete;
    QuietDecoding& operator=(const QuietDecoding&) = delete;

    QString FirstWarning() const;
};
