#include "data/import/dictzip_stream.h"

#include "data/import/pieces_on_threads.h"
#include "data/record_error.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace vorbix::import {

namespace {

// A gzip stream inflated on demand into a sliding window.
class GzipWindow
{
public:
    // The whole gzip stream, from its header.
    explicit GzipWindow(const QString &path)
        : m_file(path)
    {
        open();
        // 16 + MAX_WBITS: expect a gzip header; the dictzip extra field is
        // just skipped.
        startInflating(16 + MAX_WBITS);
    }

    // The deflate data from the start of a dictzip chunk on: `fileOffset`
    // is where the chunk's data starts in the file, `textOffset` where its
    // text starts. A chunk's data is flushed fully, so it inflates without
    // what comes before it (raw deflate: the header lies behind).
    GzipWindow(const QString &path, qint64 fileOffset, qint64 textOffset)
        : m_file(path)
        , m_windowStart(textOffset)
    {
        open();
        if (!m_file.seek(fileOffset))
            throw RecordError(QStringLiteral("%1: cannot reach a chunk of the text").arg(path));
        startInflating(-MAX_WBITS);
    }
    ~GzipWindow()
    {
        if (m_inflating)
            inflateEnd(&m_zs);
    }
    GzipWindow(const GzipWindow &) = delete;
    GzipWindow &operator=(const GzipWindow &) = delete;

    // The bytes [offset, offset + length) of the uncompressed text.
    QByteArray slice(qint64 offset, qint64 length)
    {
        if (offset < m_windowStart)
            throw RecordError(QStringLiteral("%1: entries out of order").arg(m_file.fileName()));
        // Forget what lies before this entry; later entries start no earlier.
        const qint64 drop = std::min<qint64>(offset - m_windowStart, m_window.size());
        if (drop > (1 << 20) || drop == m_window.size()) {
            m_window.remove(0, drop);
            m_windowStart += drop;
        }
        while (m_windowStart + m_window.size() < offset + length) {
            if (!inflateMore())
                throw RecordError(QStringLiteral("%1: the text ends before an entry of the index does")
                                      .arg(m_file.fileName()));
        }
        return m_window.mid(offset - m_windowStart, length);
    }

private:
    void open()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw RecordError(QStringLiteral("Cannot read %1: %2").arg(m_file.fileName(), m_file.errorString()));
    }

    void startInflating(int windowBits)
    {
        if (inflateInit2(&m_zs, windowBits) != Z_OK)
            throw RecordError(QStringLiteral("%1: cannot start decompression").arg(m_file.fileName()));
        m_inflating = true;
    }

    bool inflateMore()
    {
        if (m_finished)
            return false;
        if (m_zs.avail_in == 0) {
            m_input.resize(1 << 16);
            const qint64 got = m_file.read(m_input.data(), m_input.size());
            if (got <= 0)
                return false;
            m_zs.next_in = reinterpret_cast<Bytef *>(m_input.data());
            m_zs.avail_in = static_cast<uInt>(got);
        }
        char out[1 << 16];
        m_zs.next_out = reinterpret_cast<Bytef *>(out);
        m_zs.avail_out = sizeof out;
        const int rc = inflate(&m_zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            throw RecordError(QStringLiteral("%1: not a readable gzip file").arg(m_file.fileName()));
        m_window.append(out, static_cast<qsizetype>(sizeof out - m_zs.avail_out));
        if (rc == Z_STREAM_END)
            m_finished = true;
        return true;
    }

    QFile m_file;
    z_stream m_zs{};
    QByteArray m_input;
    QByteArray m_window;
    qint64 m_windowStart = 0;
    bool m_inflating = false;
    bool m_finished = false;
};

// dictzip's table of chunks, from the "RA" field of the gzip header: the
// length of text each chunk holds (the last may hold less) and where the
// deflate data of each chunk starts in the file.
struct ChunkTable
{
    qint64 chunkLength = 0;
    QVector<qint64> fileOffsets;
};

// The chunk table of a dictzip file; empty when the file is a plain gzip
// file, or its header does not read as one with a table that fits the
// file: such a file is read as one stream.
ChunkTable readChunkTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(10);
    const auto byteAt = [](const QByteArray &bytes, qsizetype i) { return quint8(bytes.at(i)); };
    const auto word = [&byteAt](const QByteArray &bytes, qsizetype i) { return byteAt(bytes, i) | byteAt(bytes, i + 1) << 8; };
    constexpr quint8 kExtra = 4, kName = 8, kComment = 16, kHeaderCrc = 2;
    if (head.size() < 10 || byteAt(head, 0) != 0x1f || byteAt(head, 1) != 0x8b || byteAt(head, 2) != 8
        || !(byteAt(head, 3) & kExtra))
        return {};
    const quint8 flags = byteAt(head, 3);
    const QByteArray lengthBytes = file.read(2);
    if (lengthBytes.size() < 2)
        return {};
    const QByteArray extra = file.read(word(lengthBytes, 0));
    ChunkTable table;
    QVector<qint64> sizes;
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const qsizetype length = word(extra, at + 2);
        if (at + 4 + length > extra.size())
            return {};
        if (extra.at(at) == 'R' && extra.at(at + 1) == 'A' && length >= 6) {
            table.chunkLength = word(extra, at + 6);
            const qsizetype count = word(extra, at + 8);
            if (length < 6 + 2 * count)
                return {};
            for (qsizetype i = 0; i < count; ++i)
                sizes.append(word(extra, at + 10 + 2 * i));
        }
        at += 4 + length;
    }
    // The name and comment end with a zero byte; a header checksum follows.
    for (const quint8 field : {kName, kComment}) {
        if (!(flags & field))
            continue;
        char c = 1;
        while (c != 0) {
            if (!file.getChar(&c))
                return {};
        }
    }
    qint64 offset = file.pos() + ((flags & kHeaderCrc) ? 2 : 0);
    if (table.chunkLength <= 0 || sizes.isEmpty())
        return {};
    for (const qint64 size : std::as_const(sizes)) {
        table.fileOffsets.append(offset);
        offset += size;
    }
    if (offset > file.size())
        return {};
    return table;
}

