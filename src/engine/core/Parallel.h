#pragma once

#include <functional>

// Runs work(0) to work(count - 1) spread over the processor's cores, the calling thread among them, and returns when
// all are done. It is for large, even work whose pieces do not depend on one another, as the bands of a picture are.
// What a piece throws is thrown again here. Called from within a piece, the pieces run one after another; two threads
// that call it at once take turns.
void InParallel(int count, const std::function<void(int piece)>& work);
