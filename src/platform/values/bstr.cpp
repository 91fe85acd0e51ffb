/*
 * Allocates strings that carry their length in bytes in front of the first character and a
 * terminator after the last, and frees them from the start of that prefix.
 */
#include "tavrin/platform/bstr.h"

namespace {

using LengthPrefix = std::uint32_t;

BSTR Allocate(LPCOLESTR text, std::size_t length) {
  // The byte count must fit into the 32-bit prefix.
  if (length > UINT32_MAX / sizeof(OLECHAR)) return nullptr;
  const std::size_t bytes = length * sizeof(OLECHAR);
  auto* prefix = static_cast<LengthPrefix*>(operator new(sizeof(LengthPrefix) + bytes + sizeof(OLECHAR), std::nothrow));
  if (!prefix) return nullptr;
  *prefix = static_cast<LengthPrefix>(bytes);
  const auto copy = reinterpret_cast<BSTR>(prefix + 1);
  // Without a text the characters stay uninitialised for the caller to fill, but the length and
  // terminator are set.
  if (text) std::memcpy(copy, text, bytes);
  copy[length] = 0;
  return copy;
}

}  // namespace

BSTR SysAllocString(LPCOLESTR text) { return text ? Allocate(text, tavrin::TextView(text).size()) : nullptr; }

BSTR SysAllocStringLen(LPCOLESTR text, UINT length) { return Allocate(text, length); }

void SysFreeString(BSTR text) {
  // The allocation begins at the prefix, one LengthPrefix before the text.
  if (text) operator delete(reinterpret_cast<LengthPrefix*>(text) - 1);
}

UINT SysStringLen(BSTR text) { return static_cast<UINT>(tavrin::BstrView(text).size()); }

UINT SysStringByteLen(BSTR text) { return SysStringLen(text) * UINT{sizeof(OLECHAR)}; }
