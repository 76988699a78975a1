#pragma once

#include <functional>

// Runs work(0) to work(count - 1) spread over the processor's cores, the calling thread among them, and returns when
// all are done. It is for large, even work whose pieces do not depend on one another, as the bands of a picture are.
// What a piece throws is thrown again here. With fewer pieces than fewestToShare, where waking other threads would cost
// more than it saves, or from within a piece, they run one after another on this thread; two threads that call it at
// once take turns.
void InParallel(int count, const std::function<void(int piece)>& work, int fewestToShare = 2);

// While one lives, InParallel runs the pieces asked for on its thread one after another there, leaving the other cores
// to other work: a second thread that reads while the main one opens the window would otherwise slow that down.
class InParallelAlone {
public:
    InParallelAlone();
    ~InParallelAlone();
    InParallelAlone(const InParallelAlone&) = delete;
    InParallelAlone& operator=(const InParallelAlone&) = delete;
};
