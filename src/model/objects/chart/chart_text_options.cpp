#include "tavrin/model/objects/chart/chart_text_options.h"

#include "framework/model/model.h"
#include "tavrin/platform/activation.h"

namespace tavrin {
namespace {

// The font that a text starts with.
struct FontRole {
  LONGLONG points = 0;
  bool bold = false;
  bool italic = false;
};

constexpr FontRole titleRole = {.points = 14, .bold = true};
constexpr FontRole subtitleRole = {.points = 10};
constexpr FontRole captionRole = {.points = 8, .bold = true, .italic = true};

CComPtr<IKVXFontColor> NewFontColor(const FontRole& role) {
  constexpr LONGLONG currencyScale = 10'000;

  CComPtr<IKVXFontColor> fontColor;
  ThrowIfFailedWithMessage(CreateInstance(CLSID_FontColor, fontColor), u"FontColor");
  CComPtr<IKVXFont> font;
  ThrowIfFailed(fontColor->get_Font(font.Out()));
  if (role.bold) ThrowIfFailed(font->put_Bold(VARIANT_TRUE));
  if (role.italic) ThrowIfFailed(font->put_Italic(VARIANT_TRUE));
  ThrowIfFailed(font->put_Size({role.points * currencyScale}));
  return fontColor;
}

// The member takes a new font only once that is set up, so a get after a failed one starts again.
HRESULT GetFont(CComPtr<IKVXFontColor>& member, const FontRole& role, IKVXFontColor** out) {
  if (out) *out = nullptr;
  return Guard([&] {
    if (!member) member = NewFontColor(role);
    return Get(member, out);
  });
}

}  // namespace

template <>
struct Description<IKVXChartTextOptions> : DualInterface<IKVXChartTextOptions> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ChartTextOptions"), TAVRIN_PROPERTY(Title, 1),           TAVRIN_PROPERTY(Subtitle, 2),
      TAVRIN_PROPERTY(Footnote, 3),          TAVRIN_PROPERTY(TitleFont, 4),       TAVRIN_PROPERTY(SubtitleFont, 5),
      TAVRIN_PROPERTY(FootnoteFont, 6),      TAVRIN_PROPERTY(GroupTitle, 7),      TAVRIN_PROPERTY(SeriesTitle, 8),
      TAVRIN_PROPERTY(DataTitle, 9),         TAVRIN_PROPERTY(GroupTitleFont, 10), TAVRIN_PROPERTY(SeriesTitleFont, 11),
      TAVRIN_PROPERTY(DataTitleFont, 12),    TAVRIN_PROPERTY(GroupLabelFont, 13), TAVRIN_PROPERTY(DataLabelFont, 14),
      TAVRIN_PROPERTY(SeriesLabelFont, 15),  TAVRIN_PROPERTY(LegendFont, 16),
  };
};

struct CQXChartTextOptionsProperties : DataPart<CQXChartTextOptionsProperties, IKVXChartTextOptions> {
  CComBSTR Title;
  CComBSTR Subtitle;
  CComBSTR Footnote;
  CComPtr<IKVXFontColor> TitleFont;
  CComPtr<IKVXFontColor> SubtitleFont;
  CComPtr<IKVXFontColor> FootnoteFont;
  CComBSTR GroupTitle;
  CComBSTR SeriesTitle;
  CComBSTR DataTitle;
  CComPtr<IKVXFontColor> GroupTitleFont;
  CComPtr<IKVXFontColor> SeriesTitleFont;
  CComPtr<IKVXFontColor> DataTitleFont;
  CComPtr<IKVXFontColor> GroupLabelFont;
  CComPtr<IKVXFontColor> DataLabelFont;
  CComPtr<IKVXFontColor> SeriesLabelFont;
  CComPtr<IKVXFontColor> LegendFont;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Title),          TAVRIN_MEMBER(Subtitle),        TAVRIN_MEMBER(Footnote),
      TAVRIN_MEMBER(TitleFont),      TAVRIN_MEMBER(SubtitleFont),    TAVRIN_MEMBER(FootnoteFont),
      TAVRIN_MEMBER(GroupTitle),     TAVRIN_MEMBER(SeriesTitle),     TAVRIN_MEMBER(DataTitle),
      TAVRIN_MEMBER(GroupTitleFont), TAVRIN_MEMBER(SeriesTitleFont), TAVRIN_MEMBER(DataTitleFont),
      TAVRIN_MEMBER(GroupLabelFont), TAVRIN_MEMBER(DataLabelFont),   TAVRIN_MEMBER(SeriesLabelFont),
      TAVRIN_MEMBER(LegendFont),
  };
};

