#include "tavrin/model/formats/indent_and_spacing_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<KvLineSpacingTypeEnum> : Enumeration {
  static constexpr GUID guid = "{244C62C7-1111-4261-94A8-2D548251C6C2}"_guid;
  static constexpr LPCOLESTR help = u"Specifies line spacing type.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvLineSpacingTypeMultiple, u"Multiple", u"A multiple of height of the line."),
      TAVRIN_CONSTANT(kvLineSpacingTypeExact, u"Exact", u"An exact number of twips."),
  };
};

template <>
struct Description<IKVXIndentAndSpacingFormat> : DualInterface<IKVXIndentAndSpacingFormat> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"IndentAndSpacingFormat"),
      TAVRIN_PROPERTY(FirstLineIndent, 51, u"The distance for the first line to be indented from left."),
      TAVRIN_PROPERTY(LeftIndent, 52, u"The distance to be indented from left."),
      TAVRIN_PROPERTY(RightIndent, 53, u"The distance to be indented from right."),
      TAVRIN_PROPERTY(LineSpacingType, 54, u"The type of line spacing."),
      TAVRIN_PROPERTY(LineSpacing, 55, u"The measure of line spacing, depending on the type."),
  };
};

struct CKVXIndentAndSpacingFormatProperties
    : DataPart<CKVXIndentAndSpacingFormatProperties, IKVXIndentAndSpacingFormat> {
  LONG FirstLineIndent = 0;
  LONG LeftIndent = 0;
  LONG RightIndent = 0;
  KvLineSpacingTypeEnum LineSpacingType = kvLineSpacingTypeMultiple;
  double LineSpacing = 1.0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(FirstLineIndent), TAVRIN_MEMBER(LeftIndent),  TAVRIN_MEMBER(RightIndent),
      TAVRIN_MEMBER(LineSpacingType), TAVRIN_MEMBER(LineSpacing),
  };
};

class CKVXIndentAndSpacingFormat final
    : public Model<IKVXIndentAndSpacingFormat, CKVXIndentAndSpacingFormatProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_IndentAndSpacingFormat, .name = u"IndentAndSpacingFormat"};
  using Interfaces = InterfaceMap<IKVXIndentAndSpacingFormat, IDispatch, ISupportErrorInfo, XmlInterfaces,
                                  ISPersistXmlContentReference, IKVXObject, IMarshal>;

  HRESULT get_FirstLineIndent(LONG* value) override { return Get(FirstLineIndent, value); }
  HRESULT put_FirstLineIndent(LONG value) override { return Put(FirstLineIndent, value); }
  HRESULT get_LeftIndent(LONG* value) override { return Get(LeftIndent, value); }
  HRESULT put_LeftIndent(LONG value) override { return value < 0 ? E_INVALIDARG : Put(LeftIndent, value); }
  HRESULT get_RightIndent(LONG* value) override { return Get(RightIndent, value); }
  HRESULT put_RightIndent(LONG value) override { return value < 0 ? E_INVALIDARG : Put(RightIndent, value); }
  HRESULT get_LineSpacingType(KvLineSpacingTypeEnum* value) override { return Get(LineSpacingType, value); }
  HRESULT put_LineSpacingType(KvLineSpacingTypeEnum value) override { return Put(LineSpacingType, value); }
  HRESULT get_LineSpacing(double* value) override { return Get(LineSpacing, value); }
  HRESULT put_LineSpacing(double value) override { return value < 0 ? E_INVALIDARG : Put(LineSpacing, value); }
};
template ClassObject& ClassOf<CKVXIndentAndSpacingFormat>();

}  // namespace tavrin
