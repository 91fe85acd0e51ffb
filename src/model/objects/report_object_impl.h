// The base of every report object. A kind names itself, its interface and, if it has them, its own data part and its
// first size:
//
//   struct CQXFieldObjectProperties
//       : DataPart<CQXFieldObjectProperties, IKVXFieldObject, IKVXReportObjectImplData> { ... };
//   class CQXFieldObject final
//       : public IKVXReportObjectImpl<kvReportObjectKindField, IKVXFieldObject, CQXFieldObjectProperties, lineOfText> {
//     ...
//   };
#pragma once

#include "framework/model/model.h"
#include "tavrin/model/objects/report_object.h"

namespace tavrin {

template <>
struct Description<KvReportObjectKindEnum> : Enumeration {
  static constexpr GUID guid = "{F8D42F8F-70BF-4D9E-A2D6-78827BED7CD3}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvReportObjectKindInvalid, u"Invalid"),
      TAVRIN_CONSTANT(kvReportObjectKindField, u"Field"),
      TAVRIN_CONSTANT(kvReportObjectKindText, u"Text"),
      TAVRIN_CONSTANT(kvReportObjectKindLine, u"Line"),
      TAVRIN_CONSTANT(kvReportObjectKindBox, u"Box"),
      TAVRIN_CONSTANT(kvReportObjectKindSubreport, u"Subreport"),
      TAVRIN_CONSTANT(kvReportObjectKindPicture, u"Picture"),
      TAVRIN_CONSTANT(kvReportObjectKindChart, u"Chart"),
      TAVRIN_CONSTANT(kvReportObjectKindCrosstab, u"Crosstab"),
      TAVRIN_CONSTANT(kvReportObjectKindBlobField, u"BlobField"),
      TAVRIN_CONSTANT(kvReportObjectKindMap, u"Map"),
      TAVRIN_CONSTANT(kvReportObjectKindOlapGrid, u"OlapGrid"),
      TAVRIN_CONSTANT(kvReportObjectKindFieldHeading, u"FieldHeading"),
      TAVRIN_CONSTANT(kvReportObjectKindFlash, u"Flash"),
  };
};

template <>
struct Description<IKVXReportObject> : DualInterface<IKVXReportObject> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ReportObject"),
      TAVRIN_PROPERTY(SectionCode, 1, u"property SectionCode - obsolete"),
      TAVRIN_PROPERTY(Kind, 2, u"The kind of report object.").PutHelp(u"property Kind - obsolete, readonly"),
      TAVRIN_PROPERTY(Name, 3, u"The name of the report object."),
      TAVRIN_PROPERTY(Format, 4, u"The format of the report object."),
      TAVRIN_PROPERTY(Border, 5,
                      u"The Border object defines the color and the line styles of a report object's border."),
      TAVRIN_PROPERTY(
          Left, 6,
          u"Returns the position of the report object relative to the object to the left of it in the report."),
      TAVRIN_PROPERTY(Top, 7,
                      u"Returns the position of the report object relative to the object above it in the report."),
      TAVRIN_PROPERTY(Width, 8, u"Returns the width of the report object."),
      TAVRIN_PROPERTY(Height, 9, u"Returns the height of the report object."),
      TAVRIN_PROPERTY(SectionName, 12, u"property SectionName - obsolete"),
      TAVRIN_PROPERTY(LinkedURI, 13, u"Linked repository URI."),
      TAVRIN_PROPERTY(ReportPartBookmark, 14, u"Linked report part."),
      Reserved<9, 0>(),
  };
};

