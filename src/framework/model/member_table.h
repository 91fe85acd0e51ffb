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

// What a comparison step found: whether the member is equal, and the success code of the other object's last get.
struct Comparison {
  bool equal = true;
  HRESULT hr = S_OK;
};

// `self` and `other` are the main interfaces of the two objects. A step throws its failure, and otherwise gives the
// success code of its last call on the other object, which a copy or a comparison that ends there passes on.
using CopyStep = HRESULT (*)(ObjectData& data, IUnknown* other, VARIANT_BOOL deep);
using CompareStep = Comparison (*)(ObjectData& data, IUnknown* self, IUnknown* other);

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
