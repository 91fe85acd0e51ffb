/*
 * Implements the paragraph element that holds a run of literal text and its character spacing. The
 * font accessors and the kind, kvParagraphElementKindText, come from the shared element base.
 */
#include "tavrin/model/text/paragraph_text_element.h"

#include "model/text/paragraph_element_impl.h"

namespace tavrin {

template <>
struct Description<IKVXParagraphTextElement> : DualInterface<IKVXParagraphTextElement, IKVXParagraphElement> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(Text, 0x28, u"Text of the element."),
      TAVRIN_PROPERTY(CharacterSpacing, 0x29, u"Times of normal Spacing between characters."),
  };
};

// The base part brings the rows for Kind and FontColor, so here the kind is saved, unlike in the
// plain element.
struct CKVXParagraphTextElementProperties
    : DataPart<CKVXParagraphTextElementProperties, IKVXParagraphTextElement, IKVXParagraphElementImplData> {
  CComBSTR Text;
  // A whole number, so a spacing such as 1.5 cannot be held.
  LONG CharacterSpacing = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Text),
      TAVRIN_MEMBER(CharacterSpacing),
  };
};

class CKVXParagraphTextElement final
    : public IKVXParagraphElementImpl<kvParagraphElementKindText, IKVXParagraphTextElement,
                                      CKVXParagraphTextElementProperties> {
 public:
  // IKVXParagraphTextElement has to stay in the map below: the plain element's CopyKind queries
  // for it to recognise a text element and leave its kind alone.
  static constexpr CoClass coclass = {.id = CLSID_ParagraphTextElement, .name = u"ParagraphTextElement"};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXParagraphTextElement, IKVXParagraphElement, XmlInterfaces, IKVXObject, IMarshal>;

  HRESULT get_Text(BSTR* value) override { return Get(Text, value); }
  HRESULT put_Text(BSTR value) override { return Put(Text, value); }
  HRESULT get_CharacterSpacing(LONG* value) override { return Get(CharacterSpacing, value); }
  HRESULT put_CharacterSpacing(LONG value) override { return Put(CharacterSpacing, value); }
};
template ClassObject& ClassOf<CKVXParagraphTextElement>();

}  // namespace tavrin
