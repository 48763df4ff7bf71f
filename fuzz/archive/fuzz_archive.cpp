// Feeds arbitrary resource archives to the archive reader and reads back every name it lists.
#include "engine/resources/archive.h"
#include "engine/resources/resource_base.h"
#include "support/fuzz_file.h"

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool inScratch = ::chdir(fuzzsupport::ScratchFolder().c_str()) == 0;
    if (!inScratch) std::abort();
    fuzzsupport::WriteInput(fuzzsupport::ScratchFolder() / "Data" / "data.kfa", data, size);
    ResetArchives();
    ResourceBase resources;
    uint32_t size32 = 0;
    resources.ReadArchiveFile("Data\\Game\\Hero\\Run.dds", size32);
    for (const std::string& name : DataArchiveNames) {
        if (name.empty()) continue;
        uint32_t got = 0xFFFFFFFF;
        auto bytes = resources.ReadArchiveFile(name.c_str(), got);
        // A stored file is never longer than the archive holding it.
        if (bytes && got > size) __builtin_trap();
    }
    return 0;
}
