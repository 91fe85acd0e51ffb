// Length-prefixed UTF-16 strings and their owner.
#pragma once

#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "tavrin/platform/types.h"

// The allocating functions give null when memory runs out; SysAllocString also for a null text.
TAVRIN_API BSTR SysAllocString(LPCOLESTR text);
TAVRIN_API BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
TAVRIN_API void SysFreeString(BSTR text);
TAVRIN_API UINT SysStringLen(BSTR text);
TAVRIN_API UINT SysStringByteLen(BSTR text);

namespace tavrin {

// The whole of a BSTR, embedded null characters included. Null gives the empty view.
inline std::u16string_view BstrView(const OLECHAR* text) {
  if (!text) return {};
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
  return {text, bytes / sizeof(OLECHAR)};
}

// A text up to its first null character. Null gives the empty view.
constexpr std::u16string_view TextView(LPCOLESTR text) { return text ? text : std::u16string_view(); }

// Hands out a copy of the whole of a BSTR, null for null.
inline HRESULT CopyBstr(const OLECHAR* text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = text ? SysAllocStringLen(text, static_cast<UINT>(BstrView(text).size())) : nullptr;
  return text && !*out ? E_OUTOFMEMORY : S_OK;
}

// A short constant with the layout of a BSTR, to pass as an in-parameter without allocating.
class StaticBSTR {
 public:
  constexpr StaticBSTR() = default;
  constexpr StaticBSTR(LPCOLESTR text) {
    std::size_t length = 0;
    for (; text[length]; ++length) text_[length] = text[length];
    text_[length] = 0;  // A text that is too long is no constant expression.
    bytes_ = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
  }

  constexpr std::u16string_view view() const { return {text_, bytes_ / sizeof(OLECHAR)}; }
  constexpr BSTR get() const { return const_cast<BSTR>(text_); }
  constexpr operator BSTR() const { return get(); }

  bool operator==(std::u16string_view text) const {
    return text.size() * sizeof(OLECHAR) == bytes_ && (text.empty() || std::memcmp(text.data(), text_, bytes_) == 0);
  }

 private:
  std::uint32_t bytes_ = 0;
  OLECHAR text_[46] = {};
};

}  // namespace tavrin

// Owns a BSTR, which may be null. Whatever allocates throws std::bad_alloc and leaves the old value.
class CComBSTR {
 public:
  constexpr CComBSTR() = default;
  constexpr CComBSTR(std::nullptr_t) {}
  // Copies up to the first null character; null stays null.
  CComBSTR(LPCOLESTR text) : text_(text ? Allocate(text) : nullptr) {}
  explicit CComBSTR(std::u16string_view text) : text_(Allocate(text)) {}
  CComBSTR(const CComBSTR& other) : text_(other.text_ ? Allocate(other.view()) : nullptr) {}
  CComBSTR(CComBSTR&& other) noexcept : text_(other.Detach()) {}
  ~CComBSTR() {
    if (text_) SysFreeString(text_);
  }

  CComBSTR& operator=(CComBSTR other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }

  BSTR get() const { return text_; }
  operator BSTR() const { return text_; }
  std::u16string_view view() const { return tavrin::BstrView(text_); }
  bool empty() const { return view().empty(); }

  // Frees the text and gives the address for an out-parameter to fill.
  BSTR* Out() {
    *this = nullptr;
    return &text_;
  }

  [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

  HRESULT CopyTo(BSTR* out) const { return tavrin::CopyBstr(text_, out); }

 private:
  static BSTR Allocate(std::u16string_view text) {
    BSTR copy = text.size() <= UINT32_MAX ? SysAllocStringLen(text.data(), static_cast<UINT>(text.size())) : nullptr;
    if (!copy) throw std::bad_alloc();
    return copy;
  }

  BSTR text_ = nullptr;
};
