// The signed status codes every operation that can fail returns: 0 success, negative failure.
#pragma once

#include <cstdint>

namespace platform {

using Status = int32_t;

inline constexpr Status kOk = 0;
inline constexpr Status kFail = static_cast<Status>(0x80004005u);  // the generic failure code

inline constexpr bool Succeeded(Status s) { return s >= 0; }
inline constexpr bool Failed(Status s) { return s < 0; }

}  // namespace platform