class CQXChartTextOptions final : public Model<IKVXChartTextOptions, CQXChartTextOptionsProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ChartTextOptions, .name = u"ChartTextOptions"};
  using Interfaces = InterfaceMap<IKVXChartTextOptions, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_Title(BSTR* value) override { return CopyBSTROut(Title, value); }
  HRESULT put_Title(BSTR value) override { return Put(Title, value); }
  HRESULT get_Subtitle(BSTR* value) override { return CopyBSTROut(Subtitle, value); }
  HRESULT put_Subtitle(BSTR value) override { return Put(Subtitle, value); }
  HRESULT get_Footnote(BSTR* value) override { return CopyBSTROut(Footnote, value); }
  HRESULT put_Footnote(BSTR value) override { return Put(Footnote, value); }
  HRESULT get_TitleFont(IKVXFontColor** value) override { return GetFont(TitleFont, titleRole, value); }
  HRESULT put_TitleFont(IKVXFontColor* value) override { return Put(TitleFont, value); }
  HRESULT get_SubtitleFont(IKVXFontColor** value) override { return GetFont(SubtitleFont, subtitleRole, value); }
  HRESULT put_SubtitleFont(IKVXFontColor* value) override { return Put(SubtitleFont, value); }
  HRESULT get_FootnoteFont(IKVXFontColor** value) override { return GetFont(FootnoteFont, captionRole, value); }
  HRESULT put_FootnoteFont(IKVXFontColor* value) override { return Put(FootnoteFont, value); }
  HRESULT get_GroupTitle(BSTR* value) override { return CopyBSTROut(GroupTitle, value); }
  HRESULT put_GroupTitle(BSTR value) override { return Put(GroupTitle, value); }
  HRESULT get_SeriesTitle(BSTR* value) override { return CopyBSTROut(SeriesTitle, value); }
  HRESULT put_SeriesTitle(BSTR value) override { return Put(SeriesTitle, value); }
  HRESULT get_DataTitle(BSTR* value) override { return CopyBSTROut(DataTitle, value); }
  HRESULT put_DataTitle(BSTR value) override { return Put(DataTitle, value); }
  HRESULT get_GroupTitleFont(IKVXFontColor** value) override { return GetFont(GroupTitleFont, captionRole, value); }
  HRESULT put_GroupTitleFont(IKVXFontColor* value) override { return Put(GroupTitleFont, value); }
  HRESULT get_SeriesTitleFont(IKVXFontColor** value) override { return GetFont(SeriesTitleFont, captionRole, value); }
  HRESULT put_SeriesTitleFont(IKVXFontColor* value) override { return Put(SeriesTitleFont, value); }
  HRESULT get_DataTitleFont(IKVXFontColor** value) override { return GetFont(DataTitleFont, captionRole, value); }
  HRESULT put_DataTitleFont(IKVXFontColor* value) override { return Put(DataTitleFont, value); }
  HRESULT get_GroupLabelFont(IKVXFontColor** value) override { return GetFont(GroupLabelFont, captionRole, value); }
  HRESULT put_GroupLabelFont(IKVXFontColor* value) override { return Put(GroupLabelFont, value); }
  HRESULT get_DataLabelFont(IKVXFontColor** value) override { return GetFont(DataLabelFont, captionRole, value); }
  HRESULT put_DataLabelFont(IKVXFontColor* value) override { return Put(DataLabelFont, value); }
  HRESULT get_SeriesLabelFont(IKVXFontColor** value) override { return GetFont(SeriesLabelFont, captionRole, value); }
  HRESULT put_SeriesLabelFont(IKVXFontColor* value) override { return Put(SeriesLabelFont, value); }
  HRESULT get_LegendFont(IKVXFontColor** value) override { return GetFont(LegendFont, captionRole, value); }
  HRESULT put_LegendFont(IKVXFontColor* value) override { return Put(LegendFont, value); }
};
template ClassObject& ClassOf<CQXChartTextOptions>();

}  // namespace tavrin
