#include "tavrin/model/structure/area.h"

#include "framework/model/collection.h"
#include "model/structure/area_kind.h"
#include "model/structure/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXArea> : DualInterface<IKVXArea> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Area"),
      TAVRIN_PROPERTY(Sections, 1, u"The sections of the area."),
      TAVRIN_PROPERTY(Format, 2, u"The format of the area."),
      TAVRIN_PROPERTY(Name, 3, u"The name of the area."),
      TAVRIN_PROPERTY(Kind, 4, u"The kind of the area."),
      Reserved<9, 0>(),
  };
};

struct IKVXAreaImplData : DataPart<IKVXAreaImplData, IKVXArea> {
  CComPtr<IKVXSections> Sections;
  CComBSTR Name;
  AreaKind Kind;
  CComPtr<IKVXAreaFormat> Format;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Sections),          TAVRIN_MEMBER(Name),   AreaPairTypeRow(TAVRIN_MEMBER(Kind)),
      AreaTypeRow(TAVRIN_MEMBER(Kind)), TAVRIN_MEMBER(Format),
  };
};

template <class Main, class Data>
class IKVXAreaImpl : public Model<Main, Data> {
 public:
  HRESULT get_Sections(IKVXSections** value) final {
    return GetOrCreate(this->Sections, CLSID_Sections, value, {.failureName = u"Sections"});
  }
  HRESULT put_Sections(IKVXSections* value) final { return Put(this->Sections, value); }
  HRESULT get_Format(IKVXAreaFormat** value) final {
    return GetOrCreate(this->Format, CLSID_AreaFormat, value, {.failureName = u"AreaFormat"});
  }
  HRESULT put_Format(IKVXAreaFormat* value) final { return Put(this->Format, value); }
  HRESULT get_Name(BSTR* value) final { return Get(this->Name, value); }
  HRESULT put_Name(BSTR value) final { return Put(this->Name, value); }
  HRESULT get_Kind(KvAreaSectionKindEnum* value) final { return Get(this->Kind.value, value); }
  HRESULT put_Kind(KvAreaSectionKindEnum value) final { return Put(this->Kind.value, value); }

  HRESULT AddElementAttributes(IKVSAXAttributeSink* sink) final { return DeclareAreaKindPrefix(sink); }
};

class CKVXArea final : public IKVXAreaImpl<IKVXArea, IKVXAreaImplData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Area, .name = u"Area"};
  using Interfaces = InterfaceMap<IKVXArea, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;
};
template ClassObject& ClassOf<CKVXArea>();

template <>
struct Description<IKVXMultiColumnArea> : DualInterface<IKVXMultiColumnArea, IKVXArea> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(DetailWidth, 40, u"property DetailWidth"),
      TAVRIN_PROPERTY(DetailHeight, 41, u"property DetailHeight"),
      TAVRIN_PROPERTY(HorizontalGap, 42, u"property HorizontalGap"),
  };
};

struct CKVXMultiColumnAreaData : DataPart<CKVXMultiColumnAreaData, IKVXMultiColumnArea, IKVXAreaImplData> {
  LONG HorizontalGap = 0;
  LONG DetailHeight = 0;
  LONG DetailWidth = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(HorizontalGap),
      TAVRIN_MEMBER(DetailHeight),
      TAVRIN_MEMBER(DetailWidth),
  };
};

class CKVXMultiColumnArea final : public IKVXAreaImpl<IKVXMultiColumnArea, CKVXMultiColumnAreaData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_MultiColumnArea, .name = u"MultiColumnArea", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IDispatch, IKVXMultiColumnArea, IKVXArea, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_DetailWidth(LONG* value) override { return Get(DetailWidth, value); }
  HRESULT put_DetailWidth(LONG value) override { return Put(DetailWidth, value); }
  HRESULT get_DetailHeight(LONG* value) override { return Get(DetailHeight, value); }
  HRESULT put_DetailHeight(LONG value) override { return Put(DetailHeight, value); }
  HRESULT get_HorizontalGap(LONG* value) override { return Get(HorizontalGap, value); }
  HRESULT put_HorizontalGap(LONG value) override { return Put(HorizontalGap, value); }
};
template ClassObject& ClassOf<CKVXMultiColumnArea>();

template <>
struct Description<IKVXAreas> : DualInterface<IKVXAreas> {
  static constexpr Slots slots[] = {CollectionMembers(u"Areas", u"Area")};
};

struct CKVXAreasData : CollectionPart<CKVXAreasData, IKVXAreas> {
  static constexpr Member members[] = {Items(u"Area")};
};

class CKVXAreas final : public CloneableCollection<IKVXAreas, CKVXAreasData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Areas, .name = u"Areas"};
  using Interfaces = InterfaceMap<IKVXAreas, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CKVXAreas>();

}  // namespace tavrin
