#include "tavrin/model/formats/font_color.h"

#include "framework/model/model.h"
#include "tavrin/platform/activation.h"

namespace tavrin {

template <>
struct Description<IKVXFontColor> : DualInterface<IKVXFontColor> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"FontColor"),
      TAVRIN_PROPERTY(Font, 1, u"Returns a Font object."),
      TAVRIN_PROPERTY(Color, 2, u"Returns the font color."),
      TAVRIN_PROPERTY(ConditionFormulas, 3, u"Condition formulas used to override the font and corlor properties."),
  };
};

struct CQXFontColorProperties : DataPart<CQXFontColorProperties, IKVXFontColor> {
  CComPtr<IKVXFont> Font;
  OLE_COLOR Color = 0;
  CComPtr<IKVXFontColorConditionFormulas> ConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Color),
      TAVRIN_MEMBER(Font),
      TAVRIN_MEMBER(ConditionFormulas).NullWhenEmpty(),
  };
};

class CQXFontColor final : public Model<IKVXFontColor, CQXFontColorProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FontColor, .name = u"FontColor"};
  using Interfaces =
      InterfaceMap<IKVXFontColor, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_Font(IKVXFont** value) override { return Get(Font, value); }
  HRESULT put_Font(IKVXFont* value) override { return Put(Font, value); }
  HRESULT get_Color(OLE_COLOR* value) override { return Get(Color, value); }
  HRESULT put_Color(OLE_COLOR value) override { return Put(Color, value); }
  HRESULT get_ConditionFormulas(IKVXFontColorConditionFormulas** value) override {
    return GetOrCreate(ConditionFormulas, CLSID_FontColorConditionFormulas, value);
  }
  HRESULT put_ConditionFormulas(IKVXFontColorConditionFormulas* value) override {
    return Put(ConditionFormulas, value);
  }

 private:
  void FinalConstruct() override { Check(CreateInstance(CLSID_Font, Font)); }
};
template ClassObject& ClassOf<CQXFontColor>();

}  // namespace tavrin
