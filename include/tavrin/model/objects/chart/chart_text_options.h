#pragma once

#include "tavrin/model/formats/font_color.h"

namespace tavrin {

inline constexpr CLSID CLSID_ChartTextOptions = "{9E0F1FA8-21C0-4FB6-8EA8-CBD60274436E}"_guid;

// The texts of a chart and their fonts. An empty text reads as null, and each font is created by its first get.
struct IKVXChartTextOptions : ICloneable<IKVXChartTextOptions> {
  static constexpr IID iid = "{7209DD8F-0913-4A2A-A7D4-E76EA8384489}"_guid;

  // The texts above and below the chart.
  virtual HRESULT get_Title(BSTR* value) = 0;
  virtual HRESULT put_Title(BSTR value) = 0;
  virtual HRESULT get_Subtitle(BSTR* value) = 0;
  virtual HRESULT put_Subtitle(BSTR value) = 0;
  virtual HRESULT get_Footnote(BSTR* value) = 0;
  virtual HRESULT put_Footnote(BSTR value) = 0;
  // Their fonts: at first bold in 14 points, plain in 10, and bold italic in 8.
  virtual HRESULT get_TitleFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_TitleFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_SubtitleFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_SubtitleFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_FootnoteFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_FootnoteFont(IKVXFontColor* value) = 0;
  // The titles of the three axes.
  virtual HRESULT get_GroupTitle(BSTR* value) = 0;
  virtual HRESULT put_GroupTitle(BSTR value) = 0;
  virtual HRESULT get_SeriesTitle(BSTR* value) = 0;
  virtual HRESULT put_SeriesTitle(BSTR value) = 0;
  virtual HRESULT get_DataTitle(BSTR* value) = 0;
  virtual HRESULT put_DataTitle(BSTR value) = 0;
  // The fonts of the axes' titles and labels and of the legend: at first bold italic in 8 points.
  virtual HRESULT get_GroupTitleFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_GroupTitleFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_SeriesTitleFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_SeriesTitleFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_DataTitleFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_DataTitleFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_GroupLabelFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_GroupLabelFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_DataLabelFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_DataLabelFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_SeriesLabelFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_SeriesLabelFont(IKVXFontColor* value) = 0;
  virtual HRESULT get_LegendFont(IKVXFontColor** value) = 0;
  virtual HRESULT put_LegendFont(IKVXFontColor* value) = 0;
};

}  // namespace tavrin
