// What the runtime knows of the system around it: message texts, the user's language and the default font.
#pragma once

#include "tavrin/platform/types.h"

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x0100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x0200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

// Writes the system's English text for a result code, which ends in CR LF, and gives its length. Gives 0 for a code
// without a text and for a buffer that is too small. With FORMAT_MESSAGE_ALLOCATE_BUFFER, `buffer` is the address of a
// pointer that receives a text for LocalFree.
TAVRIN_API DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD language, LPOLESTR buffer,
                                DWORD capacity, void* arguments);
TAVRIN_API void* LocalFree(void* block);

// The language that LC_ALL, LC_MESSAGES or LANG names, the first that is set; US English where they name none.
TAVRIN_API LANGID GetUserDefaultLangID();

constexpr WORD PRIMARYLANGID(LANGID language) { return language & 0x3FFU; }

using HGDIOBJ = const void*;

inline constexpr INT DEFAULT_GUI_FONT = 17;
inline constexpr INT LF_FACESIZE = 32;

struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  OLECHAR lfFaceName[LF_FACESIZE];
};

// The default GUI font is the only stock object; any other is null.
TAVRIN_API HGDIOBJ GetStockObject(INT kind);
// Describes that font in a LOGFONTW. Gives the bytes written, or needed when `description` is null, and 0 for a
// failure.
TAVRIN_API INT GetObjectW(HGDIOBJ object, INT bytes, void* description);
