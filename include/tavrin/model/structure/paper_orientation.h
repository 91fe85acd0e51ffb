/*
 * Numbers paper orientations as Windows DEVMODE does, with 0 for the default.
 */
#pragma once

#include "tavrin/platform/types.h"

namespace tavrin {

enum KvPaperOrientationEnum : LONG {
  kvPaperOrientationDefault = 0,
  kvPaperOrientationPortrait = 1,
  kvPaperOrientationLandscape = 2,
};

}  // namespace tavrin
