// Keeps a password from standing in the clear in a saved document. This is obfuscation, not encryption: whoever has
// the key, which is the environment variable TAVRIN_CIPHER_KEY or else a built-in one, can undo it.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// Printable ASCII that XML need not escape; empty for an empty text. Every text comes back, lone surrogates and null
// characters too. Throws ComError (E_INVALIDARG) for a text of 2^24 bytes or more.
std::u16string EncipherText(std::u16string_view clear);

// Also reads the two older forms: the text without its marker, and the scrambled bytes as they are. Any other text
// passes for the last of these, and so gives a result without meaning and no error.
std::u16string DecipherText(std::u16string_view enciphered);

}  // namespace tavrin
