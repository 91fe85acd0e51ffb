// Persistence through events: an object pushes its members to the host's writer, and the host's parser pushes typed
// values to the object. Nesting, attributes, text and the creation of objects are the host's.
#pragma once

#include "tavrin/platform/unknown.h"
#include "tavrin/platform/variant.h"

namespace tavrin {

// What an element carries.
enum class SAXValueType : LONG {
  container = 0,  // Only further elements, or an element that the object does not know.
  object = 2,
  string = 3,
  integer = 4,
  unsignedInteger = 5,
  real = 6,
  variant = 7,
  boolean = 8,
  encipheredString = 9,  // Delivered in the clear, through OnStringValue.
};

// Reading. A name is the path of an element below the object's own, such as "Formula/ID". The host first calls
// GetElementValueType with an empty name; then, for each element, GetElementValueType, the value event of that type,
// and OnEndElement.
struct IKVSAXEventHandler : IUnknown {
  static constexpr IID iid = "{4FAE5285-7F1C-4720-B242-3AAF8D2F4324}"_guid;

  // S_FALSE for an unknown element. `hint` is not used.
  virtual HRESULT GetElementValueType(LPCOLESTR name, void* hint, SAXValueType* type) = 0;
  virtual HRESULT OnEndElement(LPCOLESTR name) = 0;
  virtual HRESULT UnusedSlot5(void* /*argument*/) { return E_NOTIMPL; }
  virtual HRESULT OnObjectValue(LPCOLESTR name, IUnknown* value) = 0;
  virtual HRESULT OnStringValue(LPCOLESTR name, BSTR value) = 0;
  virtual HRESULT OnIntegerValue(LPCOLESTR name, LONG value) = 0;
  virtual HRESULT OnUnsignedValue(LPCOLESTR name, ULONG value) = 0;
  virtual HRESULT OnDoubleValue(LPCOLESTR name, double value) = 0;
  virtual HRESULT OnVariantValue(LPCOLESTR name, VARIANT value) = 0;
  virtual HRESULT OnBoolValue(LPCOLESTR name, VARIANT_BOOL value) = 0;
};

// Supplied by the host.
struct IKVSAXAttributeSink : IUnknown {
  virtual HRESULT UnusedSlot3() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot4() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot5() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot6() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot7() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot8() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot9() { return E_NOTIMPL; }
  virtual HRESULT AddAttribute(BSTR name, BSTR value, LONG reserved) = 0;
};

struct IKVSAXWriter;

// Writing.
struct IKVXmlSerialize : IUnknown {
  static constexpr IID iid = "{A211BBC5-13A2-4FCF-8B8E-B606C8BBD577}"_guid;

  // The object's ProgID.
  virtual HRESULT GetElementName(BSTR* name) = 0;
  virtual HRESULT GetVersion(BSTR* version) = 0;
  virtual HRESULT AddElementAttributes(IKVSAXAttributeSink* sink) = 0;
  // Writes the members, but no element for the object itself. `context` is handed to the writer unread.
  virtual HRESULT Serialize(IKVSAXWriter* writer, IUnknown* context) = 0;
};

// Supplied by the host. Strings and objects may be null; the library passes -1 as `index` and 0 as `reserved`.
struct IKVSAXWriter : IUnknown {
  virtual HRESULT UnusedSlot3() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot4() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot5() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot6() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot7() { return E_NOTIMPL; }
  virtual HRESULT UnusedSlot8() { return E_NOTIMPL; }
  virtual HRESULT StartElement(BSTR name, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT EndElement(BSTR name, IUnknown* context) = 0;
  virtual HRESULT WriteObject(BSTR name, IKVXmlSerialize* value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteString(BSTR name, BSTR value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteInteger(BSTR name, LONG value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteUnsigned(BSTR name, ULONG value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteDouble(BSTR name, double value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteBool(BSTR name, VARIANT_BOOL value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteVariant(BSTR name, VARIANT value, IUnknown* context, LONG reserved) = 0;
  // `value` is the clear text: the writer enciphers it.
  virtual HRESULT WriteEncryptedBSTR(BSTR name, BSTR value, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteStringItem(BSTR name, BSTR value, LONG index, IUnknown* context, LONG reserved) = 0;
  virtual HRESULT WriteObjectItem(BSTR name, IKVXmlSerialize* value, LONG index, IUnknown* context, LONG reserved) = 0;
};

}  // namespace tavrin
