#include "tavrin/model/structure/area_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXAreaFormat> : DualInterface<IKVXAreaFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"AreaFormat"),
      TAVRIN_PROPERTY(EnableHideForDrillDown, 1, u"True if the area is hidden, but available for drilldown."),
      TAVRIN_PROPERTY(EnableSuppress, 2, u"True if the area is suppressed."),
      TAVRIN_PROPERTY(EnableNewPageAfter, 3, u"True if a new page is inserted after the area is printed."),
      TAVRIN_PROPERTY(EnableNewPageBefore, 4, u"True if a new page is inserted before the area is printed."),
      TAVRIN_PROPERTY(EnableKeepTogether, 5, u"True if to print the area in the same page."),
      TAVRIN_PROPERTY(EnablePrintAtBottomOfPage, 6, u"True if each group value is printed at the bottom of the page."),
      TAVRIN_PROPERTY(EnableResetPageNumberAfter, 7, u"True if the page number after the area is reset to 1."),
      TAVRIN_PROPERTY(ConditionFormulas, 8, u"Condition formulas used to override the area format properties"),
      TAVRIN_PROPERTY(VisibleRecordNumberPerPage, 9, u"Number of visible records per page"),
      TAVRIN_PROPERTY(EnableClampPageFooter, 10, u"True if page footer is clamped to the end of the preceding section"),
      Reserved<9, 0>(),
  };
};

struct IKVXAreaFormatImplData : DataPart<IKVXAreaFormatImplData, IKVXAreaFormat> {
  bool EnableSuppress = true;  // On purpose, although a new section is not suppressed.
  bool EnableNewPageAfter = false;
  bool EnableNewPageBefore = false;
  bool EnableKeepTogether = false;
  bool EnableResetPageNumberAfter = false;
  bool EnablePrintAtBottomOfPage = false;
  bool EnableHideForDrillDown = false;
  CComPtr<IKVXSectionAreaFormatConditionFormulas> ConditionFormulas;
  LONG VisibleRecordNumberPerPage = 0;
  bool EnableClampPageFooter = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(EnableSuppress).Element(u"Suppress"),
      TAVRIN_MEMBER(EnableNewPageAfter).Element(u"NewPageAfter"),
      TAVRIN_MEMBER(EnableNewPageBefore).Element(u"NewPageBefore"),
      TAVRIN_MEMBER(EnableKeepTogether).Element(u"KeepTogether"),
      TAVRIN_MEMBER(EnableResetPageNumberAfter).Element(u"ResetPageNumberAfter"),
      TAVRIN_MEMBER(EnablePrintAtBottomOfPage).Element(u"PrintAtBottomOfPage"),
      TAVRIN_MEMBER(EnableHideForDrillDown).Element(u"Hide"),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
      TAVRIN_MEMBER(VisibleRecordNumberPerPage),
      TAVRIN_MEMBER(EnableClampPageFooter),
  };
};

