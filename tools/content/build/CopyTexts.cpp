#include "content/build/Build.h"
#include "content/build/Steps.h"

namespace Content {

// Unchanged, so that the line in an error of the game is the line of the source.
void CopyTexts(Build& build) {
    for (const char* extension : {".xml", ".animator", ".skeleton", ".material", ".shader", ".styles"}) {
        for (const Source& source : build.Take(extension)) {
            build.problems.Attempt(
                [&] { build.output.Write(source.feature, source.path + extension, source.Read(), source.At()); });
        }
    }
}

} // namespace Content
