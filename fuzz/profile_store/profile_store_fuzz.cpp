// Any bytes as a profile store: a store that reads writes back to one that reads the same.
#include "frontend/gamedata/profile_store.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    auto content = ParseProfileStore(std::span<const uint8_t>(data, size), problem);
    if (!content) return 0;
    if (content->Profiles.empty() || content->CurrentProfile < 0 ||
        size_t(content->CurrentProfile) >= content->Profiles.size())
        std::abort();
    const std::vector<uint8_t> bytes = SerializeProfileStore(*content);
    auto again = ParseProfileStore(bytes, problem);
    if (!again || !(*again == *content) || SerializeProfileStore(*again) != bytes) std::abort();
    return 0;
}
