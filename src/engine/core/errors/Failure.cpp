/*
 * Sends caught failures to the log and turns the use of an empty reference into a thrown Failure.
 */
#include "engine/core/errors/Failure.h"

#include "engine/core/errors/Log.h"
#include "engine/core/objects/Ref.h"

void LogFailure(const std::exception& failure) {
    Log::Write(LogLevel::Failure, failure.what());
}

void FailOnEmptyRef(const char* where) {
    throw Failure("An empty reference was used: {}", where);
}
