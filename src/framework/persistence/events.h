// The event path: what a serializer writes to, and what it is given when reading.
#pragma once

#include <variant>

#include "tavrin/framework/xml_events.h"

namespace tavrin::_sax_util {

// The host's writer with the context that goes with every call. Every method throws the writer's failure.
class EventWriter {
 public:
  EventWriter(IKVSAXWriter& writer, IUnknown* context) : writer_(writer), context_(context) {}

  void StartElement(BSTR name) const { Check(writer_.StartElement(name, context_, 0)); }
  void EndElement(BSTR name) const { Check(writer_.EndElement(name, context_)); }
  void WriteString(BSTR name, BSTR value) const { Check(writer_.WriteString(name, value, context_, 0)); }
  void WriteInteger(BSTR name, LONG value) const { Check(writer_.WriteInteger(name, value, context_, 0)); }
  void WriteDouble(BSTR name, double value) const { Check(writer_.WriteDouble(name, value, context_, 0)); }
  void WriteBool(BSTR name, bool value) const { Check(writer_.WriteBool(name, ToVariantBool(value), context_, 0)); }
  void WriteVariant(BSTR name, const VARIANT& value) const { Check(writer_.WriteVariant(name, value, context_, 0)); }
  void WriteEncryptedBSTR(BSTR name, BSTR value) const { Check(writer_.WriteEncryptedBSTR(name, value, context_, 0)); }

  // An object that does not persist is written as null.
  void WriteObject(BSTR name, IUnknown* value) const {
    Check(writer_.WriteObject(name, CComQIPtr<IKVXmlSerialize>(value), context_, 0));
  }
  void WriteObjectItem(BSTR name, IUnknown* value) const {
    Check(writer_.WriteObjectItem(name, CComQIPtr<IKVXmlSerialize>(value), -1, context_, 0));
  }

 private:
  IKVSAXWriter& writer_;
  IUnknown* context_;
};

// The value of one event. It stays the host's.
using EventValue = std::variant<IUnknown*, BSTR, LONG, ULONG, double, const VARIANT*, bool>;

// The value, if it is of the type that the member takes.
template <class Type>
Type Expect(const EventValue& value) {
  if (!std::holds_alternative<Type>(value)) throw ComError(E_UNEXPECTED);
  return std::get<Type>(value);
}

}  // namespace tavrin::_sax_util
