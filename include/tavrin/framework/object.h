// Copying and comparing for a caller that does not know an object's class.
#pragma once

#include "tavrin/platform/unknown.h"

namespace tavrin {

struct IKVXObject : IUnknown {
  static constexpr IID iid = "{F9C44610-5566-4337-8E61-07295BD02432}"_guid;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXObject** clone) = 0;
  // An object of an unrelated class gives E_POINTER, here and in Equals.
  virtual HRESULT CopyTo(IKVXObject* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXObject* other, VARIANT_BOOL* equal) = 0;
};

}  // namespace tavrin
