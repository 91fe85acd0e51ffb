#include "tavrin/model/structure/report_definition.h"

#include <string>

#include "framework/model/model.h"
#include "model/structure/enumerations.h"
#include "model/structure/lookups.h"

namespace tavrin {
namespace {

// Writes the style and its chart flag as two tags with a comma between them, and reads any list of tags.
class CSAXZoruduRtyleEnumSerializer final : public _sax_util::SerializerOf<KvZoruduRtyleEnum, SAXValueType::string> {
 public:
  void Save(const _xml_util::ElementWriter& parent, const StaticBSTR& name, const void* member) const override {
    WriteElementBSTR(parent, name, WriteZoruduRtyleText(ValueOf(member)));
  }
  void Load(const _xml_util::ElementReader& parent, const StaticBSTR& name, void* member) const override {
    ValueOf(member) = Parse(ReadElementBSTR(parent, name));
  }
  void Write(const _sax_util::EventWriter& writer, const StaticBSTR& name, const void* member) const override {
    writer.WriteString(name, WriteZoruduRtyleText(ValueOf(member)));
  }
  void SetValue(void* member, std::u16string_view /*below*/, const _sax_util::EventValue& value) const override {
    if (BSTR text = _sax_util::Expect<BSTR>(value)) ValueOf(member) = Parse(text);
  }

 private:
  static constexpr const _xml_util::CEnumXmlTag& tags = tagMap<KvZoruduRtyleEnum>;

  static CComBSTR WriteZoruduRtyleText(KvZoruduRtyleEnum style) {
    std::u16string text = tags.ValueToTag(style & kvZoruduRtyleMask);
    if (style & kvZoruduRtyleWithChart) text.append(u",").append(tags.ValueToTag(kvZoruduRtyleWithChart));
    return CComBSTR(text);
  }

  static KvZoruduRtyleEnum Parse(LPCOLESTR text) {
    return static_cast<KvZoruduRtyleEnum>(tags.ParseBitwiseEnumTags(TextView(text)));
  }
};

// The body of a lookup: hands out what `find` gives, with S_FALSE for null.
template <class Interface, class Find>
HRESULT HandOutFound(Interface** result, Find find) {
  if (!result) return E_POINTER;
  *result = nullptr;
  return Guard([&] {
    *result = find().Detach();
    return *result ? S_OK : S_FALSE;
  });
}

std::u16string_view SoughtName(LPCOLESTR name) {
  if (!name) throw ComError(E_INVALIDARG);
  return name;
}

}  // namespace

template <>
struct Description<KvRptrReportFlagEnum> : Enumeration {
  static constexpr GUID guid = "{BD1CA488-6C33-43A3-832C-5C37F06BFBDF}"_guid;
  static constexpr bool hidden = true;
  static constexpr std::optional<LONG> defaultValue = kvRptrReportFlagFalse;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvRptrReportFlagFalse, u"False"),
      TAVRIN_CONSTANT(kvRptrReportFlagTrue, u"True"),
  };
};

template <>
struct Description<KvReportKindEnum> : Enumeration {
  static constexpr GUID guid = "{697CAED5-FA52-43E7-BA6F-EA77EF667490}"_guid;
  static constexpr LPCOLESTR help = u"Specifies report kind.";
  static constexpr std::optional<LONG> defaultValue = kvReportKindColumnarReport;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvReportKindColumnarReport, u"ColumnarReport"),
      TAVRIN_CONSTANT(kvReportKindLabelReport, u"LabelReport"),
      TAVRIN_CONSTANT(kvReportKindMultiColumnReport, u"MultiColumnReport"),
  };
};

