// Lookups in the two resource archives. Not yet built: no archive is read, so every caller falls
// back to the loose files.
#include "engine/resources/resource_base.h"

std::unique_ptr<uint8_t[]> ResourceBase::ReadArchiveFile(const char*, uint32_t&) { return nullptr; }
