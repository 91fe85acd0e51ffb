// A text object reads some properties from its first paragraph and writes them to all; a paragraph does the same with
// its elements. The collection may be missing or a host's own, and any of its items may be null.
#pragma once

#include "framework/model/accessors.h"
#include "framework/model/children.h"
#include "tavrin/model/formats/font_color.h"

namespace tavrin {

template <class Collection>
auto FirstChild(Collection* children) {
  return ReadCount(children) > 0 ? ReadItem(*children, 0) : nullptr;
}

// Passes over null items.
template <class Collection, class Visit>
void ForEachChild(Collection* children, Visit visit) {
  const LONG count = ReadCount(children);
  for (LONG i = 0; i < count; ++i) {
    if (const auto child = ReadItem(*children, i)) visit(*child);
  }
}

// Gives the first child's font colour, or else the holder's own, which is created in either case.
template <class Collection>
HRESULT GetFontColorThrough(CComPtr<IKVXFontColor>& own, Collection* children, IKVXFontColor** value) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return Guard([&] {
    CComPtr<IKVXFontColor> shown;
    Check(GetOrCreate(own, CLSID_FontColor, shown.Out()));
    if (const auto first = FirstChild(children)) Check(first->get_FontColor(shown.Out()));
    *value = shown.Detach();
  });
}

// Holds the font colour itself, and gives each child a deep clone of it.
template <class Collection>
HRESULT PutFontColorThrough(CComPtr<IKVXFontColor>& own, Collection* children, IKVXFontColor* value) {
  own = value;
  return Guard([&] {
    ForEachChild(children, [&](auto& child) { Check(child.put_FontColor(CopyChild(value, VARIANT_TRUE))); });
  });
}

}  // namespace tavrin
