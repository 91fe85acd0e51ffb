#include "tavrin/model/formats/border.h"

#include "framework/model/model.h"
#include "model/formats/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXBorder> : DualInterface<IKVXBorder> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Border"),
      TAVRIN_PROPERTY(LeftLineStyle, 1, u"The style of the border's line on the left side."),
      TAVRIN_PROPERTY(RightLineStyle, 2, u"The style of the border's line on the right side."),
      TAVRIN_PROPERTY(TopLineStyle, 3, u"The style of the border's top line."),
      TAVRIN_PROPERTY(BottomLineStyle, 4, u"The style of the border's bottom line."),
      TAVRIN_PROPERTY(
          HasDropShadow, 5,
          u"Returns True if a drop shadow is printed below and to the right of the field and False otherwise."),
      TAVRIN_PROPERTY(BackgroundColor, 6, u"The number representing the background color of the border."),
      TAVRIN_PROPERTY(BorderColor, 7, u"The number representing the color of the border."),
      TAVRIN_PROPERTY(EnableTightHorizontal, 8,
                      u"Returns True if the border is trimmed to match the size of the field and False otherwise."),
      TAVRIN_PROPERTY(ConditionFormulas, 9, u"Condition formulas used to override default border values"),
  };
};

struct CQXBorderData : DataPart<CQXBorderData, IKVXBorder> {
  KvLineStyleEnum LeftLineStyle = kvLineStyleNoLine;
  KvLineStyleEnum RightLineStyle = kvLineStyleNoLine;
  KvLineStyleEnum TopLineStyle = kvLineStyleNoLine;
  KvLineStyleEnum BottomLineStyle = kvLineStyleNoLine;
  RawFlag HasDropShadow = false;
  OLE_COLOR BackgroundColor = 0xFFFFFFFF;
  OLE_COLOR BorderColor = 0;
  RawFlag EnableTightHorizontal = false;
  CComPtr<IKVXBorderConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(LeftLineStyle),
      TAVRIN_MEMBER(RightLineStyle),
      TAVRIN_MEMBER(TopLineStyle),
      TAVRIN_MEMBER(BottomLineStyle),
      TAVRIN_MEMBER(HasDropShadow),
      TAVRIN_MEMBER(BackgroundColor).Element(u"BackColor"),
      TAVRIN_MEMBER(BorderColor),
      TAVRIN_MEMBER(EnableTightHorizontal).Element(u"TightHorizontal"),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXBorder final : public Model<IKVXBorder, CQXBorderData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Border, .name = u"Border"};
  using Interfaces =
      InterfaceMap<IKVXBorder, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_LeftLineStyle(KvLineStyleEnum* value) override { return Get(LeftLineStyle, value); }
  HRESULT put_LeftLineStyle(KvLineStyleEnum value) override { return Put(LeftLineStyle, value); }
  HRESULT get_RightLineStyle(KvLineStyleEnum* value) override { return Get(RightLineStyle, value); }
  HRESULT put_RightLineStyle(KvLineStyleEnum value) override { return Put(RightLineStyle, value); }
  HRESULT get_TopLineStyle(KvLineStyleEnum* value) override { return Get(TopLineStyle, value); }
  HRESULT put_TopLineStyle(KvLineStyleEnum value) override { return Put(TopLineStyle, value); }
  HRESULT get_BottomLineStyle(KvLineStyleEnum* value) override { return Get(BottomLineStyle, value); }
  HRESULT put_BottomLineStyle(KvLineStyleEnum value) override { return Put(BottomLineStyle, value); }
  HRESULT get_HasDropShadow(VARIANT_BOOL* value) override { return Get(HasDropShadow, value); }
  HRESULT put_HasDropShadow(VARIANT_BOOL value) override { return Put(HasDropShadow, value); }
  HRESULT get_BackgroundColor(OLE_COLOR* value) override { return Get(BackgroundColor, value); }
  HRESULT put_BackgroundColor(OLE_COLOR value) override { return Put(BackgroundColor, value); }
  HRESULT get_BorderColor(OLE_COLOR* value) override { return Get(BorderColor, value); }
  HRESULT put_BorderColor(OLE_COLOR value) override { return Put(BorderColor, value); }
  HRESULT get_EnableTightHorizontal(VARIANT_BOOL* value) override { return Get(EnableTightHorizontal, value); }
  HRESULT put_EnableTightHorizontal(VARIANT_BOOL value) override { return Put(EnableTightHorizontal, value); }
  HRESULT get_ConditionFormulas(IKVXBorderConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_BorderConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXBorderConditionFormulas* value) override { return Put(ConditionFormulas, value); }
};
template ClassObject& ClassOf<CQXBorder>();

}  // namespace tavrin
