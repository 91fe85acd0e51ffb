#include "tavrin/model/requests/report_part_navigation_result.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXReportPartNavigationResult> : DualInterface<IKVXReportPartNavigationResult> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(PageNumber, 1, u"The result page number."),
      TAVRIN_PROPERTY(SectionNumber, 2, u"The result section number in the page."),
      TAVRIN_PROPERTY(DrillDownContext, 3,
                      u"If the result page is in a drill down view, the drilldown context will be returned."),
      CloneableMembers(u"ReportPartNavigationResult"),
  };
};

struct CKVXReportPartNavigationResultData
    : DataPart<CKVXReportPartNavigationResultData, IKVXReportPartNavigationResult> {
  LONG PageNumber = 0;
  LONG SectionNumber = 0;
  CComPtr<IKVXTotallerNodeID> DrillDownContext;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(PageNumber),
      TAVRIN_MEMBER(SectionNumber),
      TAVRIN_MEMBER(DrillDownContext),
  };
};

class CKVXReportPartNavigationResult final
    : public Model<IKVXReportPartNavigationResult, CKVXReportPartNavigationResultData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ReportPartNavigationResult,
                                      .name = u"ReportPartNavigationResult",
                                      .registersProgID = false,
                                      .hidden = true};
  using Interfaces =
      InterfaceMap<IKVXReportPartNavigationResult, IDispatch, ISupportErrorInfo, IMarshal, IKVXObject, XmlInterfaces>;

  HRESULT get_PageNumber(LONG* value) override { return Get(PageNumber, value); }
  HRESULT put_PageNumber(LONG value) override { return Put(PageNumber, value); }
  HRESULT get_SectionNumber(LONG* value) override { return Get(SectionNumber, value); }
  HRESULT put_SectionNumber(LONG value) override { return Put(SectionNumber, value); }
  HRESULT get_DrillDownContext(IKVXTotallerNodeID** value) override { return Get(DrillDownContext, value); }
  HRESULT put_DrillDownContext(IKVXTotallerNodeID* value) override { return Put(DrillDownContext, value); }
};
template ClassObject& ClassOf<CKVXReportPartNavigationResult>();

}  // namespace tavrin
