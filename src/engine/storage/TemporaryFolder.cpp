/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it by the
 * stored path.
 */
#include "engine/storage/TemporaryFolder.h"

#include "engine/core/errors/Failure.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // The X's are overwritten in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data()))
        throw Failure("Cannot make the folder {}: {}", pattern, std::strerror(errno));
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With no error code to fill, a failed removal would throw out of the destructor and end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}
