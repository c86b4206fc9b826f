#pragma once
// What a design file is (DiscFile): its versions, its MIME type, and the error
// that names a file that cannot be read.
#include <QString>
#include <stdexcept>

constexpr int DiscFileVersion = 4;
// What a design of several rings (or a first ring given its size) is written as.
constexpr int RingsDiscFileVersion = 3;
// What a design of one ring, sized automatically, is written as.
constexpr int OneRingDiscFileVersion = 2;
inline constexpr char DiscFileMimeType[] = "application/x-tessaline-disc";

// A design file that cannot be read: the message names the file and the reason.
class DiscFileError : public std::runtime_error {
public:
    explicit DiscFileError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message) {}
    const QString Message;
};
