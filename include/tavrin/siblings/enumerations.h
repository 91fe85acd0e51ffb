// The enumerations of the sibling models.
#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

// The fixed LONG base lets this and the other enumerations here hold numbers that have no
// enumerator, so a switch over one needs a path for the rest. In this one -1 is a real choice and
// cannot double as a mark for "not set".
enum KvFormulaSyntaxEnum : LONG {
  kvFormulaSyntaxSQL = -1,
  kvFormulaSyntaxKorvel = 1,
  kvFormulaSyntaxBasic = 2,
};

enum KvFormulaNullTreatmentEnum : LONG {
  kvFormulaNullTreatmentException = 0,
  kvFormulaNullTreatmentDefault = 1,
};

// The numbering has gaps: 19 is absent and 25 is followed by 255. A table indexed by these values
// must allow for the holes.
enum KvFieldValueTypeEnum : LONG {
  kvFieldValueTypeByte = 0,
  kvFieldValueTypeUnsignedByte = 1,
  kvFieldValueTypeShort = 2,
  kvFieldValueTypeUnsignedShort = 3,
  kvFieldValueTypeLong = 4,
  kvFieldValueTypeUnsignedLong = 5,
  kvFieldValueTypeNumber = 6,
  kvFieldValueTypeCurrency = 7,
  kvFieldValueTypeBoolean = 8,
  kvFieldValueTypeDate = 9,
  kvFieldValueTypeTime = 10,
  kvFieldValueTypeString = 11,
  kvFieldValueTypeTransientMemo = 12,
  kvFieldValueTypePersistentMemo = 13,
  kvFieldValueTypeBlob = 14,
  kvFieldValueTypeDateTime = 15,
  kvFieldValueTypeDecimal = 16,
  kvFieldValueTypeInt64s = 17,
  kvFieldValueTypeInt64u = 18,
  kvFieldValueTypeBitmap = 20,
  kvFieldValueTypeIcon = 21,
  kvFieldValueTypePicture = 22,
  kvFieldValueTypeOle = 23,
  kvFieldValueTypeChart = 24,
  kvFieldValueTypeSameAsInput = 25,
  kvFieldValueTypeUnknown = 255,
};

// A zeroed value means ascending order, not unsorted, which is 2. The number 3 is not assigned.
enum KvSortDirectionEnum : LONG {
  kvSortDirectionAscendingOrder = 0,
  kvSortDirectionDescendingOrder = 1,
  kvSortDirectionNoSort = 2,
  kvSortDirectionTopNOrder = 4,
  kvSortDirectionBottomNOrder = 5,
  kvSortDirectionTopNPercentage = 6,
  kvSortDirectionBottomNPercentage = 7,
};

// Numbered from 1, so a zeroed variable matches no kind.
enum KvFieldKindEnum : LONG {
  kvFieldKindDatabaseField = 1,
  kvFieldKindFormulaField = 2,
  kvFieldKindParameterField = 3,
  kvFieldKindSpecialField = 4,
  kvFieldKindSummaryField = 5,
  kvFieldKindGroupNameField = 6,
  kvFieldKindRunningTotalField = 7,
};

enum KvCubeBuilderTypeEnum : LONG {
  kvCubeBuilderTypeDefault = 0,
};

}  // namespace tavrin
