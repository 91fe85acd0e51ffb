// The attribute names and fixed texts of saved XML, which the library and the host both read and write.
#pragma once

#include "tavrin/platform/bstr.h"

namespace tavrin {

inline constexpr StaticBSTR typeAttribute = u"xsi:type";
inline constexpr StaticBSTR nilAttribute = u"xsi:nil";
inline constexpr StaticBSTR idAttribute = u"id";
inline constexpr StaticBSTR contentIdAttribute = u"content-id";
inline constexpr StaticBSTR versionAttribute = u"version";
inline constexpr StaticBSTR variantTypeAttribute = u"VariantType";
inline constexpr StaticBSTR cipherAttribute = u"EncrAlgo";

inline constexpr StaticBSTR cipherName = u"VR8-EncryptPasswordDB";
inline constexpr StaticBSTR trueText = u"true";
inline constexpr StaticBSTR falseText = u"false";

// Values become text, and text values, by this locale's rules, whoever the user is.
inline constexpr LCID xmlLocale = 0x0809;

}  // namespace tavrin