// The entries in offset order, those listed twice (same offset and length)
// once.
QVector<DictdIndexEntry> entriesInTextOrder(QVector<DictdIndexEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const DictdIndexEntry &a, const DictdIndexEntry &b) {
        return a.offset != b.offset ? a.offset < b.offset : a.length < b.length;
    });
    const auto twice = std::unique(entries.begin(), entries.end(), [](const DictdIndexEntry &a, const DictdIndexEntry &b) {
        return a.offset == b.offset && a.length == b.length;
    });
    entries.erase(twice, entries.end());
    return entries;
}

// Where `pieces` runs of about equal stretches of text begin among the
// entries (in offset order): the index of each run's first entry, and the
// entries' count at the end.
QVector<qsizetype> pieceStarts(const QVector<DictdIndexEntry> &entries, int pieces)
{
    QVector<qsizetype> starts{0};
    const qint64 first = entries.front().offset;
    const qint64 span = entries.back().offset - first;
    for (int i = 1; i < pieces; ++i) {
        const qint64 from = first + span * i / pieces;
        const auto at = std::lower_bound(entries.cbegin(), entries.cend(), from,
                                         [](const DictdIndexEntry &entry, qint64 offset) { return entry.offset < offset; });
        const qsizetype index = at - entries.cbegin();
        if (index > starts.back())
            starts.append(index);
    }
    // No entry starts past the last one: every run holds an entry.
    starts.append(entries.size());
    return starts;
}

} // namespace

void forEachDictdEntry(const QString &dictPath,
                       QVector<DictdIndexEntry> entries,
                       const std::function<void(const DictdIndexEntry &, const QByteArray &)> &visit)
{
    GzipWindow window(dictPath);
    for (const DictdIndexEntry &entry : entriesInTextOrder(std::move(entries)))
        visit(entry, window.slice(entry.offset, entry.length));
}

void forEachDictdEntryInPieces(const QString &dictPath, QVector<DictdIndexEntry> entries, int pieces, int threads,
                               const std::function<void(qsizetype, const DictdIndexEntry &, const QByteArray &)> &visit)
{
    const ChunkTable table = pieces > 1 ? readChunkTable(dictPath) : ChunkTable();
    if (table.fileOffsets.isEmpty()) {
        forEachDictdEntry(dictPath, std::move(entries),
                          [&visit](const DictdIndexEntry &entry, const QByteArray &text) { visit(0, entry, text); });
        return;
    }
    const QVector<DictdIndexEntry> ordered = entriesInTextOrder(std::move(entries));
    if (ordered.isEmpty())
        return;
    const QVector<qsizetype> starts = pieceStarts(ordered, pieces);
    runPiecesOnThreads(starts.size() - 1, threads, [&](qsizetype piece) {
        const DictdIndexEntry &first = ordered.at(starts.at(piece));
        const qsizetype chunk = std::min<qsizetype>(first.offset / table.chunkLength, table.fileOffsets.size() - 1);
        GzipWindow window(dictPath, table.fileOffsets.at(chunk), chunk * table.chunkLength);
        for (qsizetype i = starts.at(piece); i < starts.at(piece + 1); ++i)
            visit(piece, ordered.at(i), window.slice(ordered.at(i).offset, ordered.at(i).length));
    });
}

} // namespace vorbix::import
