#include "model/TextDecode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "model/BothAtOnce.h"

namespace orbisk {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Windows-1252 at 0x80..0x9F; the five unassigned bytes keep their C1 code.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Appends text with line ends made "\n": a CR followed by LF is dropped, a
// lone CR becomes LF. A CR waits for the next byte to know which it is.
class LineEndWriter {
 public:
  explicit LineEndWriter(std::size_t expected) { Out.reserve(expected); }

  void Byte(char c) {
    if (PendingCR_) {
      EndCR();
      if (c == '\n') return;
    }
    if (c == '\r') {
      PendingCR_ = true;
      return;
    }
    Out.push_back(c);
  }

  // Bytes that need no decoding: copied in runs between CRs.
  void Run(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t cr = bytes.find('\r', at);
      const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
      if (end > at) {
        Byte(bytes[at]);
        Out.append(bytes.substr(at + 1, end - at - 1));
      }
      if (end == bytes.size()) break;
      Byte('\r');
      at = end + 1;
    }
  }

  void CodePoint(char32_t cp) {
    if (cp < 0x80) return Byte(static_cast<char>(cp));
    if (PendingCR_) EndCR();
    if (cp < 0x800) {
      Push(0xC0 | (cp >> 6));
    } else {
      if (cp < 0x10000) {
        Push(0xE0 | (cp >> 12));
      } else {
        Push(0xF0 | (cp >> 18));
        Push(0x80 | ((cp >> 12) & 0x3F));
      }
      Push(0x80 | ((cp >> 6) & 0x3F));
    }
    Push(0x80 | (cp & 0x3F));
  }

  std::string Finish() {
    if (PendingCR_) EndCR();
    return std::move(Out);
  }

 private:
  void EndCR() {
    PendingCR_ = false;
    Out.push_back('\n');
  }
  void Push(char32_t byte) { Out.push_back(static_cast<char>(byte)); }
  bool PendingCR_ = false;
  std::string Out;
};

// Length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (s.size() - at < length) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string FromUtf8(std::string_view bytes) {
  LineEndWriter out(bytes.size());
  out.Run(bytes);
  return out.Finish();
}

std::string FromWindows1252(std::string_view bytes) {
  LineEndWriter out(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.Byte(c);
    } else {
      out.CodePoint(b < 0xA0 ? Cp1252High[b - 0x80] : b);
    }
  }
  return out.Finish();
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  LineEndWriter out(bytes.size());
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  const std::size_t units = bytes.size() / 2;
  for (std::size_t u = 0; u < units; ++u) {
    const char32_t first = unit(2 * u);
    if (first < 0xD800 || first > 0xDFFF) {
      out.CodePoint(first);
      continue;
    }
    const char32_t second = u + 1 < units ? unit(2 * u + 2) : 0;
    if (first <= 0xDBFF && second >= 0xDC00 && second <= 0xDFFF) {
      out.CodePoint(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
      ++u;
    } else {
      out.CodePoint(Replacement);
    }
  }
  return out.Finish();
}

// Where the run of ASCII bytes other than `stop` from `at` on ends, as far
// as whole blocks of 64 bytes reach (the caller takes the rest one byte at
// a time). Scripts are mostly ASCII; the compiler checks a block in a few
// vector steps.
std::size_t SkipPlainAscii(std::string_view bytes, std::size_t at, unsigned char stop) {
  constexpr std::size_t Block = 64;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  while (bytes.size() - at >= Block) {
    unsigned char unfit = 0;
    for (std::size_t i = at; i < at + Block; ++i) {
      unfit |= static_cast<unsigned char>((data[i] & 0x80) | (data[i] == stop ? 0x80 : 0));
    }
    if (unfit != 0) break;
    at += Block;
  }
  return at;
}

// Whether the bytes are valid UTF-8, and with `noCR` hold no CR either:
// one pass over a script of many megabytes.
bool IsCleanUtf8(std::string_view bytes, bool noCR) {
  // Without noCR the stop byte is one the high bit stops at anyway.
  const unsigned char stop = noCR ? '\r' : 0x80;
  for (std::size_t at = 0; at < bytes.size();) {
    at = SkipPlainAscii(bytes, at, stop);
    if (at == bytes.size()) break;
    if (noCR && bytes[at] == '\r') return false;
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) { return IsCleanUtf8(bytes, false); }

bool IsDecodedText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
      bytes.starts_with("\xFE\xFF"))
    return false;
  // A script of many megabytes is checked in two halves at once, cut at a
  // line end: no UTF-8 sequence holds one, so the halves are clean exactly
  // when the whole is.
  constexpr std::size_t TwoHalves = std::size_t{8} << 20;
  const std::size_t cut = bytes.size() >= TwoHalves ? bytes.find('\n', bytes.size() / 2) : bytes.npos;
  if (cut == bytes.npos || !HasSecondCore()) return IsCleanUtf8(bytes, true);
  bool first = false, second = false;
  try {
    BothAtOnce([&] { first = IsCleanUtf8(bytes.substr(0, cut), true); },
               [&] { second = IsCleanUtf8(bytes.substr(cut), true); });
  } catch (const std::system_error&) {
    return IsCleanUtf8(bytes, true);  // no thread to be had
  }
  return first && second;
}

void DecodeScriptTextInPlace(std::string& text) {
  const std::string_view bytes = text;
  const std::size_t start = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
      !IsValidUtf8(bytes.substr(start))) {
    text = DecodeScriptText(bytes);
    return;
  }
  // Moves the runs between CRs down over the mark and the dropped bytes.
  std::size_t write = 0;
  for (std::size_t read = start; read < text.size();) {
    const std::size_t cr = std::min(text.find('\r', read), text.size());
    if (write != read) std::memmove(text.data() + write, text.data() + read, cr - read);
    write += cr - read;
    if (cr == text.size()) break;
    text[write++] = '\n';
    read = cr + (cr + 1 < text.size() && text[cr + 1] == '\n' ? 2 : 1);
  }
  text.resize(write);
}

std::string DecodeScriptText(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return IsValidUtf8(bytes) ? FromUtf8(bytes) : FromWindows1252(bytes);
}

}  // namespace orbisk
