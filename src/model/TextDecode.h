#pragma once
// Turns the bytes of a script or table, as an editor saved them, into the
// UTF-8 text with "\n" line ends that every reader works on.
#include <string>
#include <string_view>

namespace orbisk {

// - A UTF-8 byte-order mark is dropped; UTF-16 with a little- or big-endian
//   mark is decoded (an unpaired surrogate becomes U+FFFD, an odd last byte
//   is dropped).
// - Otherwise (and after a UTF-8 mark) text that is valid UTF-8 stays as it
//   is; any other text is read as Windows-1252 as a whole, so that "caf\xE9"
//   becomes "café".
// - CR LF and a lone CR become "\n". NUL and other control bytes are kept:
//   the reader refuses a text that is not a script by its header.
// Linear in the size of `bytes`.
std::string DecodeScriptText(std::string_view bytes);

// The same, decoding `text` in its own storage when it is UTF-8 (with or
// without a mark), the usual case: a large file is then never held twice.
void DecodeScriptTextInPlace(std::string& text);

// True when decoding would leave `bytes` as they are: UTF-8 without a mark
// or a CR.
bool IsDecodedText(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace orbisk
