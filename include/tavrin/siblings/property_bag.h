/*
 * Declares a name and value pair and the collection that holds such pairs. The value travels as a
 * VARIANT, so one bag can mix types.
 */
#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_Property = "{A28EE2CF-28F9-473D-9941-8F6759795133}"_guid;
inline constexpr CLSID CLSID_PropertyBag = "{DF0F1EA2-AD3D-45F1-AACE-B1493D2F9394}"_guid;

// A named value.
struct IKVXProperty : ICloneable<IKVXProperty> {
  static constexpr IID iid = "{0E5E356C-BB84-4959-B826-8E4289E82DB6}"_guid;

  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  virtual HRESULT get_Value(VARIANT* value) = 0;
  virtual HRESULT put_Value(VARIANT value) = 0;
};

// Named values, found by position or by name.
struct IKVXPropertyBag : ICollection<IKVXPropertyBag, IKVXProperty, VARIANT> {
  // VARIANT as the base's last argument can carry a number or a string, which fits both ways of
  // finding an entry.
  static constexpr IID iid = "{74EEBC42-6C5D-11D3-9172-00902741EE7C}"_guid;
};

}  // namespace tavrin
