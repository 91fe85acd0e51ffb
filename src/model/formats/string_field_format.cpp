#include "tavrin/model/formats/string_field_format.h"

#include "framework/model/model.h"
#include "model/formats/enumerations.h"

namespace tavrin {

template <>
struct Description<KvTextFormatEnum> : Enumeration {
  static constexpr GUID guid = "{A3166C6F-4896-4776-80C7-2AC72D3033F4}"_guid;
  static constexpr LPCOLESTR help = u"Specifies text format.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvTextFormatStandardText, u"StandardText", u"Plain text"),
      TAVRIN_CONSTANT(kvTextFormatRTFText, u"RTFText", u"Rich text format"),
      TAVRIN_CONSTANT(kvTextFormatHTMLText, u"HTMLText", u"HTML format"),
  };
};

template <>
struct Description<IKVXStringFieldFormat> : DualInterface<IKVXStringFieldFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"StringFieldFormat"),
      TAVRIN_PROPERTY(IndentAndSpacingFormat, 51, u"Indent and spacing format for string field."),
      TAVRIN_PROPERTY(CharacterSpacing, 52, u"Times of normal spacing between characters.")
          .PutHelp(u"Times of normal spacing between characters"),
      TAVRIN_PROPERTY(MaxNumberOfLines, 53, u"The Max number of lines of text."),
      TAVRIN_PROPERTY(TextFormat, 54, u"Text format for the string field."),
      TAVRIN_PROPERTY(ReadingOrder, 55, u"Text reading order"),
      TAVRIN_PROPERTY(EnableWordWrap, 56, u"True if enabled Word wrap."),
  };
};

struct CKVXStringFieldFormatProperties : DataPart<CKVXStringFieldFormatProperties, IKVXStringFieldFormat> {
  CComPtr<IKVXIndentAndSpacingFormat> IndentAndSpacingFormat;
  LONG CharacterSpacing = 0;
  LONG MaxNumberOfLines = 0;
  KvTextFormatEnum TextFormat = kvTextFormatStandardText;
  KvReadingOrderEnum ReadingOrder = kvReadingOrderLeftToRight;
  bool EnableWordWrap = true;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(MaxNumberOfLines),       TAVRIN_MEMBER(CharacterSpacing), TAVRIN_MEMBER(TextFormat),
      TAVRIN_MEMBER(IndentAndSpacingFormat), TAVRIN_MEMBER(ReadingOrder),     TAVRIN_MEMBER(EnableWordWrap),
  };
};

class CKVXStringFieldFormat final : public Model<IKVXStringFieldFormat, CKVXStringFieldFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_StringFieldFormat, .name = u"StringFieldFormat"};
  using Interfaces = InterfaceMap<IKVXStringFieldFormat, IDispatch, ISupportErrorInfo, XmlInterfaces,
                                  ISPersistXmlContentReference, IMarshal, IKVXObject>;

  HRESULT get_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat** value) override {
    return GetOrCreate(IndentAndSpacingFormat, CLSID_IndentAndSpacingFormat, value,
                       {.failureName = u"IndentAndSpacingFormat"});
  }
  HRESULT put_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat* value) override {
    return Put(IndentAndSpacingFormat, value);
  }
  HRESULT get_CharacterSpacing(LONG* value) override { return Get(CharacterSpacing, value); }
  HRESULT put_CharacterSpacing(LONG value) override { return value < 0 ? E_INVALIDARG : Put(CharacterSpacing, value); }
  HRESULT get_MaxNumberOfLines(LONG* value) override { return Get(MaxNumberOfLines, value); }
  HRESULT put_MaxNumberOfLines(LONG value) override { return value < 0 ? E_INVALIDARG : Put(MaxNumberOfLines, value); }
  HRESULT get_TextFormat(KvTextFormatEnum* value) override { return Get(TextFormat, value); }
  HRESULT put_TextFormat(KvTextFormatEnum value) override { return Put(TextFormat, value); }
  HRESULT get_ReadingOrder(KvReadingOrderEnum* value) override { return Get(ReadingOrder, value); }
  HRESULT put_ReadingOrder(KvReadingOrderEnum value) override { return Put(ReadingOrder, value); }
  HRESULT get_EnableWordWrap(VARIANT_BOOL* value) override { return Get(EnableWordWrap, value); }
  HRESULT put_EnableWordWrap(VARIANT_BOOL value) override { return Put(EnableWordWrap, value); }
};
template ClassObject& ClassOf<CKVXStringFieldFormat>();

}  // namespace tavrin
