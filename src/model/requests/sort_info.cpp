#include "tavrin/model/requests/sort_info.h"

#include "framework/model/collection.h"
#include "siblings/enumerations.h"

namespace tavrin {

template <>
struct Description<IKVXSortInfo> : DualInterface<IKVXSortInfo> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(GroupNumber, 1, u"property GroupNumber"),
      TAVRIN_PROPERTY(SortFieldName, 2, u"property SortFieldName"),
      TAVRIN_PROPERTY(SortDirection, 3, u"property SortDirection"),
      CloneableMembers(u"SortInfo"),
  };
};

struct CQXSortInfoProperties : DataPart<CQXSortInfoProperties, IKVXSortInfo> {
  LONG GroupNumber = 0;
  CComBSTR SortFieldName;
  KvSortDirectionEnum SortDirection = kvSortDirectionAscendingOrder;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(GroupNumber),
      TAVRIN_MEMBER(SortFieldName),
      TAVRIN_MEMBER(SortDirection),
  };
};

class CQXSortInfo final : public Model<IKVXSortInfo, CQXSortInfoProperties> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SortInfo, .name = u"SortInfo", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXSortInfo, IDispatch, IKVXObject, XmlInterfaces, IMarshal>;

  HRESULT get_GroupNumber(LONG* value) override { return Get(GroupNumber, value); }
  HRESULT put_GroupNumber(LONG value) override { return Put(GroupNumber, value); }
  HRESULT get_SortFieldName(BSTR* value) override { return Get(SortFieldName, value); }
  HRESULT put_SortFieldName(BSTR value) override { return Put(SortFieldName, value); }
  HRESULT get_SortDirection(KvSortDirectionEnum* value) override { return Get(SortDirection, value); }
  HRESULT put_SortDirection(KvSortDirectionEnum value) override { return Put(SortDirection, value); }
};
template ClassObject& ClassOf<CQXSortInfo>();

template <>
struct Description<IKVXSortInfos> : DualInterface<IKVXSortInfos> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_METHOD(Find, 1, u"Returns the object index with the specified group number.")
          .Parameters(u"GroupNumber", u"ppObject"),
      CollectionMembers(u"SortInfos", u"SortInfo"),
  };
};

struct CQXSortInfosData : CollectionPart<CQXSortInfosData, IKVXSortInfos> {
  static constexpr Member members[] = {Items(u"SortInfo")};
};

class CQXSortInfos final : public CloneableCollection<IKVXSortInfos, CQXSortInfosData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_SortInfos, .name = u"SortInfos", .registersProgID = false};
  using Interfaces = InterfaceMap<IKVXSortInfos, IDispatch, ISupportErrorInfo, IKVXObject, XmlInterfaces, IMarshal>;

  // Unlike FindIndexOf it gives neither E_POINTER nor S_FALSE, and passes over an item that fails.
  HRESULT Find(LONG groupNumber, LONG* index) override {
    if (!index) return E_INVALIDARG;
    *index = FindPosition([&](IKVXSortInfo* sort) {
      LONG number = 0;
      return sort && SUCCEEDED(sort->get_GroupNumber(&number)) && number == groupNumber;
    });
    return S_OK;
  }
};
template ClassObject& ClassOf<CQXSortInfos>();

}  // namespace tavrin
