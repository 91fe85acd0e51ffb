#pragma once

#include "tavrin/framework/cloneable.h"
#include "tavrin/siblings/enumerations.h"

namespace tavrin {

inline constexpr CLSID CLSID_Field = "{9D0F27DB-F00A-4B73-9AB9-DC99897CE71C}"_guid;
inline constexpr CLSID CLSID_Fields = "{0375A128-9D83-4827-BC48-88921EA11E83}"_guid;

// A value that a report can show. The class Field is this and no more, and serves for special and group name fields;
// the other kinds are in database.h and data_definition.h.
struct IKVXField : ICloneable<IKVXField> {
  static constexpr IID iid = "{4E419722-F304-4215-93B1-0532DB906778}"_guid;

  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // Each class starts with its own kind, Field with kvFieldKindSpecialField.
  virtual HRESULT get_Kind(KvFieldKindEnum* value) = 0;
  virtual HRESULT put_Kind(KvFieldKindEnum value) = 0;
};

struct IKVXFields : ICollection<IKVXFields, IKVXField> {
  static constexpr IID iid = "{FD51A72E-3F89-11D3-A682-000000000000}"_guid;

  // The position of the first field of exactly that name, or -1. A field has one name in every form and locale.
  virtual HRESULT FindByName(BSTR name, LONG nameForm, LONG locale, LONG* index) = 0;
};

}  // namespace tavrin
