#pragma once
// The zlib stream's checksum, summed sixteen bytes at a time: zlib's own sum
// took a tenth of the packing thread's time on gigabytes of PDF content.
#include <cstdint>
#include <string_view>

namespace orbisk {

// The Adler-32 sum of the bytes summed into `adler` followed by `data`
// (start with 1), as zlib's adler32 gives it.
std::uint32_t Adler32(std::uint32_t adler, std::string_view data);

}  // namespace orbisk
