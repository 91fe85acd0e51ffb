#include "tavrin/model/objects/box_object.h"

#include "model/objects/drawing_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXBoxObject> : DualInterface<IKVXBoxObject, IKVXDrawingObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(FillColor, 0x51, u"The Color to fill the box."),
      TAVRIN_PROPERTY(CornerEllipseHeight, 0x52, u"Corner ellipse height"),
      TAVRIN_PROPERTY(CornerEllipseWidth, 0x53, u"Corner ellipse width"),
  };
};

struct CQXBoxObjectData : DataPart<CQXBoxObjectData, IKVXBoxObject, IKVXDrawingObjectImplData> {
  LONG CornerEllipseHeight = 0;
  LONG CornerEllipseWidth = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(CornerEllipseHeight),
      TAVRIN_MEMBER(CornerEllipseWidth),
  };
};

class CQXBoxObject final : public IKVXDrawingObjectImpl<kvReportObjectKindBox, IKVXBoxObject, CQXBoxObjectData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_BoxObject, .name = u"BoxObject"};

  HRESULT get_LineStyle(KvLineStyleEnum* value) override {
    return GetFromBorder(&IKVXBorder::get_LeftLineStyle, value);
  }
  HRESULT put_LineStyle(KvLineStyleEnum value) override {
    return PutOnBorder({&IKVXBorder::put_LeftLineStyle, &IKVXBorder::put_RightLineStyle, &IKVXBorder::put_TopLineStyle,
                        &IKVXBorder::put_BottomLineStyle},
                       value);
  }
  HRESULT get_FillColor(OLE_COLOR* value) override { return GetFromBorder(&IKVXBorder::get_BackgroundColor, value); }
  HRESULT put_FillColor(OLE_COLOR value) override { return PutOnBorder({&IKVXBorder::put_BackgroundColor}, value); }
  HRESULT get_CornerEllipseHeight(LONG* value) override { return Get(CornerEllipseHeight, value); }
  HRESULT put_CornerEllipseHeight(LONG value) override { return Put(CornerEllipseHeight, value); }
  HRESULT get_CornerEllipseWidth(LONG* value) override { return Get(CornerEllipseWidth, value); }
  HRESULT put_CornerEllipseWidth(LONG value) override { return Put(CornerEllipseWidth, value); }
};
template ClassObject& ClassOf<CQXBoxObject>();

}  // namespace tavrin