template <class Main, class Data>
class IKVXAreaFormatImpl : public Model<Main, Data> {
 public:
  HRESULT get_EnableHideForDrillDown(VARIANT_BOOL* value) final { return Get(this->EnableHideForDrillDown, value); }
  HRESULT put_EnableHideForDrillDown(VARIANT_BOOL value) final { return Put(this->EnableHideForDrillDown, value); }
  HRESULT get_EnableSuppress(VARIANT_BOOL* value) final { return Get(this->EnableSuppress, value); }
  HRESULT put_EnableSuppress(VARIANT_BOOL value) final { return Put(this->EnableSuppress, value); }
  HRESULT get_EnableNewPageAfter(VARIANT_BOOL* value) final { return Get(this->EnableNewPageAfter, value); }
  HRESULT put_EnableNewPageAfter(VARIANT_BOOL value) final { return Put(this->EnableNewPageAfter, value); }
  HRESULT get_EnableNewPageBefore(VARIANT_BOOL* value) final { return Get(this->EnableNewPageBefore, value); }
  HRESULT put_EnableNewPageBefore(VARIANT_BOOL value) final { return Put(this->EnableNewPageBefore, value); }
  HRESULT get_EnableKeepTogether(VARIANT_BOOL* value) final { return Get(this->EnableKeepTogether, value); }
  HRESULT put_EnableKeepTogether(VARIANT_BOOL value) final { return Put(this->EnableKeepTogether, value); }
  HRESULT get_EnablePrintAtBottomOfPage(VARIANT_BOOL* value) final {
    return Get(this->EnablePrintAtBottomOfPage, value);
  }
  HRESULT put_EnablePrintAtBottomOfPage(VARIANT_BOOL value) final {
    return Put(this->EnablePrintAtBottomOfPage, value);
  }
  HRESULT get_EnableResetPageNumberAfter(VARIANT_BOOL* value) final {
    return Get(this->EnableResetPageNumberAfter, value);
  }
  HRESULT put_EnableResetPageNumberAfter(VARIANT_BOOL value) final {
    return Put(this->EnableResetPageNumberAfter, value);
  }
  HRESULT get_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas** value) final {
    return GetOrCreate(this->ConditionFormulas, CLSID_SectionAreaFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas* value) final {
    return Put(this->ConditionFormulas, value);
  }
  HRESULT get_VisibleRecordNumberPerPage(LONG* value) final { return Get(this->VisibleRecordNumberPerPage, value); }
  HRESULT put_VisibleRecordNumberPerPage(LONG value) final { return Put(this->VisibleRecordNumberPerPage, value); }
  HRESULT get_EnableClampPageFooter(VARIANT_BOOL* value) final { return Get(this->EnableClampPageFooter, value); }
  HRESULT put_EnableClampPageFooter(VARIANT_BOOL value) final { return Put(this->EnableClampPageFooter, value); }
};

class CKVXAreaFormat final : public IKVXAreaFormatImpl<IKVXAreaFormat, IKVXAreaFormatImplData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_AreaFormat, .name = u"AreaFormat"};
  using Interfaces =
      InterfaceMap<IKVXAreaFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;
};
template ClassObject& ClassOf<CKVXAreaFormat>();

template <>
struct Description<IKVXGroupAreaFormat> : DualInterface<IKVXGroupAreaFormat, IKVXAreaFormat> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(EnableRepeatGroupHeader, 50, u"property EnableRepeatGroupHeader"),
      TAVRIN_PROPERTY(EnableKeepGroupTogether, 51, u"property EnableKeepGroupTogether"),
      TAVRIN_PROPERTY(VisibleGroupNumberPerPage, 52, u"property VisibleGroupNumberPerPage"),
  };
};

struct CKVXGroupAreaFormatData : DataPart<CKVXGroupAreaFormatData, IKVXGroupAreaFormat, IKVXAreaFormatImplData> {
  bool EnableRepeatGroupHeader = false;
  bool EnableKeepGroupTogether = false;
  LONG VisibleGroupNumberPerPage = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(EnableRepeatGroupHeader).Element(u"RepeatGroupHeader"),
      TAVRIN_MEMBER(EnableKeepGroupTogether).Element(u"KeepGroupTogether"),
      TAVRIN_MEMBER(VisibleGroupNumberPerPage),
  };
};

class CKVXGroupAreaFormat final : public IKVXAreaFormatImpl<IKVXGroupAreaFormat, CKVXGroupAreaFormatData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_GroupAreaFormat, .name = u"GroupAreaFormat", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IDispatch, IKVXGroupAreaFormat, IKVXAreaFormat, XmlInterfaces,
                                  ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_EnableRepeatGroupHeader(VARIANT_BOOL* value) override { return Get(EnableRepeatGroupHeader, value); }
  HRESULT put_EnableRepeatGroupHeader(VARIANT_BOOL value) override { return Put(EnableRepeatGroupHeader, value); }
  HRESULT get_EnableKeepGroupTogether(VARIANT_BOOL* value) override { return Get(EnableKeepGroupTogether, value); }
  HRESULT put_EnableKeepGroupTogether(VARIANT_BOOL value) override { return Put(EnableKeepGroupTogether, value); }
  HRESULT get_VisibleGroupNumberPerPage(LONG* value) override { return Get(VisibleGroupNumberPerPage, value); }
  HRESULT put_VisibleGroupNumberPerPage(LONG value) override { return Put(VisibleGroupNumberPerPage, value); }
};
template ClassObject& ClassOf<CKVXGroupAreaFormat>();

}  // namespace tavrin
