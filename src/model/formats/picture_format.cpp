#include "tavrin/model/formats/picture_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXPictureFormat> : DualInterface<IKVXPictureFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"PictureFormat"),
      TAVRIN_PROPERTY(LeftCropping, 1, u"Cut off/add space to(negative) the left side of the graphic."),
      TAVRIN_PROPERTY(TopCropping, 2, u"Cut off/add space to(negative) the top side of the graphic."),
      TAVRIN_PROPERTY(RightCropping, 3, u"Cut off/add space to(negative) the right side of the graphic."),
      TAVRIN_PROPERTY(BottomCropping, 4, u"Cut off/add space to(negative) the bottom side of the graphic."),
  };
};

struct CPictureFormatProperties : DataPart<CPictureFormatProperties, IKVXPictureFormat> {
  LONG LeftCropping = 0;
  LONG TopCropping = 0;
  LONG RightCropping = 0;
  LONG BottomCropping = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(LeftCropping),
      TAVRIN_MEMBER(TopCropping),
      TAVRIN_MEMBER(RightCropping),
      TAVRIN_MEMBER(BottomCropping),
  };
};

class CPictureFormat final : public Model<IKVXPictureFormat, CPictureFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PictureFormat, .name = u"PictureFormat"};
  using Interfaces =
      InterfaceMap<IKVXPictureFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_LeftCropping(LONG* value) override { return Get(LeftCropping, value); }
  HRESULT put_LeftCropping(LONG value) override { return Put(LeftCropping, value); }
  HRESULT get_TopCropping(LONG* value) override { return Get(TopCropping, value); }
  HRESULT put_TopCropping(LONG value) override { return Put(TopCropping, value); }
  HRESULT get_RightCropping(LONG* value) override { return Get(RightCropping, value); }
  HRESULT put_RightCropping(LONG value) override { return Put(RightCropping, value); }
  HRESULT get_BottomCropping(LONG* value) override { return Get(BottomCropping, value); }
  HRESULT put_BottomCropping(LONG value) override { return Put(BottomCropping, value); }
};
template ClassObject& ClassOf<CPictureFormat>();

}  // namespace tavrin
