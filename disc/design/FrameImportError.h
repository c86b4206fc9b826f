#pragma once
#include <QString>
#include <stdexcept>

// Bad pictures or animations, with a message that names the file and the reason.
class FrameImportError : public std::runtime_error {
public:
    explicit FrameImportError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    const QString Message;
};
