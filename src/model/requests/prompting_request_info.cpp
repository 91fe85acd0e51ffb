#include "tavrin/model/requests/prompting_request_info.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXPromptingRequestInfo> : DualInterface<IKVXPromptingRequestInfo> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(All, 1,
                      u"Determines whether or not to return all prompts in the report or only those with incomplete "
                      u"database logon or parameter information."),
      TAVRIN_PROPERTY(IncludeOndemandSubreport, 2,
                      u"Include database logon and parameter prompts that are in on-demand subreports when getting "
                      u"database logons or parameters."),
      TAVRIN_PROPERTY(ReportName, 3, u"The name of the subreport being drilled down on."),
      CloneableMembers(u"PromptingRequestInfo"),
      TAVRIN_PROPERTY(ZoruduRtateInfo, 4, u"The report state (optional)."),
      TAVRIN_PROPERTY(RequestOptions, 5, u"The request options."),
      TAVRIN_PROPERTY(FetchFromServer, 6, u"Determines whether or not to fetch value from server."),
  };
};

struct PromptingRequestInfoData : DataPart<PromptingRequestInfoData, IKVXPromptingRequestInfo> {
  RawFlag All = true;
  RawFlag IncludeOndemandSubreport = false;
  CComBSTR ReportName = u"";
  CComPtr<IKVXPropertyBag> RequestOptions;
  CComPtr<IKVXZoruduRtateInfo> ZoruduRtateInfo;
  RawFlag FetchFromServer = true;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(All),
      TAVRIN_MEMBER(IncludeOndemandSubreport),
      TAVRIN_MEMBER(ReportName),
      TAVRIN_MEMBER(RequestOptions),
      TAVRIN_MEMBER(ZoruduRtateInfo),
      // The two paths name this element differently, and each knows only its own name.
      TAVRIN_MEMBER(FetchFromServer).EventElement(u"FFS"),
  };
};

class PromptingRequestInfo final : public Model<IKVXPromptingRequestInfo, PromptingRequestInfoData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_PromptingRequestInfo,
      .name = u"PromptingRequestInfo",
      .help =
          u"This object is a container for properties controlling what database logons and parameter prompts are to be "
          u"returned when a user makes a request to view a report or subreport.",
      .registersProgID = false,
      .hidden = true};
  using Interfaces =
      InterfaceMap<IKVXPromptingRequestInfo, IDispatch, IKVXObject, XmlInterfaces, ISupportErrorInfo, IMarshal>;

  HRESULT get_All(VARIANT_BOOL* value) override { return Get(All, value); }
  HRESULT put_All(VARIANT_BOOL value) override { return Put(All, value); }
  HRESULT get_IncludeOndemandSubreport(VARIANT_BOOL* value) override { return Get(IncludeOndemandSubreport, value); }
  HRESULT put_IncludeOndemandSubreport(VARIANT_BOOL value) override { return Put(IncludeOndemandSubreport, value); }
  HRESULT get_ReportName(BSTR* value) override { return Get(ReportName, value); }
  HRESULT put_ReportName(BSTR value) override { return Put(ReportName, value); }
  HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) override { return GetReporting(ZoruduRtateInfo, value); }
  HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) override { return Put(ZoruduRtateInfo, value); }
  HRESULT get_RequestOptions(IKVXPropertyBag** value) override { return GetReporting(RequestOptions, value); }
  HRESULT put_RequestOptions(IKVXPropertyBag* value) override { return Put(RequestOptions, value); }
  HRESULT get_FetchFromServer(VARIANT_BOOL* value) override { return Get(FetchFromServer, value); }
  HRESULT put_FetchFromServer(VARIANT_BOOL value) override { return Put(FetchFromServer, value); }
};
template ClassObject& ClassOf<PromptingRequestInfo>();

}  // namespace tavrin
