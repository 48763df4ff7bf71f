// Feeds arbitrary bytes to the JPEG reader: probe, then full decode, which must agree with each other.
#include "support/image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::CheckImageReader(&platform::ReadJpeg, data, size);
    return 0;
}
