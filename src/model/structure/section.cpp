/*
 * Implements a report section and the collection that holds sections, both as COM objects. For
 * each interface a Description lists the slots that clients see, a data struct holds the fields
 * and the member rows over them, and the class joins the two with accessors that hand a field to
 * Get, Put or GetOrCreate. A new stored property therefore needs a slot, a field, a row and a pair
 * of accessors. The format and the report objects are made on first read, so a new section starts
 * without either.
 */
#include "tavrin/model/structure/section.h"

#include "framework/model/collection.h"
#include "model/structure/area_kind.h"
#include "model/structure/enumerations.h"

namespace tavrin {

// C++ wants an explicit specialisation declared before the first use that would instantiate it, so
// each Description stands ahead of the class built on its interface.
template <>
struct Description<IKVXSection> : DualInterface<IKVXSection> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Section"),
      TAVRIN_PROPERTY(SectionCode, 1, u"property SectionCode"),
      TAVRIN_PROPERTY(Kind, 2, u"The kind of the section."),
      TAVRIN_PROPERTY(Name, 3, u"The name of the section."),
      TAVRIN_PROPERTY(Height, 4, u"The height of the section."),
      TAVRIN_PROPERTY(Format, 5, u"The format of the section."),
      TAVRIN_PROPERTY(ReportObjects, 6, u"The report objects sitting on the section."),
      TAVRIN_PROPERTY(Width, 9, u"The width of the section."),
  };
};

struct CKVXSectionProperties : DataPart<CKVXSectionProperties, IKVXSection> {
  LONG SectionCode = 0;
  // A wrapper around the enumeration: the accessors work on Kind.value, while the rows take the
  // wrapper itself.
  AreaKind Kind;
  CComBSTR Name;
  LONG Width = 0;
  LONG Height = 0;
  CComPtr<IKVXSectionFormat> Format;
  CComPtr<IKVXReportObjects> ReportObjects;

  // Kind has two rows over one field, so a change to the field has to suit both. ReportObjects
  // goes under the element name Objects, and another name there would no longer match files
  // already stored.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(SectionCode),
      AreaPairTypeRow(TAVRIN_MEMBER(Kind)),
      AreaTypeRow(TAVRIN_MEMBER(Kind)),
      TAVRIN_MEMBER(Name),
      TAVRIN_MEMBER(Width),
      TAVRIN_MEMBER(Height),
      TAVRIN_MEMBER(Format),
      TAVRIN_MEMBER(ReportObjects).Element(u"Objects"),
  };
};

class CKVXSection final : public Model<IKVXSection, CKVXSectionProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Section, .name = u"Section"};
  using Interfaces = InterfaceMap<IKVXSection, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_SectionCode(LONG* value) override { return Get(SectionCode, value); }
  HRESULT put_SectionCode(LONG value) override { return Put(SectionCode, value); }
  HRESULT get_Kind(KvAreaSectionKindEnum* value) override { return Get(Kind.value, value); }
  HRESULT put_Kind(KvAreaSectionKindEnum value) override { return Put(Kind.value, value); }
  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_Height(LONG* value) override { return Get(Height, value); }
  HRESULT put_Height(LONG value) override { return Put(Height, value); }
  HRESULT get_Format(IKVXSectionFormat** value) override {
    return GetOrCreate(Format, CLSID_SectionFormat, value, {.failureName = u"ZoruduRectionFormat"});
  }
  HRESULT put_Format(IKVXSectionFormat* value) override { return Put(Format, value); }
  // The first read stores the new collection in the field, and later reads give that same one
  // until put_ReportObjects replaces it.
  HRESULT get_ReportObjects(IKVXReportObjects** value) override {
    return GetOrCreate(ReportObjects, CLSID_ReportObjects, value, {.failureName = u"ReportObjects"});
  }
  HRESULT put_ReportObjects(IKVXReportObjects* value) override { return Put(ReportObjects, value); }
  HRESULT get_Width(LONG* value) override { return Get(Width, value); }
  HRESULT put_Width(LONG value) override { return Put(Width, value); }

  HRESULT AddElementAttributes(IKVSAXAttributeSink* sink) override { return DeclareAreaKindPrefix(sink); }
};
// The class is defined in this source file, so no other translation unit could instantiate ClassOf
// for it; this line emits the function for them to link to.
template ClassObject& ClassOf<CKVXSection>();

template <>
struct Description<IKVXSections> : DualInterface<IKVXSections> {
  static constexpr Slots slots[] = {CollectionMembers(u"Sections", u"Section")};
};

struct CKVXSectionsData : CollectionPart<CKVXSectionsData, IKVXSections> {
  static constexpr Member members[] = {Items(u"Section")};
};

class CKVXSections final : public CloneableCollection<IKVXSections, CKVXSectionsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Sections, .name = u"Sections"};
  using Interfaces = InterfaceMap<IKVXSections, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CKVXSections>();

}  // namespace tavrin
