#include "model/formats/formula_map.h"

#include "framework/errors.h"

namespace tavrin::_sax_util {
namespace {

constexpr StaticBSTR keyElement = u"ID";
constexpr StaticBSTR valueElement = u"Value";

[[noreturn]] void ThrowIncomplete(SourceLocation where = SourceLocation::Current()) {
  ThrowWithMessage(E_UNEXPECTED, u"a Formula element needs an ID and then a Value", where);
}

}  // namespace

void CSAXEnum2ConditionFormulaMapSerializer::Save(const ElementWriter& parent, const StaticBSTR& name,
                                                  const void* member) const {
  for (const auto& entry : ValueOf(member).entries) {
    parent.AppendElement(name, [&](const ElementWriter& item) {
      item.AppendElement(keyElement,
                         [&](const ElementWriter& key) { WriteValueText(key, keys_.ValueToTag(entry.first)); });
      item.AppendElement(valueElement, [&](const ElementWriter& value) { SaveObjectElement(value, entry.second); });
    });
  }
}

void CSAXEnum2ConditionFormulaMapSerializer::Load(const ElementReader& parent, const StaticBSTR& name,
                                                  void* member) const {
  Reset(member);
  for (const ElementReader::Child& child : parent.children()) {
    if (name != child.name.view()) continue;
    const ElementReader item(*child.element, parent.context());
    IXMLDOMElement* keyNode = item.FindChildElement(keyElement);
    IXMLDOMElement* valueNode = item.FindChildElement(valueElement);
    if (!keyNode || !valueNode) ThrowIncomplete();
    // The value of a skipped entry is loaded all the same: a later element may refer to it by its id.
    const CComQIPtr<IKVXConditionFormula> formula(LoadObjectElement(valueNode, parent.context()));
    if (const auto key = keys_.Find(_xml_util::ReadValueText(keyNode).view()))
      ValueOf(member).entries.emplace(*key, formula);
  }
}

void CSAXEnum2ConditionFormulaMapSerializer::Write(const EventWriter& writer, const StaticBSTR& name,
                                                   const void* member) const {
  for (const auto& [key, formula] : ValueOf(member).entries) {
    // A null entry is dropped on this path, and kept on the other.
    if (!CComQIPtr<IKVXmlSerialize>(formula)) continue;
    writer.StartElement(name);
    writer.WriteString(keyElement, keys_.ValueToTag(key));
    writer.WriteObject(valueElement, formula);
    writer.EndElement(name);
  }
}

bool CSAXEnum2ConditionFormulaMapSerializer::Knows(std::u16string_view below) const {
  return keyElement == below || valueElement == below;
}

SAXValueType CSAXEnum2ConditionFormulaMapSerializer::GetValueType(std::u16string_view below) const {
  if (below.empty()) return SAXValueType::container;
  return keyElement == below ? SAXValueType::string : SAXValueType::object;
}

void CSAXEnum2ConditionFormulaMapSerializer::SetValue(void* member, std::u16string_view /*below*/,
                                                      const EventValue& value) const {
  using enum FormulaMap::PendingKey;
  FormulaMap& map = ValueOf(member);
  if (const BSTR* tag = std::get_if<BSTR>(&value)) {
    const auto key = keys_.Find(TextView(*tag));
    map.pending = key ? known : unknownTag;
    map.pendingKey = key.value_or(0);
    return;
  }
  const CComQIPtr<IKVXConditionFormula> formula(Expect<IUnknown*>(value));
  const FormulaMap::PendingKey pending = std::exchange(map.pending, none);
  if (pending == none) ThrowIncomplete();
  if (pending == known && formula) map.entries.emplace(map.pendingKey, formula);
}

void CSAXEnum2ConditionFormulaMapSerializer::OnEndElement(void* member, std::u16string_view below) const {
  if (below.empty()) ValueOf(member).pending = FormulaMap::PendingKey::none;
}

}  // namespace tavrin::_sax_util
