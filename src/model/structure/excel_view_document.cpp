#include "tavrin/model/structure/excel_view_document.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXExcelViewDocument> : DualInterface<IKVXExcelViewDocument> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CloneableMembers(u"ExcelViewDocument"),
      TAVRIN_PROPERTY(ExcelStorage, 1, u"property ExcelStorage"),
      TAVRIN_PROPERTY(ExcelViewInfos, 2, u"property ExcelViewInfos"),
  };
};

struct CQXExcelViewDocumentProperties : DataPart<CQXExcelViewDocumentProperties, IKVXExcelViewDocument> {
  CComPtr<IKVXByteData> ExcelStorage;
  CComPtr<IKVXExcelViewInfos> ExcelViewInfos;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ExcelStorage).Element(u"Storage"),
      TAVRIN_MEMBER(ExcelViewInfos).Element(u"ViewInfos"),
  };
};

class CQXExcelViewDocument final : public Model<IKVXExcelViewDocument, CQXExcelViewDocumentProperties> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ExcelViewDocument, .name = u"ExcelViewDocument", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IKVXExcelViewDocument, IDispatch, XmlInterfaces, IKVXObject>;

  HRESULT get_ExcelStorage(IKVXByteData** value) override { return Get(ExcelStorage, value); }
  HRESULT put_ExcelStorage(IKVXByteData* value) override { return Put(ExcelStorage, value); }
  HRESULT get_ExcelViewInfos(IKVXExcelViewInfos** value) override {
    return GetOrCreate(ExcelViewInfos, CLSID_ExcelViewInfos, value, {.pointerFirst = true});
  }
  HRESULT put_ExcelViewInfos(IKVXExcelViewInfos* value) override { return Put(ExcelViewInfos, value); }
};
template ClassObject& ClassOf<CQXExcelViewDocument>();

}  // namespace tavrin