template <>
struct Description<IKVXReportDefinition> : DualInterface<IKVXReportDefinition> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ReportDefinition"),
      TAVRIN_PROPERTY(Areas, 1, u"property Areas"),
      Reserved<4, 1>(),
      TAVRIN_PROPERTY(ZoruduRtyle, 4, u"property ZoruduRtyle").PutFirst(),
      TAVRIN_METHOD(FindSectionByName, 5, u"Returns the section with the specified name (case-insensitive).")
          .Parameters(u"Name"),
      TAVRIN_METHOD(FindObjectByName, 6, u"Returns the object with the specified name (case-insensitive).")
          .Parameters(u"Name"),
      TAVRIN_PROPERTY(RptrReportFlag, 7, u"property RptrReportFlag").PutFirst(),
      TAVRIN_READ_ONLY(ReportHeaderArea, 10, u"Returns report header area."),
      TAVRIN_READ_ONLY(ReportFooterArea, 11, u"Returns report footer area."),
      TAVRIN_READ_ONLY(PageHeaderArea, 12, u"Returns page header area."),
      TAVRIN_READ_ONLY(PageFooterArea, 13, u"Returns page footer area."),
      TAVRIN_READ_ONLY(DetailArea, 14, u"Returns detail area."),
      TAVRIN_READ_ONLY(GroupHeaderArea, 15, u"Returns group header area.").Parameters(u"Index"),
      TAVRIN_READ_ONLY(GroupFooterArea, 16, u"Returns group footer area.").Parameters(u"Index"),
      TAVRIN_PROPERTY(ReportKind, 17, u"property ReportKind").PutFirst(),
  };
};

struct CQXReportDefinitionProperties : DataPart<CQXReportDefinitionProperties, IKVXReportDefinition> {
  CComPtr<IKVXAreas> Areas;
  KvZoruduRtyleEnum ZoruduRtyle = kvZoruduRtyleNone;
  KvRptrReportFlagEnum RptrReportFlag = kvRptrReportFlagFalse;
  KvReportKindEnum ReportKind = kvReportKindColumnarReport;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Areas),
      TAVRIN_MEMBER(ZoruduRtyle).Serializer<CSAXZoruduRtyleEnumSerializer>(),
      TAVRIN_MEMBER(RptrReportFlag),
      TAVRIN_MEMBER(ReportKind),
  };
};

class CQXReportDefinition final : public Model<IKVXReportDefinition, CQXReportDefinitionProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportDefinition, .name = u"ReportDefinition"};
  using Interfaces = InterfaceMap<IKVXReportDefinition, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_Areas(IKVXAreas** value) override {
    return GetOrCreate(Areas, CLSID_Areas, value, {.failureName = u"Areas"});
  }
  HRESULT put_Areas(IKVXAreas* value) override { return Put(Areas, value); }
  HRESULT get_ZoruduRtyle(KvZoruduRtyleEnum* value) override { return Get(ZoruduRtyle, value); }
  HRESULT put_ZoruduRtyle(KvZoruduRtyleEnum value) override { return Put(ZoruduRtyle, value); }
  HRESULT get_RptrReportFlag(KvRptrReportFlagEnum* value) override { return Get(RptrReportFlag, value); }
  HRESULT put_RptrReportFlag(KvRptrReportFlagEnum value) override { return Put(RptrReportFlag, value); }
  HRESULT get_ReportKind(KvReportKindEnum* value) override { return Get(ReportKind, value); }
  HRESULT put_ReportKind(KvReportKindEnum value) override { return Put(ReportKind, value); }

  HRESULT FindSectionByName(BSTR name, IKVXSection** section) override {
    return HandOutFound(section, [&] { return FindSection(Areas, SoughtName(name)); });
  }
  HRESULT FindObjectByName(BSTR name, IKVXReportObject** object) override {
    return HandOutFound(object, [&] { return FindObject(Areas, SoughtName(name)); });
  }

  HRESULT get_ReportHeaderArea(IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindAreaFromTop(Areas, kvAreaSectionKindReportHeader); });
  }
  HRESULT get_ReportFooterArea(IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindAreaFromBottom(Areas, kvAreaSectionKindReportFooter); });
  }
  HRESULT get_PageHeaderArea(IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindAreaFromTop(Areas, kvAreaSectionKindPageHeader); });
  }
  HRESULT get_PageFooterArea(IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindAreaFromBottom(Areas, kvAreaSectionKindPageFooter); });
  }
  HRESULT get_DetailArea(IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindDetailArea(Areas); });
  }
  HRESULT get_GroupHeaderArea(LONG index, IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindAreaFromTop(Areas, kvAreaSectionKindGroupHeader, index); });
  }
  HRESULT get_GroupFooterArea(LONG index, IKVXArea** area) override {
    return HandOutFound(area, [&] { return FindAreaFromBottom(Areas, kvAreaSectionKindGroupFooter, index); });
  }
};
template ClassObject& ClassOf<CQXReportDefinition>();

}  // namespace tavrin
