// The entries of a condition-formula collection, and their XML: for each a "Formula" element with an "ID" and a
// "Value".
#pragma once

#include <map>

#include "framework/persistence/serializers.h"
#include "tavrin/model/formats/condition_formula.h"

namespace tavrin {

struct FormulaMap {
  // What the event reader has seen of the "ID" of the entry that it is in.
  enum class PendingKey : BYTE { none, unknownTag, known };

  std::map<LONG, CComPtr<IKVXConditionFormula>> entries;
  PendingKey pending = PendingKey::none;
  LONG pendingKey = 0;
};

namespace _sax_util {

// An entry whose "ID" is no tag is skipped; of two entries with one key the first stays.
class CSAXEnum2ConditionFormulaMapSerializer final : public SerializerOf<FormulaMap, SAXValueType::container> {
 public:
  constexpr explicit CSAXEnum2ConditionFormulaMapSerializer(const _xml_util::CEnumXmlTag& keys) : keys_(keys) {}

  void Save(const ElementWriter& parent, const StaticBSTR& name, const void* member) const override;
  void Load(const ElementReader& parent, const StaticBSTR& name, void* member) const override;
  void Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const override;
  bool Knows(std::u16string_view below) const override;
  SAXValueType GetValueType(std::u16string_view below) const override;
  void SetValue(void* member, std::u16string_view below, const EventValue& value) const override;
  void OnEndElement(void* member, std::u16string_view below) const override;
  void Reset(void* member) const override { ValueOf(member) = {}; }

 private:
  const _xml_util::CEnumXmlTag& keys_;
};

}  // namespace _sax_util
}  // namespace tavrin
