#include "model/structure/lookups.h"

#include <type_traits>

#include "framework/model/children.h"
#include "tavrin/platform/text.h"
#include "tavrin/platform/variant.h"

namespace tavrin {
namespace {

enum class Direction : BYTE { down, up };

// The first object that `search` gives for an item of the collection.
template <class Collection, class Search>
auto FirstFound(Collection* collection, Search search, Direction direction = Direction::down)
    -> std::invoke_result_t<Search, typename Collection::ItemType&> {
  const LONG count = ReadCount(collection, SourceLocation::Current());
  for (LONG i = 0; i < count; ++i) {
    const auto item =
        ReadItem(*collection, direction == Direction::down ? i : count - 1 - i, SourceLocation::Current());
    if (!item) continue;
    if (auto found = search(*item)) return found;
  }
  return nullptr;
}

// The same over the sections of all areas.
template <class Search>
auto FirstFoundInSections(IKVXAreas* areas, Search search) {
  return FirstFound(areas, [&](IKVXArea& area) {
    CComPtr<IKVXSections> sections;
    ThrowIfFailed(area.get_Sections(sections.Out()));
    return FirstFound(sections.get(), search);
  });
}

// An item without a name does not even match the empty one.
template <class Item>
CComPtr<Item> IfNamed(Item& item, std::u16string_view name) {
  CComBSTR own;
  ThrowIfFailed(item.get_Name(own.Out()));
  return own && EqualsIgnoringCase(TextView(own), name) ? &item : nullptr;
}

KvAreaSectionKindEnum KindOf(IKVXArea& area) {
  KvAreaSectionKindEnum kind = kvAreaSectionKindInvalid;
  ThrowIfFailed(area.get_Kind(&kind));
  return kind;
}

CComPtr<IKVXArea> FindArea(IKVXAreas* areas, KvAreaSectionKindEnum kind, LONG index, Direction direction) {
  LONG passed = 0;
  const auto ifSought = [&](IKVXArea& area) -> CComPtr<IKVXArea> {
    return KindOf(area) == kind && passed++ == index ? &area : nullptr;
  };
  return FirstFound(areas, ifSought, direction);
}

CComPtr<IKVXArea> FindDetailAreaAtMiddle(IKVXAreas* areas) {
  const LONG count = ReadCount(areas, SourceLocation::Current());
  if (count % 2 != 1) return nullptr;
  const auto middle = ReadItem(*areas, count / 2, SourceLocation::Current());
  return middle && KindOf(*middle) == kvAreaSectionKindDetail ? middle : nullptr;
}

}  // namespace

CComPtr<IKVXArea> FindAreaFromTop(IKVXAreas* areas, KvAreaSectionKindEnum kind, LONG index) {
  return FindArea(areas, kind, index, Direction::down);
}

CComPtr<IKVXArea> FindAreaFromBottom(IKVXAreas* areas, KvAreaSectionKindEnum kind, LONG index) {
  return FindArea(areas, kind, index, Direction::up);
}

// The usual layout is symmetric about its details. The middle area wins on purpose, even over an earlier detail area.
CComPtr<IKVXArea> FindDetailArea(IKVXAreas* areas) {
  if (auto middle = FindDetailAreaAtMiddle(areas)) return middle;
  return FindAreaFromTop(areas, kvAreaSectionKindDetail);
}

CComPtr<IKVXSection> FindSection(IKVXAreas* areas, std::u16string_view name) {
  return FirstFoundInSections(areas, [&](IKVXSection& section) { return IfNamed(section, name); });
}

CComPtr<IKVXReportObject> FindObject(IKVXAreas* areas, std::u16string_view name) {
  return FirstFoundInSections(areas, [&](IKVXSection& section) {
    CComPtr<IKVXReportObjects> objects;
    ThrowIfFailed(section.get_ReportObjects(objects.Out()));
    return FirstFound(objects.get(), [&](IKVXReportObject& object) { return IfNamed(object, name); });
  });
}

}  // namespace tavrin
