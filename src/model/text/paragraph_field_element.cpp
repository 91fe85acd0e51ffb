/*
 * Implements the paragraph element that shows a field: a data source string and the format for its
 * value. The font colour and the kind come from the shared element base, whose constructor sets
 * the kind to kvParagraphElementKindField.
 */
#include "tavrin/model/text/paragraph_field_element.h"

#include "model/text/paragraph_element_impl.h"

namespace tavrin {

template <>
struct Description<IKVXParagraphFieldElement> : DualInterface<IKVXParagraphFieldElement, IKVXParagraphElement> {
  // The base interface uses ids 1 and 2, so these start well clear of them. The text element uses
  // the same two numbers without conflict, as neither interface derives from the other.
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(DataSource, 0x28, u"Field data source"),
      TAVRIN_PROPERTY(FieldFormat, 0x29, u"Field Format"),
  };
};

struct CKVXParagraphFieldElementProperties
    : DataPart<CKVXParagraphFieldElementProperties, IKVXParagraphFieldElement, IKVXParagraphElementImplData> {
  // Kept as plain text; nothing here checks that it names an existing field.
  CComBSTR DataSource;
  CComPtr<IKVXFieldFormat> FieldFormat;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(DataSource),
      TAVRIN_MEMBER(FieldFormat),
  };
};

class CKVXParagraphFieldElement final
    : public IKVXParagraphElementImpl<kvParagraphElementKindField, IKVXParagraphFieldElement,
                                      CKVXParagraphFieldElementProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ParagraphFieldElement, .name = u"ParagraphFieldElement"};
  using Interfaces =
      InterfaceMap<IDispatch, IKVXParagraphFieldElement, IKVXParagraphElement, XmlInterfaces, IKVXObject, IMarshal>;

  HRESULT get_DataSource(BSTR* value) override { return Get(DataSource, value); }
  HRESULT put_DataSource(BSTR value) override { return Put(DataSource, value); }
  // Creates the format on first read and keeps it, so a client can set it up without putting one
  // first.
  HRESULT get_FieldFormat(IKVXFieldFormat** value) override {
    return GetOrCreate(FieldFormat, CLSID_FieldFormat, value, {.failureName = u"FieldFormat"});
  }
  HRESULT put_FieldFormat(IKVXFieldFormat* value) override { return Put(FieldFormat, value); }
};
template ClassObject& ClassOf<CKVXParagraphFieldElement>();

}  // namespace tavrin
