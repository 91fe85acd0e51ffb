#include "tavrin/siblings/cube_view_document.h"

#include "siblings/sibling.h"

namespace tavrin {

template <>
struct Description<IKVXCubeViewDocument> : DualInterface<IKVXCubeViewDocument> {
  static constexpr GUID library = LIBID_Quenby;
  static constexpr Slots slots[] = {CloneableMembers(u"Other"), TAVRIN_PROPERTY(Name, 1)};
};

struct CubeViewDocumentData : DataPart<CubeViewDocumentData, IKVXCubeViewDocument> {
  CComBSTR Name;

  static constexpr Member members[] = {TAVRIN_MEMBER(Name)};
};

class CubeViewDocument final : public Model<IKVXCubeViewDocument, CubeViewDocumentData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_CubeViewDocument, .name = u"CubeViewDocument"};
  using Interfaces = SiblingInterfaces<IKVXCubeViewDocument>;

  HRESULT get_Name(BSTR* value) override { return Get(Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(Name, value); }
};
template ClassObject& ClassOf<CubeViewDocument>();

}  // namespace tavrin
