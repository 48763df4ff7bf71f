// How the image readers give up: the reason goes to the caller's error text.
#pragma once

#include <string>

namespace platform::image_detail {

// Sets `error` to `why` and returns false, so a reader can `return Fail(error, "...")`.
inline bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

}  // namespace platform::image_detail
