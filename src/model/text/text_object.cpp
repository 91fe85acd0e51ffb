/*
 * Answers for a text object's reading order and text by walking its paragraphs, and defines the
 * class that COM creates. GetText goes through the paragraphs, AppendText through the elements of
 * one, and TextOf gets the string of a single element. The reading order is kept both in a field
 * and in the paragraphs, and the first paragraph has the last word.
 */
#include <string>

#include "model/text/text_object_impl.h"
#include "tavrin/model/text/paragraph_field_element.h"
#include "tavrin/model/text/paragraph_text_element.h"

namespace tavrin {
namespace {

// The class of an element decides, not its Kind.
CComBSTR TextOf(IKVXParagraphElement& element) {
  // Stays empty for an element that offers neither interface, so such an element adds nothing to
  // the text.
  CComBSTR text;
  if (const CComQIPtr<IKVXParagraphTextElement> run{&element}) {
    Check(run->get_Text(text.Out()));
  } else if (const CComQIPtr<IKVXParagraphFieldElement> field{&element}) {
    // A field gives its data source here, not a value from a record.
    Check(field->get_DataSource(text.Out()));
  }
  return text;
}

void AppendText(IKVXParagraph& paragraph, std::u16string& text) {
  CComPtr<IKVXParagraphElements> elements;
  Check(paragraph.get_ParagraphElements(elements.Out()));
  ForEachChild(elements.get(), [&](IKVXParagraphElement& element) { text += TextOf(element).view(); });
}

}  // namespace

HRESULT IKVXTextObjectImplProperties::GetReadingOrder(KvReadingOrderEnum* value) const {
  if (!value) return E_POINTER;
  *value = ReadingOrder;
  return Guard([&] {
    // The stored order, written above, remains the answer only when there is no first paragraph.
    if (const auto first = FirstChild(Paragraphs.get())) Check(first->get_ReadingOrder(value));
  });
}

HRESULT IKVXTextObjectImplProperties::PutReadingOrder(KvReadingOrderEnum value) {
  // Stored before the walk, so that the order is remembered while there are no paragraphs.
  ReadingOrder = value;
  return Guard([&] {
    ForEachChild(Paragraphs.get(), [&](IKVXParagraph& paragraph) { Check(paragraph.put_ReadingOrder(value)); });
  });
}

HRESULT IKVXTextObjectImplProperties::GetText(BSTR* value) const {
  if (!value) return E_POINTER;
  *value = nullptr;
  return Guard([&] {
    std::u16string text;
    const LONG count = ReadCount(Paragraphs.get());
    for (LONG i = 0; i < count; ++i) {
      // Line feeds go between paragraphs, not after the last: "a", null and "b" give "a", an empty
      // line and "b".
      if (i > 0) text += u'\n';  // A null paragraph is an empty line.
      if (const auto paragraph = ReadItem(*Paragraphs, i)) AppendText(*paragraph, text);
    }
    *value = CComBSTR(text).Detach();
  });
}

class CKVXTextObject final : public IKVXTextObjectImpl<kvReportObjectKindText, IKVXTextObject> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_TextObject, .name = u"TextObject"};
  using Interfaces = InterfaceMap<IDispatch, IKVXTextObject, IKVXReportObject, IKVXObject, XmlInterfaces, IMarshal>;
};
template ClassObject& ClassOf<CKVXTextObject>();

}  // namespace tavrin
