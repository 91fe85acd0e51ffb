#include "tavrin/model/requests/report_part_bookmark.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXReportPartBookmark> : DualInterface<IKVXReportPartBookmark> {
  static constexpr Slots slots[] = {
      CloneableMembers(u"ReportPartBookmark"),
      TAVRIN_PROPERTY(ReportURI, 1, u"Report URI"),
      TAVRIN_PROPERTY(ReportPartID, 2, u"ReportPart ID"),
  };
};

struct CReportPartBookmarkData : DataPart<CReportPartBookmarkData, IKVXReportPartBookmark> {
  CComBSTR ReportURI;
  CComPtr<IKVXReportPartID> ReportPartID;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ReportURI),
      TAVRIN_MEMBER(ReportPartID),
  };
};

class CReportPartBookmark final : public Model<IKVXReportPartBookmark, CReportPartBookmarkData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_ReportPartBookmark, .name = u"ReportPartBookmark", .help = u"Specify ReportPart Bookmark"};
  // Deliberately without IKVXObject.
  using Interfaces = InterfaceMap<IKVXReportPartBookmark, IDispatch, ISupportErrorInfo, XmlInterfaces>;

  HRESULT get_ReportURI(BSTR* value) override { return Get(ReportURI, value); }
  HRESULT put_ReportURI(BSTR value) override { return Put(ReportURI, value); }
  HRESULT get_ReportPartID(IKVXReportPartID** value) override {
    return GetOrCreate(ReportPartID, CLSID_ReportPartID, value, {.pointerFirst = true});
  }
  HRESULT put_ReportPartID(IKVXReportPartID* value) override { return Put(ReportPartID, value); }
};
template ClassObject& ClassOf<CReportPartBookmark>();

}  // namespace tavrin
