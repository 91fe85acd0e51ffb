/*
 * Defines a small COM object that holds two suppression flags for a text object. The description
 * states how the interface looks to automation, the data part holds the flags and names them for
 * storage, and the class joins both to the generic Get and Put. The flags are only kept here;
 * nothing in this code acts on them.
 */
#include "tavrin/model/text/text_object_format.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXTextObjectFormat> : DualInterface<IKVXTextObjectFormat> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CloneableMembers(u"TextObjectFormat"),
      TAVRIN_PROPERTY(EnableSuppressIfDuplicated, 1, u"True if suppress for duplicated data."),
      TAVRIN_PROPERTY(EnableSuppressEmbedBlankLines, 2, u"True if suppress embeded empty field."),
  };
};

struct CTextObjectFormatData : DataPart<CTextObjectFormatData, IKVXTextObjectFormat> {
  // Both flags start out false, so a new object suppresses nothing until a caller sets them.
  RawFlag EnableSuppressIfDuplicated = false;
  RawFlag EnableSuppressEmbedBlankLines = false;

  // The element names lack the Enable prefix of the properties: EnableSuppressIfDuplicated goes
  // with SuppressIfDuplicated. Renaming a property must therefore leave its element name alone.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(EnableSuppressIfDuplicated).Element(u"SuppressIfDuplicated"),
      TAVRIN_MEMBER(EnableSuppressEmbedBlankLines).Element(u"SuppressEmbedBlankLines"),
  };
};

class CTextObjectFormat final : public Model<IKVXTextObjectFormat, CTextObjectFormatData> {
 public:
  // Without a ProgID the class is reached by its CLSID, as the text object does when it creates
  // its format.
  static constexpr CoClass coclass = {
      .id = CLSID_TextObjectFormat, .name = u"TextObjectFormat", .registersProgID = false, .hidden = true};
  using Interfaces =
      InterfaceMap<IKVXTextObjectFormat, IDispatch, XmlInterfaces, ISPersistXmlContentReference, IKVXObject, IMarshal>;

  HRESULT get_EnableSuppressIfDuplicated(VARIANT_BOOL* value) override {
    return Get(EnableSuppressIfDuplicated, value);
  }
  HRESULT put_EnableSuppressIfDuplicated(VARIANT_BOOL value) override { return Put(EnableSuppressIfDuplicated, value); }
  HRESULT get_EnableSuppressEmbedBlankLines(VARIANT_BOOL* value) override {
    return Get(EnableSuppressEmbedBlankLines, value);
  }
  HRESULT put_EnableSuppressEmbedBlankLines(VARIANT_BOOL value) override {
    return Put(EnableSuppressEmbedBlankLines, value);
  }
};
template ClassObject& ClassOf<CTextObjectFormat>();

}  // namespace tavrin
