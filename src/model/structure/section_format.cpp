/*
 * Implements the settings of a section: page breaks, suppression, colours, CSS class, page
 * orientation and the formulas that override them. The object only stores these values, and
 * nothing here acts on them. Each value lives in a field of the data struct, passes to and from
 * clients through Get and Put, and has a row that gives its stored form. The stored names often
 * differ from the property names, so the two lists have to be kept in step by hand. The condition
 * formulas are the one child object, made on first read.
 */
#include "tavrin/model/structure/section_format.h"

#include "framework/model/model.h"
#include "model/structure/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXSectionFormat> : DualInterface<IKVXSectionFormat> {
  // The number in each entry is the property's dispatch id, which clients may have compiled in, so
  // an id has to stay with its property. The entries follow the ids, not the order of the fields
  // or of the rows below.
  static constexpr Slots slots[] = {
      CloneableMembers(u"SectionFormat"),
      TAVRIN_PROPERTY(EnableSuppress, 1, u"True if the section is suppressed."),
      TAVRIN_PROPERTY(EnablePrintAtBottomOfPage, 2,
                      u"True if each group value is printed only at the bottom of a page."),
      TAVRIN_PROPERTY(EnableNewPageAfter, 3, u"True if a new page is inserted after the section."),
      TAVRIN_PROPERTY(EnableNewPageBefore, 4, u"True if a new page is inserted before the section."),
      TAVRIN_PROPERTY(EnableKeepTogether, 5, u"True if the section is printed in the same page."),
      TAVRIN_PROPERTY(EnableSuppressIfBlank, 6, u"True if the section is suppressed when it is blank."),
      TAVRIN_PROPERTY(EnableResetPageNumberAfter, 7, u"True if page number is reset to 1 after the section."),
      TAVRIN_PROPERTY(EnableUnderlaySection, 8, u"True if the section is to underlay the following sections."),
      TAVRIN_PROPERTY(CssClass, 9, u"The name of class. Can be used in CSS."),
      TAVRIN_PROPERTY(BackgroundColor, 10, u"Background color"),
      TAVRIN_PROPERTY(ConditionFormulas, 11, u"Condition formulas used to override the section format properties."),
      TAVRIN_PROPERTY(PageOrientation, 12, u"Page orientation. Used for customized pagination."),
  };
};

struct CKVXSectionFormatProperties : DataPart<CKVXSectionFormatProperties, IKVXSectionFormat> {
  CComBSTR CssClass;
  // Not the same value as OLE white, which is 0x00FFFFFF, so a test for white does not match a new
  // object.
  OLE_COLOR BackgroundColor = 0xFFFFFFFF;
  bool EnableSuppress = false;
  bool EnableNewPageAfter = false;
  bool EnableNewPageBefore = false;
  // The one switch that starts on; the other seven start off. A section that has to be allowed to
  // split needs an explicit VARIANT_FALSE.
  bool EnableKeepTogether = true;
  bool EnablePrintAtBottomOfPage = false;
  bool EnableResetPageNumberAfter = false;
  bool EnableSuppressIfBlank = false;
  bool EnableUnderlaySection = false;
  // Null until the first read through get_ConditionFormulas or until a client puts one.
  CComPtr<IKVXSectionAreaFormatConditionFormulas> ConditionFormulas;
  KvPaperOrientationEnum PageOrientation = kvPaperOrientationDefault;

  // Each switch is stored without its Enable prefix, for example EnableNewPageAfter as
  // NewPageAfter, and BackgroundColor is stored as BackColor. These strings are part of the file
  // format: changing one would cut the field off from values already saved. CssClass,
  // ConditionFormulas and PageOrientation keep their own names. NullWhenEmpty is there because
  // merely reading ConditionFormulas creates the object, and an empty one should count as none.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(CssClass),
      TAVRIN_MEMBER(BackgroundColor).Element(u"BackColor"),
      TAVRIN_MEMBER(EnableSuppress).Element(u"Suppress"),
      TAVRIN_MEMBER(EnableNewPageAfter).Element(u"NewPageAfter"),
      TAVRIN_MEMBER(EnableNewPageBefore).Element(u"NewPageBefore"),
      TAVRIN_MEMBER(EnableKeepTogether).Element(u"KeepTogether"),
      TAVRIN_MEMBER(EnablePrintAtBottomOfPage).Element(u"PrintAtBottomOfPage"),
      TAVRIN_MEMBER(EnableResetPageNumberAfter).Element(u"ResetPageNumberAfter"),
      TAVRIN_MEMBER(EnableSuppressIfBlank).Element(u"SuppressIfBlank"),
      TAVRIN_MEMBER(EnableUnderlaySection).Element(u"UnderlaySection"),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
      TAVRIN_MEMBER(PageOrientation),
  };
};

