/*
 * Implements a report object that holds one string in one font colour, with no paragraphs or
 * elements beneath it. It reports the kind kvReportObjectKindText, and its other behaviour comes
 * from the report object base.
 */
#include "tavrin/model/text/simple_text_object.h"

#include "model/objects/report_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXSimpleTextObject> : DualInterface<IKVXSimpleTextObject, IKVXReportObject> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(FontColor, 0x33, u"property FontColor"),
      TAVRIN_PROPERTY(Text, 0x34, u"property Text"),
  };
};

struct CQXSimpleTextObjectProperties
    : DataPart<CQXSimpleTextObjectProperties, IKVXSimpleTextObject, IKVXReportObjectImplData> {
  // Has a row, unlike the font colour of a paragraph: there are no elements here to carry the
  // colour, so the object has to save it itself.
  CComPtr<IKVXFontColor> FontColor;
  CComBSTR Text;

  // Text is stored under the element name TextValue, so a search of saved files for the property
  // name will not find it.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(FontColor),
      TAVRIN_MEMBER(Text).Element(u"TextValue"),
  };
};

class CQXSimpleTextObject final : public IKVXReportObjectImpl<kvReportObjectKindText, IKVXSimpleTextObject,
                                                              CQXSimpleTextObjectProperties, lineOfText> {
 public:
  // Registers no ProgID, so clients cannot find the class by name and have to use its CLSID.
  static constexpr CoClass coclass = {
      .id = CLSID_SimpleTextObject, .name = u"SimpleTextObject", .registersProgID = false, .hidden = true};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXSimpleTextObject, IKVXReportObject, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_FontColor(IKVXFontColor** value) override {
    return GetOrCreate(FontColor, CLSID_FontColor, value, {.pointerFirst = true});
  }
  HRESULT put_FontColor(IKVXFontColor* value) override { return Put(FontColor, value); }
  HRESULT get_Text(BSTR* value) override { return Get(Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(Text, value); }
};
template ClassObject& ClassOf<CQXSimpleTextObject>();

}  // namespace tavrin
