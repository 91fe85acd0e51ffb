#include "tavrin/model/requests/report_part_fetch_options.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXReportPartFetchOptions> : DualInterface<IKVXReportPartFetchOptions> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(BookmarkDataContext, 1, u"property Bookmark"),
      TAVRIN_PROPERTY(IsSearchForward, 2, u"property SearchForward"),
      TAVRIN_PROPERTY(PageNumber, 3, u"property PageNumber"),
      TAVRIN_PROPERTY(PageSize, 4, u"property PageSize"),
      CloneableMembers(u"ReportPartFetchOptions"),
  };
};

struct ReportPartFetchOptionsData : DataPart<ReportPartFetchOptionsData, IKVXReportPartFetchOptions> {
  CComBSTR BookmarkDataContext = u"";
  RawFlag IsSearchForward = false;
  LONG PageNumber = 0;
  LONG PageSize = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(BookmarkDataContext).Element(u"Bookmark"),
      TAVRIN_MEMBER(IsSearchForward),
      TAVRIN_MEMBER(PageNumber),
      TAVRIN_MEMBER(PageSize),
  };
};

class ReportPartFetchOptions final : public Model<IKVXReportPartFetchOptions, ReportPartFetchOptionsData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ReportPartFetchOptions, .name = u"ReportPartFetchOptions", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IDispatch, IKVXReportPartFetchOptions, ISupportErrorInfo, IKVXObject, XmlInterfaces>;

  HRESULT get_BookmarkDataContext(BSTR* value) override { return Get(BookmarkDataContext, value); }
  HRESULT put_BookmarkDataContext(BSTR value) override { return Put(BookmarkDataContext, value); }
  HRESULT get_IsSearchForward(VARIANT_BOOL* value) override { return Get(IsSearchForward, value); }
  HRESULT put_IsSearchForward(VARIANT_BOOL value) override { return Put(IsSearchForward, value); }
  HRESULT get_PageNumber(LONG* value) override { return Get(PageNumber, value); }
  HRESULT put_PageNumber(LONG value) override { return Put(PageNumber, value); }
  HRESULT get_PageSize(LONG* value) override { return Get(PageSize, value); }
  HRESULT put_PageSize(LONG value) override { return Put(PageSize, value); }
};
template ClassObject& ClassOf<ReportPartFetchOptions>();

}  // namespace tavrin
