// The base of the text object and the field heading.
#pragma once

#include "model/formats/enumerations.h"
#include "model/objects/report_object_impl.h"
#include "model/text/pass_through.h"
#include "tavrin/model/text/text_object.h"

namespace tavrin {

template <>
struct Description<IKVXTextObject> : DualInterface<IKVXTextObject, IKVXReportObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(FontColor, 0x33, u"Font and color properties for text object."),
      TAVRIN_PROPERTY(Paragraphs, 0x34, u"Paragraphs object of text field."),
      TAVRIN_PROPERTY(MaxNumberOfLines, 0x35, u"Max number of lines in the field.")
          .PutHelp(u"Max number of lines in the field,"),
      TAVRIN_PROPERTY(ReadingOrder, 0x36, u"Reading order"),
      TAVRIN_READ_ONLY(Text, 0x37, u"Returns the text content of the text field."),
      TAVRIN_PROPERTY(TextObjectFormat, 0x38, u"property TextObjectFormat"),
      Reserved<19, 10>(),
  };
};

// The state behind a text object. Paragraphs and TextObjectFormat stay null until a getter creates
// them or a caller puts them, so code that uses these fields directly must allow for null.
struct IKVXTextObjectImplProperties : DataPart<IKVXTextObjectImplProperties, IKVXTextObject, IKVXReportObjectImplData> {
  CComPtr<IKVXParagraphs> Paragraphs;
  LONG MaxNumberOfLines = 0;
  CComPtr<IKVXFontColor> FontColor;
  // The answer while there is no first paragraph. Once there is one, its own order is reported,
  // even if it differs from this field.
  KvReadingOrderEnum ReadingOrder = kvReadingOrderLeftToRight;
  CComPtr<IKVXTextObjectFormat> TextObjectFormat;

  // These go through the paragraphs, and do not create the collection.
  HRESULT GetReadingOrder(KvReadingOrderEnum* value) const;
  // Stores the order and then hands it to the paragraphs that exist now. A paragraph added later
  // does not get it from here.
  HRESULT PutReadingOrder(KvReadingOrderEnum value);
  // The caller owns the returned string. It is null after a failure.
  HRESULT GetText(BSTR* value) const;

  // FontColor and ReadingOrder deliberately have no row: they live on in the paragraphs.
  static constexpr Member members[] = {
      TAVRIN_MEMBER(Paragraphs),
      TAVRIN_MEMBER(MaxNumberOfLines),
      TAVRIN_MEMBER(TextObjectFormat),
  };
};

// The accessors are final, so a derived class varies them through Data, which must offer the same
// fields and the functions GetReadingOrder, PutReadingOrder and GetText. As Data is a template
// parameter, these names are found only through this->.
template <KvReportObjectKindEnum kind, class Main, class Data = IKVXTextObjectImplProperties>
class IKVXTextObjectImpl : public IKVXReportObjectImpl<kind, Main, Data, lineOfText> {
 public:
  HRESULT get_FontColor(IKVXFontColor** value) final {
    // Passes the field and the paragraphs together, since the font and colour live in both places.
    // The paragraphs may still be null.
    return GetFontColorThrough(this->FontColor, this->Paragraphs.get(), value);
  }
  HRESULT put_FontColor(IKVXFontColor* value) final {
    return PutFontColorThrough(this->FontColor, this->Paragraphs.get(), value);
  }
  HRESULT get_Paragraphs(IKVXParagraphs** value) final {
    // The first read creates the collection, so this getter can change the object, whereas
    // get_Text and get_ReadingOrder leave a null collection null.
    return GetOrCreate(this->Paragraphs, CLSID_Paragraphs, value, {.pointerFirst = true, .failureName = u"Paragraphs"});
  }
  HRESULT put_Paragraphs(IKVXParagraphs* value) final { return Put(this->Paragraphs, value); }
  HRESULT get_MaxNumberOfLines(LONG* value) final { return Get(this->MaxNumberOfLines, value); }
  HRESULT put_MaxNumberOfLines(LONG value) final { return Put(this->MaxNumberOfLines, value); }
  HRESULT get_ReadingOrder(KvReadingOrderEnum* value) final { return this->GetReadingOrder(value); }
  HRESULT put_ReadingOrder(KvReadingOrderEnum value) final { return this->PutReadingOrder(value); }
  HRESULT get_Text(BSTR* value) final { return this->GetText(value); }
  HRESULT get_TextObjectFormat(IKVXTextObjectFormat** value) final {
    // Created on first read in the same way, so a caller can set a flag without putting a format
    // object first.
    return GetOrCreate(this->TextObjectFormat, CLSID_TextObjectFormat, value,
                       {.pointerFirst = true, .failureName = u"TextObjectFormat"});
  }
  HRESULT put_TextObjectFormat(IKVXTextObjectFormat* value) final { return Put(this->TextObjectFormat, value); }
};

}  // namespace tavrin
