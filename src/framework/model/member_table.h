// A class's member table as the engines walk it: one list of untyped steps for each use, its base parts' steps first.
// members.h builds these lists from the typed rows that a class writes.
#pragma once

#include <span>

#include "tavrin/platform/bstr.h"
#include "tavrin/platform/unknown.h"

namespace tavrin {

namespace _sax_util {
class CSAXElementSerializer;
}

// The root of every data part.
struct ObjectData {};

// `self` and `other` are the main interfaces of the two objects. A step throws its failure.
using CopyStep = void (*)(ObjectData& data, IUnknown* other, VARIANT_BOOL deep);
using CompareStep = bool (*)(ObjectData& data, IUnknown* self, IUnknown* other);

struct ElementMapEntry {
  const _sax_util::CSAXElementSerializer* serializer = nullptr;
  void* (*member)(ObjectData& data) = nullptr;
  StaticBSTR name;
};

struct MemberTable {
  std::span<const CopyStep> copy;
  std::span<const CompareStep> compare;
  std::span<const ElementMapEntry> document;
  std::span<const ElementMapEntry> events;
};

}  // namespace tavrin
