#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace vorbix::import {

// Runs `work(i)` for every piece i below `pieces` on `threads` threads (the
// calling one among them), each taking the next piece not yet run: where
// some pieces cost more than others, no thread idles while another still
// has several to do. Each piece writes only its own state, which the caller
// joins in piece order once all have run. An exception a piece throws
// reaches the caller once the other threads are done.
template<typename Work>
void runPiecesOnThreads(qsizetype pieces, int threads, const Work &work)
{
    std::atomic<qsizetype> next{0};
    const auto runPieces = [&] {
        for (qsizetype i = next++; i < pieces; i = next++)
            work(i);
    };
    std::vector<std::future<void>> helpers;
    for (int t = 1; t < std::min<qsizetype>(threads, pieces); ++t)
        helpers.push_back(std::async(std::launch::async, runPieces));
    runPieces();
    for (std::future<void> &helper : helpers)
        helper.get();
}

} // namespace vorbix::import
