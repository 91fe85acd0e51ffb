#include "tavrin/model/structure/page_margins.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXPageMargins> : DualInterface<IKVXPageMargins> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"PageMargins"),
      TAVRIN_PROPERTY(Left, 1, u"property Left"),
      TAVRIN_PROPERTY(Right, 2, u"property Right"),
      TAVRIN_PROPERTY(Top, 3, u"property Top"),
      TAVRIN_PROPERTY(Bottom, 4, u"property Bottom"),
      TAVRIN_PROPERTY(PageMarginConditionFormulas, 5, u"property PageMarginConditionFormulas"),
  };
};

struct CQXPageMarginsData : DataPart<CQXPageMarginsData, IKVXPageMargins> {
  LONG Left = 0;
  LONG Right = 0;
  LONG Top = 0;
  LONG Bottom = 0;
  CComPtr<IKVXPageMarginConditionFormulas> PageMarginConditionFormulas;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Left),
      TAVRIN_MEMBER(Right),
      TAVRIN_MEMBER(Top),
      TAVRIN_MEMBER(Bottom),
      TAVRIN_MEMBER(PageMarginConditionFormulas).NullWhenEmpty(),
  };
};

class CQXPageMargins final : public Model<IKVXPageMargins, CQXPageMarginsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_PageMargins, .name = u"PageMargins"};
  using Interfaces = InterfaceMap<IKVXPageMargins, IDispatch, ISupportErrorInfo, XmlInterfaces,
                                  ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_Left(LONG* value) override { return Get(Left, value); }
  HRESULT put_Left(LONG value) override { return Put(Left, value); }
  HRESULT get_Right(LONG* value) override { return Get(Right, value); }
  HRESULT put_Right(LONG value) override { return Put(Right, value); }
  HRESULT get_Top(LONG* value) override { return Get(Top, value); }
  HRESULT put_Top(LONG value) override { return Put(Top, value); }
  HRESULT get_Bottom(LONG* value) override { return Get(Bottom, value); }
  HRESULT put_Bottom(LONG value) override { return Put(Bottom, value); }
  HRESULT get_PageMarginConditionFormulas(IKVXPageMarginConditionFormulas** value) override {
    return GetOrCreate(PageMarginConditionFormulas, CLSID_PageMarginConditionFormulas, value);
  }
  HRESULT put_PageMarginConditionFormulas(IKVXPageMarginConditionFormulas* value) override {
    return Put(PageMarginConditionFormulas, value);
  }
};
template ClassObject& ClassOf<CQXPageMargins>();

}  // namespace tavrin
