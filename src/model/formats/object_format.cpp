#include "tavrin/model/formats/object_format.h"

#include "framework/model/model.h"
#include "model/formats/enumerations.h"

namespace tavrin {

template <>
struct Description<KvHyperlinkTypeEnum> : Enumeration {
  static constexpr GUID guid = "{C0514A5A-ACA7-4430-A883-8F6BBF6AF56A}"_guid;
  static constexpr LPCOLESTR help = u"Specifies the type of hyperlink.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvHyperlinkTypeWebsite, u"Website", u"A link to a static web address."),
      TAVRIN_CONSTANT(kvHyperlinkTypeEmail, u"Email", u"Create a mailto address."),
      TAVRIN_CONSTANT(kvHyperlinkTypeHtml, u"Html",
                      u"A hyperlink to a file on a specific computer or networked computer."),
      TAVRIN_CONSTANT(kvHyperlinkTypeKorvelReport, u"KorvelReport", u"A link to another report."),
      TAVRIN_CONSTANT(kvHyperlinkTypeWebsiteFieldValue, u"WebsiteFieldValue",
                      u"A hyperlink from the field you selected."),
      TAVRIN_CONSTANT(kvHyperlinkTypeEmailFieldValue, u"EmailFieldValue",
                      u"An email hyperlink from the field you selected."),
      TAVRIN_CONSTANT(kvHyperlinkTypeUndefined, u"Undefined", u"No hyperlink."),
      TAVRIN_CONSTANT(kvHyperlinkTypeDrilldown, u"Drilldown",
                      u"A hyperlink so that the Ostrelle can emulate the drill-down functionality of Korvel Zorudur."),
      TAVRIN_CONSTANT(kvHyperlinkTypeReportObject, u"ReportObject",
                      u"A hyperlink for linking objects in the same or different reports."),
  };
};

template <>
struct Description<KvTextRotationAngleEnum> : Enumeration {
  static constexpr GUID guid = "{587E4C6D-C1D9-409A-A241-5AAC68903DEA}"_guid;
  static constexpr LPCOLESTR help = u"Specifies text rotation angle.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvRotationAngleRotate0, u"Rotate0", u"0 degree."),
      TAVRIN_CONSTANT(kvRotationAngleRotate90, u"Rotate90", u"90 degree."),
      TAVRIN_CONSTANT(kvRotationAngleRotate270, u"Rotate270", u"270 degree."),
  };
};

template <>
struct Description<IKVXObjectFormat> : DualInterface<IKVXObjectFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ObjectFormat"),
      TAVRIN_PROPERTY(EnableSuppress, 1, u"True if the object is suppressed."),
      TAVRIN_PROPERTY(EnableKeepTogether, 2, u"True if keeps objects together on the same page."),
      TAVRIN_PROPERTY(EnableCloseAtPageBreak, 3, u"True if closes border on page break."),
      TAVRIN_PROPERTY(HorizontalAlignment, 4, u"Horizontal alignment for the field."),
      TAVRIN_PROPERTY(EnableCanGrow, 5, u"True if to expand the object frame vertically."),
      TAVRIN_PROPERTY(ToolTipText, 6, u"Tool tip text"),
      TAVRIN_PROPERTY(CssClass, 9, u"Css class name"),
      TAVRIN_PROPERTY(HyperlinkType, 10, u"The type of hyperlink."),
      TAVRIN_PROPERTY(HyperlinkText, 11, u"Hyperlink text content."),
      TAVRIN_PROPERTY(TextRotationAngle, 12, u"Text rotation angle"),
      TAVRIN_PROPERTY(ConditionFormulas, 20, u"Condition formulas used to oberride properties of ObjectFormat."),
  };
};

