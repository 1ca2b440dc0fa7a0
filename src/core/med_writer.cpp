#include "core/atomic_save.h"
#include "core/med_format.h"

#include <QBuffer>
#include <cstring>
#include <memory>

namespace {

// Collects the file's bytes in a modest buffer and hands it to the device whenever it fills, so a
// large outline never needs a second copy of itself in memory. The buffer starts small and grows
// with each flush, so a small outline costs little.
class ChunkedOutput {
public:
    explicit ChunkedOutput(QIODevice& device) : m_device(device), m_buffer(new char[m_capacity]) {}

    void put(const char* bytes, std::size_t count) {
        while (count) {
            if (m_used == m_capacity)
                flush();
            const std::size_t part = std::min(count, m_capacity - m_used);
            std::memcpy(m_buffer.get() + m_used, bytes, part);
            m_used += part;
            bytes += part;
            count -= part;
        }
    }
    void putTabs(std::size_t count) {
        while (count) {
            if (m_used == m_capacity)
                flush();
            const std::size_t part = std::min(count, m_capacity - m_used);
            std::memset(m_buffer.get() + m_used, '\t', part);
            m_used += part;
            count -= part;
        }
    }
    // One line: the common case goes straight into the buffer.
    void putLine(std::size_t tabs, QByteArrayView text) {
        const std::size_t length = std::size_t(text.size());
        if (m_capacity - m_used >= tabs + length + 2) {
            char* out = m_buffer.get() + m_used;
            std::memset(out, '\t', tabs);
            if (length) // an empty text may have no data at all
                std::memcpy(out + tabs, text.data(), length);
            out[tabs + length] = '\r';
            out[tabs + length + 1] = '\n';
            m_used += tabs + length + 2;
            return;
        }
        putTabs(tabs);
        if (length)
            put(text.data(), length);
        put("\r\n", 2);
    }
    // False when the device refused any of the bytes so far.
    bool finish() {
        flush();
        return m_ok;
    }

private:
    static constexpr std::size_t LargestCapacity = std::size_t(1) << 20;

    void flush() {
        if (m_ok && m_used)
            m_ok = writeAll(m_device, m_buffer.get(), qint64(m_used));
        m_used = 0;
        if (m_capacity < LargestCapacity) {
            m_capacity *= 4;
            m_buffer.reset(new char[m_capacity]);
        }
    }

    QIODevice& m_device;
    std::size_t m_capacity = std::size_t(1) << 12;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    bool m_ok = true;
};

} // namespace

bool writeMed(const Outline& outline, QIODevice& device) {
    if (outline.isEmpty())
        return true; // an empty outline is an empty file, without a byte-order mark
    ChunkedOutput output(device);
    output.put("\xEF\xBB\xBF", 3);
    outline.forEachPreOrder(
        [&](NodeId id, int depth) { output.putLine(std::size_t(depth), outline.textUtf8(id)); });
    return output.finish();
}

QByteArray medBytes(const Outline& outline) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeMed(outline, buffer);
    return bytes;
}

void writeMedFile(const Outline& outline, const QString& path) {
    saveAtomically(path, [&outline](QIODevice& device) { return writeMed(outline, device); });
}
