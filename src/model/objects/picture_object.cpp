#include "tavrin/model/objects/picture_object.h"

#include "model/objects/graphic_object_impl.h"

namespace tavrin {

template <>
struct Description<KvPictureTypeEnum> : Enumeration {
  static constexpr GUID guid = "{39696E44-987D-48C8-AB67-FE46A08441BE}"_guid;
  static constexpr bool hidden = true;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvPictureTypeUnknown, u"Unknown"),
      TAVRIN_CONSTANT(kvPictureTypeBitmap, u"Bitmap"),
  };
};

template <>
struct Description<IKVXPictureObject> : DualInterface<IKVXPictureObject, IKVXGraphicObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(PictureType, 0x64, u"The picture type"),
      TAVRIN_PROPERTY(PictureData, 0x65, u"Picture data"),
      TAVRIN_PROPERTY(GraphicLocationFormula, 0x66, u"Formula for graphic location"),
      TAVRIN_PROPERTY(GraphicLocation, 0x67, u"String for default graphic location"),
      Reserved<25, 20>(),
  };
};

struct CPictureObjectData : DataPart<CPictureObjectData, IKVXPictureObject, IKVXGraphicObjectImplData> {
  KvPictureTypeEnum PictureType = kvPictureTypeUnknown;
  CComPtr<IKVXByteData> PictureData;
  CComBSTR GraphicLocation;
  CComPtr<IKVXConditionFormula> GraphicLocationFormula;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(PictureType),
      TAVRIN_MEMBER(PictureData),
      TAVRIN_MEMBER(GraphicLocation),
      TAVRIN_MEMBER(GraphicLocationFormula),
  };
};

class CPictureObject final
    : public IKVXGraphicObjectImpl<kvReportObjectKindPicture, IKVXPictureObject, CPictureObjectData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PictureObject, .name = u"PictureObject"};
  using Interfaces = InterfaceMap<IKVXPictureObject, IDispatch, IKVXReportObject, IKVXGraphicObject, XmlInterfaces,
                                  IMarshal, IKVXObject>;

  // These two gets answer a null out-pointer with E_INVALIDARG on purpose.
  HRESULT get_PictureType(KvPictureTypeEnum* value) override { return value ? Get(PictureType, value) : E_INVALIDARG; }
  HRESULT put_PictureType(KvPictureTypeEnum value) override { return Put(PictureType, value); }
  HRESULT get_PictureData(IKVXByteData** value) override { return value ? Get(PictureData, value) : E_INVALIDARG; }
  HRESULT put_PictureData(IKVXByteData* value) override { return Put(PictureData, value); }

  HRESULT get_GraphicLocationFormula(IKVXConditionFormula** value) override {
    return GetOrCreate(GraphicLocationFormula, CLSID_ConditionFormula, value, {.pointerFirst = true});
  }
  HRESULT put_GraphicLocationFormula(IKVXConditionFormula* value) override {
    return Put(GraphicLocationFormula, value);
  }
  HRESULT get_GraphicLocation(BSTR* value) override { return Get(GraphicLocation, value); }
  HRESULT put_GraphicLocation(BSTR value) override { return Put(GraphicLocation, value); }
};
template ClassObject& ClassOf<CPictureObject>();

}  // namespace tavrin
