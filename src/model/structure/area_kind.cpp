#include "model/structure/area_kind.h"

#include <algorithm>

#include "tavrin/platform/text.h"

namespace tavrin {
namespace {

constexpr StaticBSTR prefixAttribute = u"xmlns:kvs";
constexpr StaticBSTR schemaNamespace = u"urn:korvel-reports:schemas";

struct KindTexts {
  KvAreaSectionKindEnum kind;
  StaticBSTR pair;
  StaticBSTR type;
};

constexpr KindTexts kindTexts[] = {
    {kvAreaSectionKindReportHeader, u"kvs:Report", u"kvs:Header"},
    {kvAreaSectionKindPageHeader, u"kvs:Page", u"kvs:Header"},
    {kvAreaSectionKindGroupHeader, u"kvs:Group", u"kvs:Header"},
    {kvAreaSectionKindDetail, u"kvs:Details", u"kvs:Details"},
    {kvAreaSectionKindGroupFooter, u"kvs:Group", u"kvs:Footer"},
    {kvAreaSectionKindPageFooter, u"kvs:Page", u"kvs:Footer"},
    {kvAreaSectionKindReportFooter, u"kvs:Report", u"kvs:Footer"},
};

// Null for a kind that has none.
const KindTexts* TextsFromKind(KvAreaSectionKindEnum kind) {
  const auto* found = std::ranges::find(kindTexts, kind, &KindTexts::kind);
  return found == std::end(kindTexts) ? nullptr : found;
}

// The prefix is compared as text: another one that is bound to the same namespace does not match.
KvAreaSectionKindEnum AreaKindFromTypes(LPCOLESTR pair, LPCOLESTR type) {
  const auto* found = std::ranges::find_if(kindTexts, [&](const KindTexts& texts) {
    return EqualsIgnoringCase(texts.pair.view(), TextView(pair)) &&
           EqualsIgnoringCase(texts.type.view(), TextView(type));
  });
  return found == std::end(kindTexts) ? kvAreaSectionKindInvalid : found->kind;
}

}  // namespace

namespace _sax_util {

void CSAXAreaKindEnumSerializer::Save(const ElementWriter& parent, const StaticBSTR& /*name*/,
                                      const void* member) const {
  const KindTexts* texts = TextsFromKind(ValueOf(member));
  if (!texts) return;
  parent.SetAttribute(prefixAttribute, schemaNamespace);
  WriteElementBSTR(parent, areaPairTypeElement, texts->pair);
  WriteElementBSTR(parent, areaTypeElement, texts->type);
}

void CSAXAreaKindEnumSerializer::Load(const ElementReader& parent, const StaticBSTR& /*name*/, void* member) const {
  const CComBSTR pair = ReadElementBSTR(parent, areaPairTypeElement);
  ValueOf(member).value = AreaKindFromTypes(pair, ReadElementBSTR(parent, areaTypeElement));
}

void CSAXAreaKindEnumSerializer::Write(const EventWriter& writer, const StaticBSTR& name, const void* member) const {
  if (const KindTexts* texts = TextsFromKind(ValueOf(member))) {
    writer.WriteString(name, half_ == Half::pair ? texts->pair : texts->type);
  }
}

void CSAXAreaKindEnumSerializer::SetValue(void* member, std::u16string_view /*below*/, const EventValue& value) const {
  AreaKind& kind = ValueOf(member);
  if (half_ == Half::pair) {
    kind.AreaPairTypeText = Expect<BSTR>(value);
  } else {
    kind.value = AreaKindFromTypes(kind.AreaPairTypeText, Expect<BSTR>(value));
  }
}

}  // namespace _sax_util

HRESULT DeclareAreaKindPrefix(IKVSAXAttributeSink* sink) {
  if (!sink) return E_FAIL;
  return Guard([&] { Check(sink->AddAttribute(prefixAttribute, schemaNamespace, 0)); });
}

}  // namespace tavrin
