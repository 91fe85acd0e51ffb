#pragma once

#include "tavrin/model/text/text_object.h"

namespace tavrin {

inline constexpr CLSID CLSID_FieldHeadingObject = "{F67855C8-0955-4AEE-8850-3C512FCA2B5F}"_guid;

// The text object that heads a field object. A text object can be copied onto a heading, but not the other way round.
struct IKVXFieldHeadingObject : IKVXTextObject {
  static constexpr IID iid = "{4F4BE89E-35A7-4EE0-9C0C-B0ACC563B52F}"_guid;

  // The Name of that field object, which need not exist.
  virtual HRESULT get_FieldObjectName(BSTR* value) = 0;
  virtual HRESULT put_FieldObjectName(BSTR value) = 0;
};

}  // namespace tavrin
