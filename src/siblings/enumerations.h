#pragma once

#include "framework/description/enumeration.h"
#include "tavrin/library_ids.h"
#include "tavrin/siblings/enumerations.h"

namespace tavrin {

struct DravikEnumeration : Enumeration {
  static constexpr GUID library = LIBID_Dravik;
};

template <>
struct Description<KvFormulaSyntaxEnum> : DravikEnumeration {
  static constexpr GUID guid = "{833396A2-3B0A-478A-95A8-DB7D04A932F1}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvFormulaSyntaxSQL, u"SQL"),
      TAVRIN_CONSTANT(kvFormulaSyntaxKorvel, u"Korvel"),
      TAVRIN_CONSTANT(kvFormulaSyntaxBasic, u"Basic"),
  };
};

template <>
struct Description<KvFormulaNullTreatmentEnum> : DravikEnumeration {
  static constexpr GUID guid = "{BD8B7E63-5523-4223-A93E-E1239DA0F2DF}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvFormulaNullTreatmentException, u"Exception"),
      TAVRIN_CONSTANT(kvFormulaNullTreatmentDefault, u"Default"),
  };
};

template <>
struct Description<KvFieldValueTypeEnum> : DravikEnumeration {
  static constexpr GUID guid = "{04FA8FCC-9D8A-401D-90D1-567BAC52A31F}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvFieldValueTypeByte, u"xsd:byte"),
      TAVRIN_CONSTANT(kvFieldValueTypeUnsignedByte, u"xsd:unsignedByte"),
      TAVRIN_CONSTANT(kvFieldValueTypeShort, u"xsd:short"),
      TAVRIN_CONSTANT(kvFieldValueTypeUnsignedShort, u"xsd:unsignedShort"),
      TAVRIN_CONSTANT(kvFieldValueTypeLong, u"xsd:long"),
      TAVRIN_CONSTANT(kvFieldValueTypeUnsignedLong, u"xsd:unsignedLong"),
      TAVRIN_CONSTANT(kvFieldValueTypeNumber, u"xsd:decimal"),
      TAVRIN_CONSTANT(kvFieldValueTypeCurrency, u"currency"),
      TAVRIN_CONSTANT(kvFieldValueTypeBoolean, u"xsd:boolean"),
      TAVRIN_CONSTANT(kvFieldValueTypeDate, u"xsd:date"),
      TAVRIN_CONSTANT(kvFieldValueTypeTime, u"xsd:time"),
      TAVRIN_CONSTANT(kvFieldValueTypeString, u"xsd:string"),
      TAVRIN_CONSTANT(kvFieldValueTypeTransientMemo, u"transientMemo"),
      TAVRIN_CONSTANT(kvFieldValueTypePersistentMemo, u"persistentMemo"),
      TAVRIN_CONSTANT(kvFieldValueTypeBlob, u"blob"),
      TAVRIN_CONSTANT(kvFieldValueTypeDateTime, u"xsd:dateTime"),
      TAVRIN_CONSTANT(kvFieldValueTypeDecimal, u"decimal"),
      TAVRIN_CONSTANT(kvFieldValueTypeInt64s, u"int64s"),
      TAVRIN_CONSTANT(kvFieldValueTypeInt64u, u"int64u"),
      TAVRIN_CONSTANT(kvFieldValueTypeBitmap, u"bitmap"),
      TAVRIN_CONSTANT(kvFieldValueTypeIcon, u"icon"),
      TAVRIN_CONSTANT(kvFieldValueTypePicture, u"picture"),
      TAVRIN_CONSTANT(kvFieldValueTypeOle, u"ole"),
      TAVRIN_CONSTANT(kvFieldValueTypeChart, u"chart"),
      TAVRIN_CONSTANT(kvFieldValueTypeSameAsInput, u"sameAsInput"),
      TAVRIN_CONSTANT(kvFieldValueTypeUnknown, u"unknown"),
  };
};

template <>
struct Description<KvSortDirectionEnum> : DravikEnumeration {
  static constexpr GUID guid = "{48F376C9-3E12-11D3-9169-00902741EE7C}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvSortDirectionAscendingOrder, u"AscendingOrder"),
      TAVRIN_CONSTANT(kvSortDirectionDescendingOrder, u"DescendingOrder"),
      TAVRIN_CONSTANT(kvSortDirectionNoSort, u"NoSort"),
      TAVRIN_CONSTANT(kvSortDirectionTopNOrder, u"TopNOrder"),
      TAVRIN_CONSTANT(kvSortDirectionBottomNOrder, u"BottomNOrder"),
      TAVRIN_CONSTANT(kvSortDirectionTopNPercentage, u"TopNPercentage"),
      TAVRIN_CONSTANT(kvSortDirectionBottomNPercentage, u"BottomNPercentage"),
  };
};

template <>
struct Description<KvFieldKindEnum> : DravikEnumeration {
  static constexpr GUID guid = "{B11E9EFF-F5EA-406F-95F4-228E9FB5AABF}"_guid;
  static constexpr Constant constants[] = {
      TAVRIN_CONSTANT(kvFieldKindDatabaseField, u"DatabaseField"),
      TAVRIN_CONSTANT(kvFieldKindFormulaField, u"FormulaField"),
      TAVRIN_CONSTANT(kvFieldKindParameterField, u"ParameterField"),
      TAVRIN_CONSTANT(kvFieldKindSpecialField, u"SpecialField"),
      TAVRIN_CONSTANT(kvFieldKindSummaryField, u"SummaryField"),
      TAVRIN_CONSTANT(kvFieldKindGroupNameField, u"GroupNameField"),
      TAVRIN_CONSTANT(kvFieldKindRunningTotalField, u"RunningTotalField"),
  };
};

template <>
struct Description<KvCubeBuilderTypeEnum> : Enumeration {
  static constexpr GUID library = LIBID_Quenby;
  static constexpr GUID guid = "{8DAD8BB6-830C-4057-9DCD-1B1F6C253F5B}"_guid;
  static constexpr Constant constants[] = {TAVRIN_CONSTANT(kvCubeBuilderTypeDefault, noTag)};
};

}  // namespace tavrin
