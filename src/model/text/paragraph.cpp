/*
 * Implements a paragraph, made up of elements, tab stops and layout settings, and the collection
 * of paragraphs. The child objects are created on first read and kept in their fields. The font
 * colour works differently: the paragraph has a field for it, but reads go to the first element
 * and writes go out to every element, through the two helpers of pass_through.h. What a client
 * reads back is therefore often an element's object and not the one it put.
 */
#include "tavrin/model/text/paragraph.h"

#include "framework/model/collection.h"
#include "model/formats/enumerations.h"
#include "model/text/pass_through.h"

namespace tavrin {

template <>
struct Description<IKVXParagraph> : DualInterface<IKVXParagraph> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"Paragraph"),
      TAVRIN_PROPERTY(IndentAndSpacingFormat, 1, u"Indent and spacing format for the paragraph."),
      TAVRIN_PROPERTY(ParagraphElements, 2, u"All paragraph elements in the paragraph."),
      TAVRIN_PROPERTY(TabStops, 3, u"All tab stops in the paragraph."),
      TAVRIN_PROPERTY(Alignment, 4, u"Alignment of the paragraph."),
      TAVRIN_PROPERTY(ReadingOrder, 5, u"Reading order."),
      TAVRIN_PROPERTY(FontColor, 6, u"Font settings of the paragraph."),
  };
};

struct CKVXParagraphData : DataPart<CKVXParagraphData, IKVXParagraph> {
  CComPtr<IKVXTabStops> TabStops;
  CComPtr<IKVXParagraphElements> ParagraphElements;
  CComPtr<IKVXIndentAndSpacingFormat> IndentAndSpacingFormat;
  // A new paragraph is aligned left outright, whereas a new tab stop starts at kvAlignmentDefault.
  KvAlignmentEnum Alignment = kvAlignmentLeft;
  KvReadingOrderEnum ReadingOrder = kvReadingOrderLeftToRight;
  CComPtr<IKVXFontColor> FontColor;  // Deliberately has no row: the elements carry the font colours.

  // The rows name the stored fields, and ParagraphElements is stored as Elements. A colour put on
  // a paragraph that has no elements stays in FontColor alone and so is not saved.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(TabStops),
      TAVRIN_MEMBER(ParagraphElements).Element(u"Elements"),
      TAVRIN_MEMBER(IndentAndSpacingFormat),
      TAVRIN_MEMBER(Alignment),
      TAVRIN_MEMBER(ReadingOrder),
  };
};

class CKVXParagraph final : public Model<IKVXParagraph, CKVXParagraphData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Paragraph, .name = u"Paragraph"};
  using Interfaces = InterfaceMap<IKVXParagraph, IDispatch, IKVXObject, XmlInterfaces, IMarshal>;

  HRESULT get_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat** value) override {
    return GetOrCreate(IndentAndSpacingFormat, CLSID_IndentAndSpacingFormat, value,
                       {.failureName = u"IndentAndSpacingFormat"});
  }
  HRESULT put_IndentAndSpacingFormat(IKVXIndentAndSpacingFormat* value) override {
    return Put(IndentAndSpacingFormat, value);
  }
  HRESULT get_ParagraphElements(IKVXParagraphElements** value) override {
    return GetOrCreate(ParagraphElements, CLSID_ParagraphElements, value, {.failureName = u"ParagraphElements"});
  }
  HRESULT put_ParagraphElements(IKVXParagraphElements* value) override { return Put(ParagraphElements, value); }
  HRESULT get_TabStops(IKVXTabStops** value) override {
    return GetOrCreate(TabStops, CLSID_TabStops, value, {.failureName = u"TabStops"});
  }
  HRESULT put_TabStops(IKVXTabStops* value) override { return Put(TabStops, value); }
  HRESULT get_Alignment(KvAlignmentEnum* value) override { return Get(Alignment, value); }
  HRESULT put_Alignment(KvAlignmentEnum value) override { return Put(Alignment, value); }
  HRESULT get_ReadingOrder(KvReadingOrderEnum* value) override { return Get(ReadingOrder, value); }
  HRESULT put_ReadingOrder(KvReadingOrderEnum value) override { return Put(ReadingOrder, value); }
  // With elements A in red and B in blue, this gives A's colour. With no elements, or a null first
  // item, it gives the paragraph's own. An element without a font colour makes one when asked, so
  // this read can add a bold 14 point font to the first element. The field is passed directly,
  // since get_ParagraphElements would create the collection.
  HRESULT get_FontColor(IKVXFontColor** value) override {
    return GetFontColorThrough(FontColor, ParagraphElements.get(), value);
  }
  // Each element gets a deep clone of its own, so a later change to one element's font does not
  // show in the others or in value. Elements added afterwards are not touched and keep their own
  // colour.
  HRESULT put_FontColor(IKVXFontColor* value) override {
    return PutFontColorThrough(FontColor, ParagraphElements.get(), value);
  }
};
template ClassObject& ClassOf<CKVXParagraph>();

template <>
struct Description<IKVXParagraphs> : DualInterface<IKVXParagraphs> {
  static constexpr Slots slots[] = {CollectionMembers(u"Paragraphs", u"Paragraph")};
};

struct CKVXParagraphsData : CollectionPart<CKVXParagraphsData, IKVXParagraphs> {
  static constexpr Member members[] = {Items(u"Paragraph")};
};

// Storage, counting and cloning come from the base; this class adds only its identity and its
// interfaces.
class CKVXParagraphs final : public CloneableCollection<IKVXParagraphs, CKVXParagraphsData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_Paragraphs, .name = u"Paragraphs"};
  using Interfaces = InterfaceMap<IKVXParagraphs, IDispatch, IKVXObject, XmlInterfaces, IMarshal>;
};
template ClassObject& ClassOf<CKVXParagraphs>();

}  // namespace tavrin
