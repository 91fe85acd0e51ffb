#include "tavrin/model/objects/blob_field_object.h"

#include "model/objects/graphic_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXBlobFieldObject> : DualInterface<IKVXBlobFieldObject, IKVXGraphicObject> {
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(DataSourceName, 0x64, u"The formula form of the field name.")};
};

struct CQXBlobFieldObjectData : DataPart<CQXBlobFieldObjectData, IKVXBlobFieldObject, IKVXGraphicObjectImplData> {
  CComBSTR DataSourceName;

  static constexpr Member members[] = {TAVRIN_MEMBER(DataSourceName).Element(u"DataSource")};
};

class CQXBlobFieldObject final
    : public IKVXGraphicObjectImpl<kvReportObjectKindBlobField, IKVXBlobFieldObject, CQXBlobFieldObjectData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_BlobFieldObject, .name = u"BlobFieldObject"};
  using Interfaces = InterfaceMap<IKVXBlobFieldObject, IKVXReportObject, IKVXGraphicObject, IDispatch,
                                  ISupportErrorInfo, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_DataSourceName(BSTR* value) override { return Get(DataSourceName, value); }
  HRESULT put_DataSourceName(BSTR value) override { return Put(DataSourceName, value); }
};
template ClassObject& ClassOf<CQXBlobFieldObject>();

}  // namespace tavrin
