// A serializer carries one kind of member to and from XML, on both paths. Serializers are constants: all state of a
// load lives in the member.
#pragma once

#include <concepts>
#include <string_view>

#include "framework/description/enumeration.h"
#include "framework/model/raw_flag.h"
#include "framework/persistence/document.h"
#include "framework/persistence/events.h"

namespace tavrin::_sax_util {

using _xml_util::ElementReader;
using _xml_util::ElementWriter;

class CSAXElementSerializer {
 public:
  // The document path. Load overwrites the member whether or not its element is there.
  virtual void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const = 0;
  virtual void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const = 0;

  // The event path. `below` is what follows "<name>/" in the path of an element: empty for the member's own.
  virtual void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const = 0;
  virtual bool Knows(std::u16string_view /*below*/) const { return true; }
  virtual SAXValueType GetValueType(std::u16string_view below) const = 0;
  virtual void SetValue(void* member, std::u16string_view below, const EventValue& value) const = 0;
  virtual void OnEndElement(void* /*member*/, std::u16string_view /*below*/) const {}
  // Runs when the object's element starts. Only containers act on it, so a missing element leaves any other member be.
  virtual void Reset(void* /*member*/) const {}

 protected:
  ~CSAXElementSerializer() = default;
};

// The base of a serializer for members of one type, whose element carries one type of value.
template <class Member, SAXValueType valueType>
class SerializerOf : public CSAXElementSerializer {
 public:
  using Value = Member;

  SAXValueType GetValueType(std::u16string_view /*below*/) const override { return valueType; }

 protected:
  ~SerializerOf() = default;

  static Value& ValueOf(void* member) { return *static_cast<Value*>(member); }
  static const Value& ValueOf(const void* member) { return *static_cast<const Value*>(member); }
};

// Spares each serializer below the four declarations; serializers.cpp defines them.
template <class Member, SAXValueType valueType>
class ScalarSerializer final : public SerializerOf<Member, valueType> {
 public:
  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override;
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override;
  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override;
  void SetValue(void* member, std::u16string_view below, const EventValue& value) const override;
};

// Any integer is written as a signed one, so a colour may come out negative.
template <class Integer>
using CSAXIntegerSerializer = ScalarSerializer<Integer, SAXValueType::integer>;
using CSAXDoubleSerializer = ScalarSerializer<double, SAXValueType::real>;
using CSAXBoolSerializer = ScalarSerializer<bool, SAXValueType::boolean>;
using CSAXVBoolSerializer = ScalarSerializer<RawFlag, SAXValueType::boolean>;
using CSAXVariantSerializer = ScalarSerializer<CComVariant, SAXValueType::variant>;
using CSAXAtlBSTRSerializer = ScalarSerializer<CComBSTR, SAXValueType::string>;
using CSAXAtlEncryptedBSTRSerializer = ScalarSerializer<CComBSTR, SAXValueType::encipheredString>;

// The part of an enumeration's serializer that does not depend on its type.
class EnumSerializer : public CSAXElementSerializer {
 public:
  constexpr explicit EnumSerializer(const _xml_util::CEnumXmlTag& tags) : tags_(tags) {}

  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override;
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override;
  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override;
  SAXValueType GetValueType(std::u16string_view /*below*/) const override { return SAXValueType::string; }
  void SetValue(void* member, std::u16string_view below, const EventValue& value) const override;

 protected:
  ~EnumSerializer() = default;

 private:
  void Store(void* member, std::u16string_view tag) const;

  const _xml_util::CEnumXmlTag& tags_;
};

template <class Enum>
class CSAXEnumSerializer final : public EnumSerializer {
 public:
  static_assert(std::same_as<std::underlying_type_t<Enum>, LONG>);
  using Value = Enum;

  constexpr CSAXEnumSerializer() : EnumSerializer(tagMap<Enum>) {}
};

template <class Enum>
class EnumAsNumberSerializer final : public SerializerOf<Enum, SAXValueType::integer> {
 public:
  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override {
    _xml_util::WriteElementLong(parent, name, this->ValueOf(member));
  }
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override {
    this->ValueOf(member) = Enum{_xml_util::ReadElementLong(parent, name)};
  }
  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override {
    writer.WriteInteger(name, this->ValueOf(member));
  }
  void SetValue(void* member, std::u16string_view /*below*/, const EventValue& value) const override {
    this->ValueOf(member) = Enum{Expect<LONG>(value)};
  }
};

// Asks a loaded object for the interface under which it is to be held, and throws a refusal. Null stays null.
// `element` is for the description, where the host's parser will not add the place.
void QueryLoadedObject(IUnknown* object, REFIID interfaceId, void** held, std::u16string_view element = {});

template <class Interface>
class CSAXObjectSerializer : public SerializerOf<CComPtr<Interface>, SAXValueType::object> {
 public:
  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override {
    _xml_util::SaveChildObject(parent, name, Written(this->ValueOf(member)));
  }

  // On this path an object of another kind leaves the member null; on the other it fails the load.
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override {
    this->ValueOf(member) = nullptr;
    this->ValueOf(member) = CComQIPtr<Interface>(_xml_util::LoadChildObject(parent, name));
  }

  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override {
    writer.WriteObject(name, Written(this->ValueOf(member)));
  }

  void SetValue(void* member, std::u16string_view /*below*/, const EventValue& value) const override {
    auto* object = Expect<IUnknown*>(value);
    QueryLoadedObject(object, Interface::iid, this->ValueOf(member).OutVoid());
  }

 protected:
  virtual Interface* Written(Interface* child) const { return child; }
};

// Writes a collection that holds nothing as null.
template <class Interface>
class CSAXConditionFormulasSerializer final : public CSAXObjectSerializer<Interface> {
  Interface* Written(Interface* collection) const override {
    LONG count = 0;
    if (collection) Check(collection->get_Count(&count));
    return count > 0 ? collection : nullptr;
  }
};

// The serializer that a member has unless its row names another; void for a type without one.
template <class Member>
struct DefaultSerializer : std::type_identity<void> {};
template <std::integral Integer>
struct DefaultSerializer<Integer> : std::type_identity<CSAXIntegerSerializer<Integer>> {};
template <>
struct DefaultSerializer<bool> : std::type_identity<CSAXBoolSerializer> {};
template <>
struct DefaultSerializer<RawFlag> : std::type_identity<CSAXVBoolSerializer> {};
template <>
struct DefaultSerializer<double> : std::type_identity<CSAXDoubleSerializer> {};
template <>
struct DefaultSerializer<CComBSTR> : std::type_identity<CSAXAtlBSTRSerializer> {};
template <>
struct DefaultSerializer<CComVariant> : std::type_identity<CSAXVariantSerializer> {};
template <class Interface>
struct DefaultSerializer<CComPtr<Interface>> : std::type_identity<CSAXObjectSerializer<Interface>> {};
template <class Enum>
requires std::is_enum_v<Enum>
struct DefaultSerializer<Enum> : std::type_identity<CSAXEnumSerializer<Enum>> {
};

template <class Serializer>
inline constexpr Serializer serializer = {};

}  // namespace tavrin::_sax_util
