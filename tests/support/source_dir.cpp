/*
 * Returns RAILMOOR_SOURCE_DIR, which the build must define, as a path.
 */
#include "tests/support/source_dir.h"

namespace railmoor::test {

std::filesystem::path SourceDir() {
    return RAILMOOR_SOURCE_DIR;
}

}  // namespace railmoor::test
