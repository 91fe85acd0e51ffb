/*
 * Describes and builds a class with two text properties, Title and Author, whose accessors pass
 * the matching field to the shared Get and Put.
 */
#include "tavrin/siblings/summary_info.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXSummaryInfo> : DravikInterface<IKVXSummaryInfo> {
  // Each property needs a slot here, a field, an entry in members and a pair of accessors.
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Title, 1), TAVRIN_PROPERTY(Author, 2)};
};

struct SummaryInfoData : DataPart<SummaryInfoData, IKVXSummaryInfo> {
  CComBSTR Title;
  CComBSTR Author;

  static constexpr Member members[] = {TAVRIN_MEMBER(Title), TAVRIN_MEMBER(Author)};
};

class SummaryInfo final : public Model<IKVXSummaryInfo, SummaryInfoData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SummaryInfo, .name = u"SummaryInfo"};
  using Interfaces = SiblingInterfaces<IKVXSummaryInfo>;

  HRESULT get_Title(BSTR* value) override { return Get(Title, value); }
  HRESULT put_Title(BSTR value) override { return Put(Title, value); }
  HRESULT get_Author(BSTR* value) override { return Get(Author, value); }
  HRESULT put_Author(BSTR value) override { return Put(Author, value); }
};
// Emits the function in this source file, where the class is complete.
template ClassObject& ClassOf<SummaryInfo>();

}  // namespace tavrin
