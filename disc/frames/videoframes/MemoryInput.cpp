/*
 * Serves a byte array to libavformat through two callbacks sharing one position, At: reads advance
 * it, seeks set it, and both keep it between 0 and the array's size.
 */
#include "disc/frames/videoframes/MemoryInput.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int BufferBytes = 4096;

} // namespace

MemoryInput::MemoryInput(const QByteArray& bytes) : Bytes(bytes)
{
    auto* buffer = static_cast<unsigned char*>(av_malloc(BufferBytes));
    if (buffer)
        Io = avio_alloc_context(buffer, BufferBytes, 0, this, &MemoryInput::Read, nullptr, &MemoryInput::Seek);
    // Reached when either allocation fails. The destructor does not run after a throw here, so the
    // buffer is freed first; av_free accepts null.
    if (!Io) {
        av_free(buffer);
        throw std::bad_alloc();
    }
}

MemoryInput::~MemoryInput()
{
    av_freep(&Io->buffer); // libavformat may have swapped it for one of its own
    avio_context_free(&Io);
}

int MemoryInput::Read(void* opaque, uint8_t* buffer, int size)
{
    auto* input = static_cast<MemoryInput*>(opaque);
    const qint64 left = input->Bytes.size() - input->At;
    if (left <= 0)
        return AVERROR_EOF;
    const int count = int(std::min<qint64>(left, size));
    std::memcpy(buffer, input->Bytes.constData() + input->At, size_t(count));
    input->At += count;
    return count;
}

int64_t MemoryInput::Seek(void* opaque, int64_t offset, int whence)
{
    auto* input = static_cast<MemoryInput*>(opaque);
    // Asks for the length only, so At stays put.
    if (whence & AVSEEK_SIZE)
        return input->Bytes.size();
    const qint64 from = (whence & ~AVSEEK_FORCE) == SEEK_CUR ? input->At
                      : (whence & ~AVSEEK_FORCE) == SEEK_END ? input->Bytes.size() : 0;
    // Bounding the offset first keeps the sum below from overflowing. With 100 bytes and At 40,
    // SEEK_CUR by -50 passes here, gives -10 and is refused below, At unchanged.
    if (offset < -input->Bytes.size() || offset > input->Bytes.size())
        return AVERROR(EINVAL);
    const qint64 to = from + offset;
    if (to < 0 || to > input->Bytes.size())
        return AVERROR(EINVAL);
    input->At = to;
    return to;
}
