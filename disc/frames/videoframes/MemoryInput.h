#pragma once
// Bytes in memory read by libavformat through an I/O context of their own
// (reads and seeks within them, nothing past their end): the fuzzer's way in.
extern "C" {
#include <libavformat/avio.h>
}

#include <QByteArray>

class MemoryInput {
public:
    explicit MemoryInput(const QByteArray& bytes);
    ~MemoryInput();
    MemoryInput(const MemoryInput&) = delete;
    MemoryInput& operator=(const MemoryInput&) = delete;

    AVIOContext* Context() const { return Io; }

private:
    static int Read(void* opaque, uint8_t* buffer, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);

    QByteArray Bytes;
    qint64 At = 0;
    AVIOContext* Io = nullptr;
};
