/*
 * Logs a caught exception at the failure level, and answers the use of an empty reference by
 * throwing a Failure.
 */
#include "engine/core/Failure.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

void LogFailure(const std::exception& failure) {
    Log::Write(LogLevel::Failure, failure.what());
}

void FailOnEmptyRef(const char* where) {
    throw Failure("An empty reference was used: {}", where);
}
