// Feeds arbitrary bytes to the DDS reader: probe, then full decode, which must agree with each other.
#include "support/image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::CheckImageReader(&platform::ReadDds, data, size);
    return 0;
}
