#pragma once

#include "tavrin/siblings/data_definition.h"
#include "tavrin/siblings/database.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin {

// What every document has.
struct IKVXDocument : ICloneable<IKVXDocument> {
  static constexpr IID iid = "{CFDB2842-D969-428E-BF84-F36EDD47153C}"_guid;

  // An empty name reads as null.
  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // Values of the host's own. Created by the first get.
  virtual HRESULT get_PropertyBag(IKVXPropertyBag** value) = 0;
  virtual HRESULT put_PropertyBag(IKVXPropertyBag* value) = 0;
  // Stored as it is given.
  virtual HRESULT get_Options(LONG* value) = 0;
  virtual HRESULT put_Options(LONG value) = 0;
  // What a server knows the document by. An empty one reads as null.
  virtual HRESULT get_RemoteID(BSTR* value) = 0;
  virtual HRESULT put_RemoteID(BSTR value) = 0;
  // Empty at first. The get clears its argument, which must be initialised.
  virtual HRESULT get_Timestamp(VARIANT* value) = 0;
  virtual HRESULT put_Timestamp(VARIANT value) = 0;
  virtual HRESULT reserved2() { return S_OK; }
  virtual HRESULT reserved1() { return S_OK; }
  virtual HRESULT reserved0() { return S_OK; }
};

// A document over a database. A deep copy rebuilds the data definition, so that its field references lead into the
// copy; one that leads nowhere there fails the copy with TYPE_E_ELEMENTNOTFOUND.
struct IKVXDataDocument : IKVXDocument {
  static constexpr IID iid = "{F3DF7D4A-7D0B-4897-9B4B-AD3AAD37C594}"_guid;

  // Both are created by the first get.
  virtual HRESULT get_Database(IKVXDatabase** value) = 0;
  virtual HRESULT put_Database(IKVXDatabase* value) = 0;
  virtual HRESULT get_DataDefinition(IKVXDataDefinition** value) = 0;
  virtual HRESULT put_DataDefinition(IKVXDataDefinition* value) = 0;
  virtual HRESULT reserved7() { return S_OK; }
  virtual HRESULT reserved6() { return S_OK; }
  virtual HRESULT reserved5() { return S_OK; }
  virtual HRESULT reserved4() { return S_OK; }
  virtual HRESULT reserved3() { return S_OK; }
};

}  // namespace tavrin
