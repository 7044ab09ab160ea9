#pragma once
#include <string_view>

namespace vantro::assets {

// Content type from the file name's extension; scripts get "text/javascript" (RFC 9239).
std::string_view contentTypeFor(std::string_view path);

}  // namespace vantro::assets
