// The base of the three classes of paragraph element.
#pragma once

#include "framework/model/model.h"
#include "tavrin/model/text/paragraph_element.h"

namespace tavrin {

template <>
struct Description<KvParagraphElementKindEnum> : Enumeration {
  static constexpr GUID guid = "{8812689C-B3CD-4F8F-808D-952DB2BD7E6D}"_guid;
  static constexpr LPCOLESTR help = u"Specifies paragraph element kind.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvParagraphElementKindInvalid, u"Invalid", u"Invalid element."),
      TAVRIN_CONSTANT(kvParagraphElementKindField, u"Field", u"Field element."),
      TAVRIN_CONSTANT(kvParagraphElementKindText, u"Text", u"Text element."),
      TAVRIN_CONSTANT(kvParagraphElementKindTab, u"Tab", u"Tab element."),
  };
};

template <>
struct Description<IKVXParagraphElement> : DualInterface<IKVXParagraphElement> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ParagraphElement"),
      TAVRIN_PROPERTY(FontColor, 1, u"Font and color properties for the paragraph element."),
      TAVRIN_PROPERTY(Kind, 2, u"Paragraph element kind"),
      Reserved<9, 0>(),
  };
};

// What every element holds. Kind has no row here, since the plain element has a rule of its own for it.
struct ParagraphElementMembers : DataPart<ParagraphElementMembers, IKVXParagraphElement> {
  CComPtr<IKVXFontColor> FontColor;
  KvParagraphElementKindEnum Kind = kvParagraphElementKindInvalid;

  // Creates one, bold and at 14 points, when the element has none.
  HRESULT GetFontColor(IKVXFontColor** value);

  static constexpr Member members[] = {TAVRIN_MEMBER(FontColor)};
};

// The base part of the text and field elements.
struct IKVXParagraphElementImplData
    : DataPart<IKVXParagraphElementImplData, IKVXParagraphElement, ParagraphElementMembers> {
  static constexpr Member members[] = {TAVRIN_MEMBER(Kind)};
};

template <KvParagraphElementKindEnum kind, class Main, class Data>
class IKVXParagraphElementImpl : public Model<Main, Data> {
 public:
  HRESULT get_FontColor(IKVXFontColor** value) final { return this->GetFontColor(value); }
  HRESULT put_FontColor(IKVXFontColor* value) final { return Put(this->FontColor, value); }
  HRESULT get_Kind(KvParagraphElementKindEnum* value) final { return Get(this->Kind, value); }
  HRESULT put_Kind(KvParagraphElementKindEnum value) final { return Put(this->Kind, value); }

 protected:
  IKVXParagraphElementImpl() { this->Kind = kind; }
};

}  // namespace tavrin
