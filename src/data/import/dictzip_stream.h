#pragma once

#include "data/import/dictd_index.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

namespace vorbix::import {

// Hands every entry of a dictd .dict.dz file to `visit`, in offset order,
// with its text. The file is inflated as one gzip stream and only the window
// between the current entry and the inflated end is held, so a 100 MB
// dictionary never sits in memory whole. Entries listed twice (same offset
// and length) are visited once. Throws RecordError when the file cannot be
// read, is not gzip, or ends before an entry does.
void forEachDictdEntry(const QString &dictPath,
                       QVector<DictdIndexEntry> entries,
                       const std::function<void(const DictdIndexEntry &, const QByteArray &)> &visit);

// forEachDictdEntry on `threads` threads: the entries, in offset order, are
// cut into up to `pieces` runs of about equal stretches of text, and each run
// is inflated from the dictzip chunk its first entry starts in (dictzip
// flushes each chunk fully, so it inflates without those before it).
// `visit` gets the number of the run (below `pieces`) and is called from
// several threads at once, each run's entries in offset order: a caller
// keeps a state per run and joins them in run order, which gives the visits
// of forEachDictdEntry. A file without a chunk table is read as one run.
void forEachDictdEntryInPieces(const QString &dictPath, QVector<DictdIndexEntry> entries, int pieces, int threads,
                               const std::function<void(qsizetype, const DictdIndexEntry &, const QByteArray &)> &visit);

} // namespace vorbix::import
