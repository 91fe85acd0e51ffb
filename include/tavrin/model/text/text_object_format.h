#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_TextObjectFormat = "{D2400E9C-11BB-49EE-9FA2-527B8A67B4ED}"_guid;

// When a text object, or a line of it, is left out.
struct IKVXTextObjectFormat : ICloneable<IKVXTextObjectFormat> {
  static constexpr IID iid = "{0D2B8F55-BCF6-492F-B5C4-2F93F64B060C}"_guid;

  // Whether the object is suppressed for duplicated data.
  virtual HRESULT get_EnableSuppressIfDuplicated(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressIfDuplicated(VARIANT_BOOL value) = 0;
  // Whether the blank lines of empty embedded fields are suppressed.
  virtual HRESULT get_EnableSuppressEmbedBlankLines(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableSuppressEmbedBlankLines(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
