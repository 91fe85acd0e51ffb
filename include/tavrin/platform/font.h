// A stand-in for the standard font object. It answers for type information and names, and holds no values.
#pragma once

#include "tavrin/platform/dispatch.h"

inline constexpr DISPID DISPID_FONT_NAME = 0;
inline constexpr DISPID DISPID_FONT_SIZE = 2;
inline constexpr DISPID DISPID_FONT_BOLD = 3;
inline constexpr DISPID DISPID_FONT_ITALIC = 4;
inline constexpr DISPID DISPID_FONT_UNDER = 5;
inline constexpr DISPID DISPID_FONT_STRIKE = 6;
inline constexpr DISPID DISPID_FONT_WEIGHT = 7;
inline constexpr DISPID DISPID_FONT_CHARSET = 8;

struct IFontDisp : IDispatch {
  static constexpr IID iid = "{BEF6E003-A874-101A-8BBA-00AA00300CAB}"_guid;
};

struct FONTDESC {
  UINT cbSizeofstruct;
  LPOLESTR lpstrName;
  CY cySize;
  SHORT sWeight;
  SHORT sCharset;
  BOOL fItalic;
  BOOL fUnderline;
  BOOL fStrikethrough;
};

// The font answers IFontDisp, IDispatch and IUnknown; its Invoke gives E_NOTIMPL.
TAVRIN_API HRESULT OleCreateFontIndirect(const FONTDESC* description, REFIID interfaceId, void** font);
