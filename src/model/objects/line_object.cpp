#include "tavrin/model/objects/line_object.h"

#include "model/objects/drawing_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXLineObject> : DualInterface<IKVXLineObject, IKVXDrawingObject> {};

class CQXLineObject final : public IKVXDrawingObjectImpl<kvReportObjectKindLine, IKVXLineObject> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_LineObject, .name = u"LineObject"};

  HRESULT get_LineStyle(KvLineStyleEnum* value) override {
    const bool vertical = Left == Right;
    const bool horizontal = Top == Bottom;
    if (vertical != horizontal) {
      return GetFromBorder(vertical ? &IKVXBorder::get_LeftLineStyle : &IKVXBorder::get_TopLineStyle, value);
    }
    const HRESULT hr = GetFromBorder(&IKVXBorder::get_LeftLineStyle, value);
    return SUCCEEDED(hr) && *value == kvLineStyleNoLine ? GetFromBorder(&IKVXBorder::get_TopLineStyle, value) : hr;
  }

  // The right and bottom sides are left alone on purpose.
  HRESULT put_LineStyle(KvLineStyleEnum value) override {
    return PutOnBorder({&IKVXBorder::put_LeftLineStyle, &IKVXBorder::put_TopLineStyle}, value);
  }
};
template ClassObject& ClassOf<CQXLineObject>();

}  // namespace tavrin
