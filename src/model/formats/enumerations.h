// The enumerations of the formats that other classes use too. One that a single class uses stands in that class's file.
#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/model/formats/border.h"

namespace tavrin {

template <>
struct Description<KvLineStyleEnum> : Enumeration {
  static constexpr GUID guid = "{4E646899-EBBF-40B4-B254-8F9E26BD5595}"_guid;
  static constexpr LPCOLESTR help = u"Specifies a border's line style.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvLineStyleNoLine, u"NoLine", u"No line (default)."),
      TAVRIN_CONSTANT(kvLineStyleSingle, u"Single", u"A single line."),
      TAVRIN_CONSTANT(kvLineStyleDouble, u"Double", u"A double line."),
      TAVRIN_CONSTANT(kvLineStyleDashed, u"Dashed", u"A dashed line."),
      TAVRIN_CONSTANT(kvLineStyleDotted, u"Dotted", u"A dotted line."),
  };
};

}  // namespace tavrin
