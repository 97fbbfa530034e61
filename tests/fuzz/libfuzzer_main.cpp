// The libFuzzer entry of one target, chosen when this file is compiled (RAILMOOR_FUZZ_TARGET is
// its corpus folder's name). Built with clang only: scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const railmoor::fuzz::FuzzTarget* target = [] {
        const railmoor::fuzz::FuzzTarget* found = railmoor::fuzz::FindTarget(RAILMOOR_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target named %s\n", RAILMOOR_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
