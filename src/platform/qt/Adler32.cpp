#include "platform/qt/Adler32.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <zlib.h>
#endif

namespace orbisk {
namespace {

constexpr std::uint32_t Base = 65521;

#if defined(__SSE2__)

// Blocks of 16 bytes per round, as many as keep the 32-bit lanes from
// overflowing before the sums are reduced.
constexpr std::size_t RoundBlocks = 256;

std::uint32_t Lanes(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}

// Sums `blocks` blocks of 16 bytes into a and b.
void SumBlocks(const unsigned char* at, std::size_t blocks, std::uint64_t& a, std::uint64_t& b) {
  const __m128i zero = _mm_setzero_si128();
  // A byte's weight in b: 16 for the block's first byte down to 1 for its last.
  const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  __m128i sums = zero, sumsBefore = zero, weighted = zero;
  for (std::size_t k = 0; k < blocks; ++k, at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    sumsBefore = _mm_add_epi32(sumsBefore, sums);
    sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), firstWeights));
    weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), lastWeights));
  }
  // Each byte adds to b once per byte from it to the end of the blocks.
  b += a * 16 * blocks + 16 * std::uint64_t{Lanes(sumsBefore)} + Lanes(weighted);
  a += Lanes(sums);
}

#endif

}  // namespace

std::uint32_t Adler32(std::uint32_t adler, std::string_view data) {
#if defined(__SSE2__)
  std::uint64_t a = adler & 0xFFFF, b = adler >> 16;
  auto at = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t left = data.size();
  while (left >= 16) {
    const std::size_t blocks = std::min(left / 16, RoundBlocks);
    SumBlocks(at, blocks, a, b);
    at += 16 * blocks;
    left -= 16 * blocks;
    a %= Base;
    b %= Base;
  }
  for (; left > 0; --left, ++at) {
    a += *at;
    b += a;
  }
  return static_cast<std::uint32_t>((b % Base) << 16 | (a % Base));
#else
  return static_cast<std::uint32_t>(
      adler32_z(adler, reinterpret_cast<const Bytef*>(data.data()), data.size()));
#endif
}

}  // namespace orbisk
