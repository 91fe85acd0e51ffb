// In XML the kind of an area or a section is two elements: which pair of areas it belongs to, and which side of the
// pair it is.
//
//   <Area xmlns:kvs="urn:korvel-reports:schemas">
//     <AreaPairType>kvs:Page</AreaPairType>
//     <AreaType>kvs:Footer</AreaType>
//
// A kind that is no band of the report has neither.
#pragma once

#include "framework/model/members.h"
#include "tavrin/model/structure/area_section_kind.h"

namespace tavrin {

struct AreaKind {
  operator KvAreaSectionKindEnum() const { return value; }

  KvAreaSectionKindEnum value = kvAreaSectionKindInvalid;
  // The last "AreaPairType" event, waiting for its "AreaType". It is kept from one load to the next on purpose.
  CComBSTR AreaPairTypeText;
};

inline constexpr StaticBSTR areaPairTypeElement = u"AreaPairType";
inline constexpr StaticBSTR areaTypeElement = u"AreaType";

namespace _sax_util {

// On the event path it carries one of the two elements; on the document path, both.
class CSAXAreaKindEnumSerializer final : public SerializerOf<AreaKind, SAXValueType::string> {
 public:
  enum class Half : BYTE { pair, type };

  constexpr explicit CSAXAreaKindEnumSerializer(Half half) : half_(half) {}

  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override;
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override;
  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override;
  void SetValue(void* member, std::u16string_view below, const EventValue& value) const override;

 private:
  Half half_;
};

inline constexpr CSAXAreaKindEnumSerializer areaPairTypeSerializer(CSAXAreaKindEnumSerializer::Half::pair);
inline constexpr CSAXAreaKindEnumSerializer areaTypeSerializer(CSAXAreaKindEnumSerializer::Half::type);

}  // namespace _sax_util

// The two rows of a kind in a member table, which stand in this order.
constexpr Member AreaPairTypeRow(const MemberRow<AreaKind>& kind) {
  return kind.Element(areaPairTypeElement).Serializer(_sax_util::areaPairTypeSerializer);
}
constexpr Member AreaTypeRow(const MemberRow<AreaKind>& kind) {
  return kind.Element(areaTypeElement)
      .Serializer(_sax_util::areaTypeSerializer)
      .Without(Member::copy | Member::compare | Member::document);
}

// The AddElementAttributes of a class with these rows. Unlike the document path, it declares the prefix for any kind.
HRESULT DeclareAreaKindPrefix(IKVSAXAttributeSink* sink);

}  // namespace tavrin
