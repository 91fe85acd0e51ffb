// The enumerations of the formats that other classes use too. One that a single class uses stands in that class's file.
#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/model/formats/border.h"
#include "tavrin/model/formats/object_format.h"
#include "tavrin/model/formats/string_field_format.h"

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

template <>
struct Description<KvAlignmentEnum> : Enumeration {
  static constexpr GUID guid = "{3A80F00F-4849-4012-B90A-AB0F2A544237}"_guid;
  static constexpr LPCOLESTR help = u"Specifies alignment.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvAlignmentDefault, u"Default", u"Default alignment."),
      TAVRIN_CONSTANT(kvAlignmentLeft, u"Left", u"Align to left."),
      TAVRIN_CONSTANT(kvAlignmentHorizontalCenter, u"HorizontalCenter", u"Align to center horizontally."),
      TAVRIN_CONSTANT(kvAlignmentRight, u"Right", u"Align to right."),
      TAVRIN_CONSTANT(kvAlignmentJustified, u"Justified", u"Justified."),
      TAVRIN_CONSTANT(kvAlignmentDecimal, u"Decimal", u"Align decimal point to the tabstop. Used for tabs only."),
  };
};

template <>
struct Description<KvReadingOrderEnum> : Enumeration {
  static constexpr GUID guid = "{B6B3421E-2CAA-48A5-9961-765C912DC0F8}"_guid;
  static constexpr LPCOLESTR help = u"Specifies reading order.";
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvReadingOrderLeftToRight, u"LeftToRight", u"From left to right."),
      TAVRIN_CONSTANT(kvReadingOrderRightToLeft, u"RightToLeft", u"From right to left."),
  };
};

}  // namespace tavrin