struct IKVXReportObjectImplData : DataPart<IKVXReportObjectImplData, IKVXReportObject> {
  LONG SectionCode = 0;
  CComBSTR SectionName;
  KvReportObjectKindEnum Kind = kvReportObjectKindInvalid;
  CComBSTR Name;
  LONG Left = 0;
  LONG Top = 0;
  LONG Width = 0;
  LONG Height = 0;
  CComPtr<IKVXBorder> Border;
  CComPtr<IKVXObjectFormat> Format;
  CComBSTR LinkedURI;
  CComPtr<IKVXReportPartBookmark> ReportPartBookmark;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(SectionCode),
      TAVRIN_MEMBER(SectionName),
      TAVRIN_MEMBER(Top),
      TAVRIN_MEMBER(Left),
      TAVRIN_MEMBER(Width),
      TAVRIN_MEMBER(Height),
      TAVRIN_MEMBER(Kind),  // A load overwrites it in every class, so never downcast by it.
      TAVRIN_MEMBER(Name).Element(u"ObjectName"),
      TAVRIN_MEMBER(Border),
      TAVRIN_MEMBER(Format).Element(u"ObjectFormat"),
      TAVRIN_MEMBER(LinkedURI),
      TAVRIN_MEMBER(ReportPartBookmark),
  };
};

struct ObjectSize {
  LONG width = 0;
  LONG height = 0;
};

// The first size of the kinds that show text.
inline constexpr ObjectSize lineOfText = {1440, 200};

template <KvReportObjectKindEnum kind, class Main, class Data = IKVXReportObjectImplData,
          ObjectSize size = ObjectSize{}>
class IKVXReportObjectImpl : public Model<Main, Data> {
 public:
  HRESULT get_SectionCode(LONG* value) final { return Get(this->SectionCode, value); }
  HRESULT put_SectionCode(LONG value) final { return Put(this->SectionCode, value); }
  HRESULT get_Kind(KvReportObjectKindEnum* value) final { return Get(this->Kind, value); }
  // Only the generic object takes a kind. The others must not refuse one, since every copy puts it.
  HRESULT put_Kind(KvReportObjectKindEnum value) final {
    return kind == kvReportObjectKindInvalid ? Put(this->Kind, value) : S_OK;
  }
  HRESULT get_Name(BSTR* value) final { return Get(this->Name, value); }
  HRESULT put_Name(BSTR value) final { return Put(this->Name, value); }
  HRESULT get_Format(IKVXObjectFormat** value) final {
    return GetOrCreate(this->Format, CLSID_ObjectFormat, value, {.pointerFirst = true});
  }
  HRESULT put_Format(IKVXObjectFormat* value) final { return Put(this->Format, value); }
  HRESULT get_Border(IKVXBorder** value) final {
    return GetOrCreate(this->Border, CLSID_Border, value, {.pointerFirst = true});
  }
  HRESULT put_Border(IKVXBorder* value) final { return Put(this->Border, value); }
  HRESULT get_Left(LONG* value) final { return Get(this->Left, value); }
  HRESULT put_Left(LONG value) final { return Put(this->Left, value); }
  HRESULT get_Top(LONG* value) final { return Get(this->Top, value); }
  HRESULT put_Top(LONG value) final { return Put(this->Top, value); }
  HRESULT get_Width(LONG* value) final { return Get(this->Width, value); }
  HRESULT put_Width(LONG value) final { return Put(this->Width, value); }
  HRESULT get_Height(LONG* value) final { return Get(this->Height, value); }
  HRESULT put_Height(LONG value) final { return Put(this->Height, value); }
  HRESULT get_SectionName(BSTR* value) final { return Get(this->SectionName, value); }
  HRESULT put_SectionName(BSTR value) final { return Put(this->SectionName, value); }
  HRESULT get_LinkedURI(BSTR* value) final { return Get(this->LinkedURI, value); }
  HRESULT put_LinkedURI(BSTR value) final { return Put(this->LinkedURI, value); }
  HRESULT get_ReportPartBookmark(IKVXReportPartBookmark** value) final { return Get(this->ReportPartBookmark, value); }
  HRESULT put_ReportPartBookmark(IKVXReportPartBookmark* value) final { return Put(this->ReportPartBookmark, value); }

 protected:
  IKVXReportObjectImpl() {
    this->Kind = kind;
    this->Width = size.width;
    this->Height = size.height;
  }
};

}  // namespace tavrin
