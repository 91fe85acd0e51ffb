/*
 * Implements what paragraph elements share in handling fonts, the plain element that stands for a
 * tab, and the collection of elements. Text and field elements have their own classes but reuse
 * GetFontColor through their common base.
 */
#include "framework/model/collection.h"
#include "model/text/paragraph_element_impl.h"
#include "tavrin/model/text/paragraph_field_element.h"
#include "tavrin/model/text/paragraph_text_element.h"

namespace tavrin {

HRESULT ParagraphElementMembers::GetFontColor(IKVXFontColor** value) {
  if (FontColor) return Get(FontColor, value);
  // Clears the result first, so that a failure below leaves the caller with null and not a stale
  // pointer.
  if (value) *value = nullptr;
  return Guard([&] {
    // CY counts in ten-thousandths, so 140'000 / 10'000 is 14 points.
    constexpr CY fourteenPoints = {140'000};
    CComPtr<IKVXFontColor> created;
    // The new object is held by both FontColor and created, so the settings made through created
    // below are those of the element itself.
    Check(GetOrCreate(FontColor, CLSID_FontColor, created.Out(), {.failureName = u"FontColor"}));
    CComPtr<IKVXFont> font;
    Check(created->get_Font(font.Out()));
    Check(font->put_Bold(VARIANT_TRUE));
    Check(font->put_Size(fourteenPoints));
    return Get(created, value);
  });
}

struct CKVXParagraphElementData : DataPart<CKVXParagraphElementData, IKVXParagraphElement, ParagraphElementMembers> {
  // The copy of a tab is a tab, but a text or field element takes only the font from it.
  HRESULT CopyKind(IKVXParagraphElement& target, VARIANT_BOOL /*deep*/) const {
    // The query tells the classes apart, since target is known only by its base interface. Without
    // it, put_Kind would replace the kind that a text or field element was given by its
    // constructor.
    if (CComQIPtr<IKVXParagraphTextElement>(&target) || CComQIPtr<IKVXParagraphFieldElement>(&target)) return S_OK;
    return Check(target.put_Kind(Kind));
  }

  // Deliberately neither saved nor compared: stored files have no kind for a plain element.
  static constexpr Member members[] = {TAVRIN_FIELD(Kind).NotPersisted().CopyWith<&Self::CopyKind>()};
};

// Starts as kvParagraphElementKindInvalid and becomes a tab when put_Kind says so.
class CKVXParagraphElement final
    : public IKVXParagraphElementImpl<kvParagraphElementKindInvalid, IKVXParagraphElement, CKVXParagraphElementData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ParagraphElement, .name = u"ParagraphElement", .creatable = false};
  using Interfaces = InterfaceMap<IKVXParagraphElement, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CKVXParagraphElement>();

template <>
struct Description<IKVXParagraphElements> : DualInterface<IKVXParagraphElements> {
  static constexpr Slots slots[] = {CollectionMembers(u"ParagraphElements", u"ParagraphElement")};
};

struct CKVXParagraphElementsData : CollectionPart<CKVXParagraphElementsData, IKVXParagraphElements> {
  static constexpr Member members[] = {Items(u"Element")};
};

class CKVXParagraphElements final : public CloneableCollection<IKVXParagraphElements, CKVXParagraphElementsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ParagraphElements, .name = u"ParagraphElements"};
  using Interfaces = InterfaceMap<IKVXParagraphElements, IDispatch, XmlInterfaces, IKVXObject, IMarshal>;
};
template ClassObject& ClassOf<CKVXParagraphElements>();

}  // namespace tavrin
