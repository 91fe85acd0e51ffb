#include "tavrin/model/formats/font.h"

#include "framework/model/model.h"
#include "tavrin/platform/font.h"
#include "tavrin/platform/system.h"

namespace tavrin {
namespace {

constexpr SHORT defaultPoints = 10;
constexpr SHORT normalWeight = 400;
constexpr SHORT boldWeight = 700;
constexpr SHORT defaultCharset = 1;
constexpr SHORT japaneseCharset = 128;
constexpr WORD japaneseLanguage = 0x11;
constexpr LPCOLESTR japaneseFace = u"ＭＳ Ｐゴシック";
constexpr LPCOLESTR fallbackFace = u"Sans";

// Let through like the standard font's properties, though no member has it.
constexpr DISPID spareDispId = 100;

CComBSTR DefaultGuiFace() {
  LOGFONTW font = {};
  const bool known = GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) != 0 && font.lfFaceName[0] != 0;
  return known ? font.lfFaceName : fallbackFace;
}

constexpr bool IsStandardFontMember(DISPID member) {
  return member == DISPID_FONT_NAME || (member >= DISPID_FONT_SIZE && member <= DISPID_FONT_CHARSET) ||
         member == spareDispId;
}

}  // namespace

template <>
struct Description<IKVXFont> : DualInterface<IKVXFont> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Font"),
      TAVRIN_PROPERTY(Name, DISPID_FONT_NAME, u"The name of the font."),
      TAVRIN_PROPERTY(Size, DISPID_FONT_SIZE, u"The point size of the font."),
      TAVRIN_PROPERTY(Bold, DISPID_FONT_BOLD, u"Returns True if the font is bolded and False otherwise."),
      TAVRIN_PROPERTY(Italic, DISPID_FONT_ITALIC, u"Returns True if the font is italicized and False otherwise."),
      TAVRIN_PROPERTY(Underline, DISPID_FONT_UNDER, u"Returns True if the font is underlined, and False otherwise."),
      TAVRIN_PROPERTY(Strikethrough, DISPID_FONT_STRIKE,
                      u"Returns True if the font appears with strikeout lines and False otherwise."),
      TAVRIN_PROPERTY(Weight, DISPID_FONT_WEIGHT, u"The weight of the font characters.").Short(),
      TAVRIN_PROPERTY(Charset, DISPID_FONT_CHARSET, u"The character set used in the font.").Short(),
  };
};

struct CQXFontProperties : DataPart<CQXFontProperties, IKVXFont> {
  CComBSTR Name;
  // The two words of the size, which XML carries apart.
  LONG SizeLow = 0;
  LONG SizeHigh = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  SHORT Weight = normalWeight;
  SHORT Charset = defaultCharset;

  CY Size() const { return {LONGLONG{SizeHigh} << 32 | static_cast<ULONG>(SizeLow)}; }

  void SetSize(CY size) {
    SizeLow = static_cast<LONG>(size.int64);
    SizeHigh = static_cast<LONG>(size.int64 >> 32);
  }

  HRESULT CopySize(IKVXFont& target, VARIANT_BOOL /*deep*/) const { return Check(target.put_Size(Size())); }

  Comparison HasSameSize(IKVXFont& other) const {
    CY size = {};
    const HRESULT hr = Check(other.get_Size(&size));
    return {size == Size(), hr};
  }

  // A load may leave Bold and Weight at odds. A copy then follows Weight, which is put later.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(Name),
      TAVRIN_FIELD(SizeLow).Element(u"Size.Low").CopyWith<&Self::CopySize>().CompareWith<&Self::HasSameSize>(),
      TAVRIN_FIELD(SizeHigh).Element(u"Size.High"),
      TAVRIN_MEMBER(Bold),
      TAVRIN_MEMBER(Italic),
      TAVRIN_MEMBER(Underline),
      TAVRIN_MEMBER(Strikethrough),
      TAVRIN_MEMBER(Weight),
      TAVRIN_MEMBER(Charset),
  };
};

class CQXFont final : public Model<IKVXFont, CQXFontProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Font, .name = u"Font"};
  using Interfaces = InterfaceMap<IKVXFont, IDispatch, Alias<IFontDisp, IKVXFont>, XmlInterfaces,
                                  ISPersistXmlContentReference, IMarshal, IKVXObject>;

  // A standard font answers for types and names; the calls land here, on the same DISPIDs.
  HRESULT GetTypeInfoCount(UINT* count) override { return standardFont_->GetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standardFont_->GetTypeInfo(index, locale, info);
  }
  HRESULT GetIDsOfNames(REFIID reserved, const LPCOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standardFont_->GetIDsOfNames(reserved, names, count, locale, ids);
  }
  HRESULT Invoke(DISPID member, REFIID /*reserved*/, LCID /*locale*/, WORD flags, DISPPARAMS* arguments,
                 VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
    if (!IsStandardFontMember(member)) return E_NOTIMPL;
    return Dispatch(member, flags, arguments, result, exception, badArgument);
  }

  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
  HRESULT get_Size(CY* value) override { return Get(Size(), value); }
  HRESULT put_Size(CY value) override {
    SetSize(value);
    return S_OK;
  }
  HRESULT get_Bold(VARIANT_BOOL* value) override { return Get(Bold, value); }
  HRESULT put_Bold(VARIANT_BOOL value) override {
    Bold = value != VARIANT_FALSE;
    if (Bold != (Weight >= boldWeight)) Weight = Bold ? boldWeight : normalWeight;
    return S_OK;
  }
  HRESULT get_Italic(VARIANT_BOOL* value) override { return Get(Italic, value); }
  HRESULT put_Italic(VARIANT_BOOL value) override { return Put(Italic, value); }
  HRESULT get_Underline(VARIANT_BOOL* value) override { return Get(Underline, value); }
  HRESULT put_Underline(VARIANT_BOOL value) override { return Put(Underline, value); }
  HRESULT get_Strikethrough(VARIANT_BOOL* value) override { return Get(Strikethrough, value); }
  HRESULT put_Strikethrough(VARIANT_BOOL value) override { return Put(Strikethrough, value); }
  HRESULT get_Weight(SHORT* value) override { return Get(Weight, value); }
  HRESULT put_Weight(SHORT value) override {
    Bold = value >= boldWeight;
    return Put(Weight, value);
  }
  HRESULT get_Charset(SHORT* value) override { return Get(Charset, value); }
  HRESULT put_Charset(SHORT value) override { return Put(Charset, value); }

 private:
  void FinalConstruct() override {
    CY size = {};
    Check(VarCyFromI2(defaultPoints, &size));
    SetSize(size);

    if (PRIMARYLANGID(GetUserDefaultLangID()) == japaneseLanguage) {
      Name = japaneseFace;
      Charset = japaneseCharset;
    } else {
      Name = DefaultGuiFace();
    }

    const FONTDESC description = {sizeof description, Name, size, Weight, Charset, Italic, Underline, Strikethrough};
    Check(OleCreateFontIndirect(&description, IFontDisp::iid, standardFont_.OutVoid()));
  }

  CComPtr<IFontDisp> standardFont_;  // Never null once the font is made, and never told of a change.
};
template ClassObject& ClassOf<CQXFont>();

}  // namespace tavrin