class CKVXSectionFormat final : public Model<IKVXSectionFormat, CKVXSectionFormatProperties> {
 public:
  // The interface map below also lists ISPersistXmlContentReference, so a query for it succeeds on
  // a format, whereas the map of a section has no such entry.
  static constexpr CoClass coclass = {.id = CLSID_SectionFormat, .name = u"SectionFormat"};
  using Interfaces =
      InterfaceMap<IKVXSectionFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  // The switches are held as bool but cross the interface as VARIANT_BOOL, so Get and Put have to
  // convert and not just copy: VARIANT_TRUE is -1 in 16 bits, while a bool that is true converts
  // to 1. A raw copy would give clients a 1, which fails a comparison with VARIANT_TRUE.
  HRESULT get_EnableSuppress(VARIANT_BOOL* value) override { return Get(EnableSuppress, value); }
  HRESULT put_EnableSuppress(VARIANT_BOOL value) override { return Put(EnableSuppress, value); }
  HRESULT get_EnablePrintAtBottomOfPage(VARIANT_BOOL* value) override { return Get(EnablePrintAtBottomOfPage, value); }
  HRESULT put_EnablePrintAtBottomOfPage(VARIANT_BOOL value) override { return Put(EnablePrintAtBottomOfPage, value); }
  HRESULT get_EnableNewPageAfter(VARIANT_BOOL* value) override { return Get(EnableNewPageAfter, value); }
  HRESULT put_EnableNewPageAfter(VARIANT_BOOL value) override { return Put(EnableNewPageAfter, value); }
  HRESULT get_EnableNewPageBefore(VARIANT_BOOL* value) override { return Get(EnableNewPageBefore, value); }
  HRESULT put_EnableNewPageBefore(VARIANT_BOOL value) override { return Put(EnableNewPageBefore, value); }
  HRESULT get_EnableKeepTogether(VARIANT_BOOL* value) override { return Get(EnableKeepTogether, value); }
  HRESULT put_EnableKeepTogether(VARIANT_BOOL value) override { return Put(EnableKeepTogether, value); }
  HRESULT get_EnableSuppressIfBlank(VARIANT_BOOL* value) override { return Get(EnableSuppressIfBlank, value); }
  HRESULT put_EnableSuppressIfBlank(VARIANT_BOOL value) override { return Put(EnableSuppressIfBlank, value); }
  HRESULT get_EnableResetPageNumberAfter(VARIANT_BOOL* value) override {
    return Get(EnableResetPageNumberAfter, value);
  }
  HRESULT put_EnableResetPageNumberAfter(VARIANT_BOOL value) override { return Put(EnableResetPageNumberAfter, value); }
  HRESULT get_EnableUnderlaySection(VARIANT_BOOL* value) override { return Get(EnableUnderlaySection, value); }
  HRESULT put_EnableUnderlaySection(VARIANT_BOOL value) override { return Put(EnableUnderlaySection, value); }
  HRESULT get_CssClass(BSTR* value) override { return Get(CssClass, value); }
  HRESULT put_CssClass(BSTR value) override { return Put(CssClass, value); }
  HRESULT get_BackgroundColor(OLE_COLOR* value) override { return Get(BackgroundColor, value); }
  HRESULT put_BackgroundColor(OLE_COLOR value) override { return Put(BackgroundColor, value); }
  // Reading changes the object: the first call creates the formulas and keeps them in the field,
  // so later calls return the same object and edits made through it stay with this format.
  HRESULT get_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_SectionAreaFormatConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXSectionAreaFormatConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }
  HRESULT get_PageOrientation(KvPaperOrientationEnum* value) override { return Get(PageOrientation, value); }
  // Stores the value in the field and nothing more; no other setting, such as the new page
  // switches, is adjusted to match it.
  HRESULT put_PageOrientation(KvPaperOrientationEnum value) override { return Put(PageOrientation, value); }
};
template ClassObject& ClassOf<CKVXSectionFormat>();

}  // namespace tavrin