struct CQXObjectFormatProperties : DataPart<CQXObjectFormatProperties, IKVXObjectFormat> {
  bool EnableSuppress = false;
  bool EnableKeepTogether = true;
  bool EnableCloseAtPageBreak = true;
  KvAlignmentEnum HorizontalAlignment = kvAlignmentDefault;
  bool EnableCanGrow = false;
  CComBSTR ToolTipText;
  CComBSTR CssClass;
  KvHyperlinkTypeEnum HyperlinkType = kvHyperlinkTypeUndefined;
  CComBSTR HyperlinkText;
  KvTextRotationAngleEnum TextRotationAngle = kvRotationAngleRotate0;
  CComPtr<IKVXObjectFormatConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(EnableCanGrow).Element(u"CanGrow"),
      TAVRIN_MEMBER(EnableSuppress).Element(u"Suppress"),
      TAVRIN_MEMBER(EnableCloseAtPageBreak).Element(u"CloseAtPageBreak"),
      TAVRIN_MEMBER(EnableKeepTogether).Element(u"KeepTogether"),
      TAVRIN_MEMBER(HorizontalAlignment),
      TAVRIN_MEMBER(ToolTipText),
      TAVRIN_MEMBER(CssClass),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
      TAVRIN_MEMBER(HyperlinkText),
      TAVRIN_MEMBER(HyperlinkType),
      TAVRIN_MEMBER(TextRotationAngle),
  };
};

class CQXObjectFormat final : public Model<IKVXObjectFormat, CQXObjectFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ObjectFormat, .name = u"ObjectFormat"};
  using Interfaces =
      InterfaceMap<IKVXObjectFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_EnableSuppress(VARIANT_BOOL* value) override { return Get(EnableSuppress, value); }
  HRESULT put_EnableSuppress(VARIANT_BOOL value) override { return Put(EnableSuppress, value); }
  HRESULT get_EnableKeepTogether(VARIANT_BOOL* value) override { return Get(EnableKeepTogether, value); }
  HRESULT put_EnableKeepTogether(VARIANT_BOOL value) override { return Put(EnableKeepTogether, value); }
  HRESULT get_EnableCloseAtPageBreak(VARIANT_BOOL* value) override { return Get(EnableCloseAtPageBreak, value); }
  HRESULT put_EnableCloseAtPageBreak(VARIANT_BOOL value) override { return Put(EnableCloseAtPageBreak, value); }
  HRESULT get_HorizontalAlignment(KvAlignmentEnum* value) override { return Get(HorizontalAlignment, value); }
  HRESULT put_HorizontalAlignment(KvAlignmentEnum value) override { return Put(HorizontalAlignment, value); }
  HRESULT get_EnableCanGrow(VARIANT_BOOL* value) override { return Get(EnableCanGrow, value); }
  HRESULT put_EnableCanGrow(VARIANT_BOOL value) override { return Put(EnableCanGrow, value); }
  HRESULT get_ToolTipText(BSTR* value) override { return Get(ToolTipText, value); }
  HRESULT put_ToolTipText(BSTR value) override { return Put(ToolTipText, value); }
  HRESULT get_CssClass(BSTR* value) override { return Get(CssClass, value); }
  HRESULT put_CssClass(BSTR value) override { return Put(CssClass, value); }
  HRESULT get_HyperlinkType(KvHyperlinkTypeEnum* value) override { return Get(HyperlinkType, value); }
  HRESULT put_HyperlinkType(KvHyperlinkTypeEnum value) override { return Put(HyperlinkType, value); }
  HRESULT get_HyperlinkText(BSTR* value) override { return Get(HyperlinkText, value); }
  HRESULT put_HyperlinkText(BSTR value) override { return Put(HyperlinkText, value); }
  HRESULT get_TextRotationAngle(KvTextRotationAngleEnum* value) override { return Get(TextRotationAngle, value); }
  HRESULT put_TextRotationAngle(KvTextRotationAngleEnum value) override { return Put(TextRotationAngle, value); }
  HRESULT get_ConditionFormulas(IKVXObjectFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_ObjectFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXObjectFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
};
template ClassObject& ClassOf<CQXObjectFormat>();

}  // namespace tavrin
