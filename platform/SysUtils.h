#pragma once
// Texts and errors as the window code expects them: the platform string and an
// exception that carries a message meant for the user.
#include <QString>
#include <stdexcept>

using String = QString;

class Exception : public std::runtime_error {
public:
    explicit Exception(const String& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    const String Message;
};

// A file could not be created or written.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// The printer refused: no default printer, a job that could not start or finish.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

inline String IntToStr(int value) { return QString::number(value); }

// Decimal text to integer, as the platform reads it: optional sign, digits only.
// Throws Exception with a message naming the text when it is not a 32-bit integer.
int StrToInt(const String& text);

// Same rule without throwing: returns false and leaves `value` alone on bad text.
bool TryStrToInt(const String& text, int& value);
