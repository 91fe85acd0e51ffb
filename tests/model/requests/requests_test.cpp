/*
 * Exercises the request objects through their XML, their copying and comparing, and the errors of
 * their getters. Make, MakeList, Sort and Part build objects from a class identifier and from
 * properties put by name, so a test can nest whole trees without naming an interface. Tests of the
 * XML usually loop over bothPaths, because saving and loading run through a document as well as
 * through events and the two may differ. Reporting and ExpectLazyIdentifier take pointers to
 * getters, so one routine serves many interfaces. Expected texts are compared as written, which
 * fixes the order of the elements too.
 */
#include "support/early_bound.h"
#include "support/objects.h"
#include "tavrin/framework/object.h"
#include "tavrin/model/requests/drill_down_request_context.h"
#include "tavrin/model/requests/drill_report_part_request_context.h"
#include "tavrin/model/requests/find_group_request_context.h"
#include "tavrin/model/requests/find_text_request_context.h"
#include "tavrin/model/requests/get_export_info_request_context.h"
#include "tavrin/model/requests/prompting_request_info.h"
#include "tavrin/model/requests/report_part_bookmark.h"
#include "tavrin/model/requests/report_part_navigation_request_context.h"
#include "tavrin/model/requests/report_part_navigation_result.h"
#include "tavrin/model/requests/report_part_request_context.h"
#include "tavrin/model/requests/repository_logon_info.h"
#include "tavrin/model/requests/totaller_request_context.h"

namespace tavrin::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// An object whose properties are put by name.
template <class Interface = IDispatch>
CComPtr<Interface> Make(REFCLSID classId, std::initializer_list<std::pair<LPCOLESTR, CComVariant>> properties = {}) {
  // Properties are put in the order listed. With an empty list the object keeps what it was
  // created with, which the tests of defaults rely on.
  auto object = Create<Interface>(classId);
  for (const auto& [name, value] : properties) PutByName(object, name, value);
  return object;
}

// Creates a collection and calls its Add by name, once for each item in order, so it works for a
// collection class whatever its interface. A null pointer is handed to Add like other items, and
// that is how the tests get null entries into a list.
template <class Interface = IDispatch>
CComPtr<Interface> MakeList(REFCLSID classId, std::initializer_list<CComPtr<IDispatch>> items) {
  auto list = Create<Interface>(classId);
  for (const auto& item : items) Ok(InvokeByName(list, u"Add", DISPATCH_METHOD, {item.get()}));
  return list;
}

// The direction differs from AscendingOrder, which a new sort saves, so a direction lost in a
// round trip would show up as a difference.
CComPtr<IDispatch> Sort(LONG group, LPCOLESTR field) {
  return Make(
      CLSID_SortInfo,
      {{u"GroupNumber", group}, {u"SortFieldName", field}, {u"SortDirection", LONG{kvSortDirectionBottomNPercentage}}});
}

// The data context "/a" is there to be replaced: a test that completes a list with "/b" can tell
// the parts it reached from those it did not.
CComPtr<IDispatch> Part(LPCOLESTR name) { return Make(CLSID_ReportPartID, {{u"Name", name}, {u"DataContext", u"/a"}}); }

// The text must match as a whole, so an added, dropped or reordered element fails here. A child
// object of a fresh request stands as an empty element and a null text as xsi:nil, while the
// password carries its algorithm attribute even without a value. Tags need not equal property
// names: the subreport request has an XPosition but writes XOffset.
TEST(Requests, SaveTheirDefaults) {
  const std::pair<CLSID, std::string_view> cases[] = {
      {CLSID_ZoruduRtateInfo,
       R"(<ParameterFields/><ConnectionInfos/><SelectionFormula xsi:nil="true"/>)"
       R"(<ViewTimeSelecitonFormula xsi:nil="true"/><GroupSelectionFormula xsi:nil="true"/><InteractiveSortInfos/>)"
       "<ClientSupportsCaching>false</ClientSupportsCaching>"},
      {CLSID_PageRequestContext,
       "<RequestContext/><PageNumber>1</PageNumber><AllowIncompletePage>false</AllowIncompletePage>"
       "<AllowIncompletePageCount>false</AllowIncompletePageCount>"},
      {CLSID_FindTextRequestContext,
       R"(<PageRequestContext/><Text xsi:nil="true"/><SearchDirection>Forward</SearchDirection>)"},
      {CLSID_FindGroupRequestContext, "<GroupPath/><RequestContext/>"},
      {CLSID_TotallerNodeID, R"(<GroupPath/><GroupName xsi:nil="true"/><GroupNamePath xsi:nil="true"/>)"},
      {CLSID_SubreportRequestContext,
       R"(<TotallerNodeID/><SubreportName xsi:nil="true"/><XOffset>0</XOffset><YOffset>0</YOffset>)"
       "<PageNumber>1</PageNumber>"},
      {CLSID_DrillDownRequestContext, "<PageRequestContext/><XPosition>0</XPosition><YPosition>0</YPosition>"},
      {CLSID_TotallerRequestContext,
       "<NumberLevelsPastRoot>0</NumberLevelsPastRoot><StartingChildNumber>0</StartingChildNumber>"
       "<RequestContext/><RootGroupPath/>"},
      {CLSID_GetExportInfoRequestContext,
       R"(<ExportFormatName xsi:nil="true"/><ExportInfoType xsi:nil="true"/><RequestContext/>)"},
      {CLSID_SortInfo,
       R"(<GroupNumber>0</GroupNumber><SortFieldName xsi:nil="true"/><SortDirection>AscendingOrder</SortDirection>)"},
      {CLSID_RepositoryLogonInfo, R"(<UserName xsi:nil="true"/><Password EncrAlgo="VR8-EncryptPasswordDB"/>)"
                                  R"(<ServerName xsi:nil="true"/><Authentication xsi:nil="true"/>)"},
      {CLSID_ReportPartID, "<Name/><DataContext/>"},
      {CLSID_ReportPartBookmark, R"(<ReportURI xsi:nil="true"/><ReportPartID/>)"},
      {CLSID_ReportPartFetchOptions,
       "<Bookmark/><IsSearchForward>false</IsSearchForward><PageNumber>0</PageNumber><PageSize>0</PageSize>"},
      {CLSID_ReportPartRequestContext,
       "<ReportPartIDs/><ReportPartFetchOptions/><ZoruduRtateInfo/><ClientCapability/>"},
      {CLSID_DrillReportPartRequestContext,
       "<ReportPartIDs/><XOffset>0</XOffset><YOffset>0</YOffset><ZoruduRtateInfo/><ClientCapability/>"},
      {CLSID_ReportPartNavigationRequestContext, "<ReportPartID/><ZoruduRtateInfo/><ClientCapability/>"},
      {CLSID_ReportPartNavigationResult,
       "<PageNumber>0</PageNumber><SectionNumber>0</SectionNumber><DrillDownContext/>"},
  };
  // One expected text serves both paths, so a class that writes different tags on them cannot be
  // listed here.
  for (const auto& [classId, xml] : cases) {
    // Make runs again for each path, so nothing that the first save might leave in an object can
    // affect the second.
    for (const XmlPath path : bothPaths) EXPECT_EQ(MembersXml(Make(classId), path), xml);
  }
}

// The last element is the only difference between the paths: FetchFromServer in a document, FFS in
// events. The table therefore holds the common start, and each expectation appends its own ending.
TEST(Requests, NameTheFetchFlagDifferentlyOnTheTwoPaths) {
  const std::pair<CLSID, std::string> cases[] = {
      {CLSID_RequestContext, "<SubreportContext/><TotallerNodeID/><ZoruduRtateInfo/><ClientCapability/>"},
      {CLSID_PromptingRequestInfo,
       "<All>true</All><IncludeOndemandSubreport>false</IncludeOndemandSubreport><ReportName/><RequestOptions/>"
       "<ZoruduRtateInfo/>"},
  };
  for (const auto& [classId, start] : cases) {
    EXPECT_EQ(MembersXml(Make(classId), XmlPath::document), start + "<FetchFromServer>true</FetchFromServer>");
    EXPECT_EQ(MembersXml(Make(classId), XmlPath::events), start + "<FFS>true</FFS>");
  }
}

// Builds one tree of shared parts, puts it into requests of different kinds, and sends each
// through a clone and through XML. The values are ones that a careless conversion would spoil: a
// negative position, a text with blanks at both ends, and a formula with a less-than sign and a
// line break.
TEST(Requests, OfEveryKindReachAnotherHostWhole) {
  const auto path = Make(CLSID_GroupPath, {{u"Path", u"0/2"}});
  const auto bag = MakeList(CLSID_PropertyBag, {Make(CLSID_Property, {{u"Name", u"Dpi"}, {u"Value", LONG{96}}})});
  // Kept in a variable of its own because the end of the test changes its password from outside.
  const auto logon = Make(CLSID_ConnectionInfo, {{u"UserName", u"ann"}, {u"Password", u"open sesame"}});
  // The lists made inside this expression are temporaries. They live until the whole expression
  // ends, so the raw pointers taken with get stay valid while Make puts them.
  const auto state =
      Make(CLSID_ZoruduRtateInfo,
           {{u"ParameterFields", MakeList(CLSID_Fields, {Make(CLSID_Field, {{u"Name", u"Year"}})}).get()},
            {u"DatabaseLogOnInfos", MakeList(CLSID_ConnectionInfos, {logon}).get()},
            {u"ViewTimeSelectionFormula", u"{Sales} < 100 and\r\n{Year} > 2000"},
            {u"InteractiveSortInfos", MakeList(CLSID_SortInfos, {Sort(1, u"Region"), Sort(2, u"City")}).get()}});
  const auto node = Make(CLSID_TotallerNodeID, {{u"GroupPath", path.get()}, {u"GroupName", u"North"}});
  const auto subreport =
      Make(CLSID_SubreportRequestContext, {{u"TotallerNodeID", node.get()}, {u"XPosition", LONG{-40}}});
  // The same node is put here and in the subreport, so the request reaches one object along two
  // ways.
  const auto context = Make(CLSID_RequestContext, {{u"SubreportRequestContext", subreport.get()},
                                                   {u"TotallerNodeID", node.get()},
                                                   {u"ZoruduRtateInfo", state.get()},
                                                   {u"ClientCapability", bag.get()}});
  // The page number is 7 because a new page request already has 1, and a lost value would
  // otherwise go unnoticed.
  const auto page = Make(CLSID_PageRequestContext, {{u"RequestContext", context.get()}, {u"PageNumber", LONG{7}}});
  const auto parts = MakeList(CLSID_ReportPartIDs, {Part(u"Chart"), Part(u"Total")});
  const auto options = Make(CLSID_ReportPartFetchOptions, {{u"PageSize", LONG{20}}});

  // The page request is tested by itself and also inside the drill-down and find-text requests,
  // which adds one more level of nesting.
  const CComPtr<IDispatch> requests[] = {
      page,
      Make(CLSID_DrillDownRequestContext, {{u"PageRequestContext", page.get()}, {u"YPosition", LONG{300}}}),
      Make(
          CLSID_FindTextRequestContext,
          {{u"PageRequestContext", page.get()}, {u"Text", u" due "}, {u"SearchDirection", LONG{kvSearchModeBackward}}}),
      Make(CLSID_FindGroupRequestContext, {{u"RequestContext", context.get()}, {u"GroupPath", path.get()}}),
      Make(CLSID_TotallerRequestContext, {{u"RequestContext", context.get()}, {u"RootGroupPath", path.get()}}),
      Make(CLSID_GetExportInfoRequestContext, {{u"RequestContext", context.get()}, {u"ExportFormatName", u"PDF"}}),
      Make(CLSID_PromptingRequestInfo, {{u"ZoruduRtateInfo", state.get()}, {u"RequestOptions", bag.get()}}),
      Make(CLSID_ReportPartRequestContext, {{u"ReportPartIDs", parts.get()},
                                            {u"ReportPartFetchOptions", options.get()},
                                            {u"ZoruduRtateInfo", state.get()}}),
      Make(CLSID_DrillReportPartRequestContext, {{u"ReportPartIDs", parts.get()}, {u"ClientCapability", bag.get()}}),
      Make(CLSID_ReportPartNavigationRequestContext,
           {{u"ReportPart", Part(u"Chart").get()}, {u"ZoruduRtateInfo", state.get()}}),
      Make(CLSID_ReportPartNavigationResult, {{u"SectionNumber", LONG{3}}, {u"DrillDownContext", node.get()}}),
  };
  for (const auto& request : requests) {
    // Puts the XML of the request into the message of a failure, since the loop variable alone
    // would not tell which kind failed.
    SCOPED_TRACE(SavedXml(request, {XmlPath::document}));
    ExpectSurvivesCloneAndXml(As<IKVXObject>(request));
  }

  // A difference five objects down still tells two requests apart.
  const auto sent = Reloaded(As<IKVXPageRequestContext>(page), {XmlPath::events});
  // The put reaches the object inside page, because properties and lists hold the same logon and
  // not a copy. The way down is page, request context, ZoruduRtateInfo, DatabaseLogOnInfos and
  // then this logon. Only the case of the first letter changes, so the comparison of passwords
  // must also be exact.
  PutByName(logon, u"Password", u"Open sesame");
  EXPECT_FALSE(AreEqual(As<IKVXPageRequestContext>(page), sent));
}

// One character for each get: 'E' where a null out-pointer leaves error information, '-' where it does not.
template <class Interface, class... Values>
std::string Reporting(REFCLSID classId, HRESULT (Interface::*... gets)(Values*)) {
  // One object serves the whole row of getters. That works because each call passes a null pointer
  // and is expected to fail.
  const auto object = Create<Interface>(classId);
  const auto reports = [&](auto get) {
    // Error information belongs to the thread and outlives the call that set it. Without this
    // reset, one getter that reports would make the silent ones after it look as if they reported
    // too.
    SetErrorInfo(0, nullptr);
    // The result is E_POINTER in either case; what varies between getters is only the error object
    // left behind.
    EXPECT_EQ(((*object).*get)(nullptr), E_POINTER);
    return MakeComError(E_POINTER).ErrorInfo() ? 'E' : '-';
  };
  // The braces matter twice. They make the string from a list of characters, and they fix the
  // order of evaluation from left to right, so the first character belongs to the first getter.
  // Three getters of which only the first reports give "E--".
  return {reports(gets)...};
}

// Whether a getter reports is a matter of that getter, not of its class or the type of its value.
// Each string has one character for each getter in the order of the arguments, so adding a getter
// means adding a character at the same place.
TEST(Requests, ExplainANullOutPointerOnlyInSomeGets) {
  using Context = IKVXRequestContext;
  EXPECT_EQ(Reporting(CLSID_RequestContext, &Context::get_SubreportRequestContext, &Context::get_TotallerNodeID,
                      &Context::get_ZoruduRtateInfo, &Context::get_ClientCapability, &Context::get_FetchFromServer),
            "E-E--");
  using State = IKVXZoruduRtateInfo;
  EXPECT_EQ(Reporting(CLSID_ZoruduRtateInfo, &State::get_DatabaseLogOnInfos, &State::get_SelectionFormula,
                      &State::get_ParameterFields, &State::get_InteractiveSortInfos),
            "E---");
  using Page = IKVXPageRequestContext;
  // The page number reports here, while the getter of the same name on the subreport request below
  // stays silent.
  EXPECT_EQ(Reporting(CLSID_PageRequestContext, &Page::get_RequestContext, &Page::get_PageNumber,
                      &Page::get_AllowIncompletePage),
            "EE-");
  using Subreport = IKVXSubreportRequestContext;
  // The totaller node reports from this holder but not from the request context above, so the
  // expectation cannot be carried over from one interface to another.
  EXPECT_EQ(Reporting(CLSID_SubreportRequestContext, &Subreport::get_SubreportName, &Subreport::get_PageNumber,
                      &Subreport::get_XPosition, &Subreport::get_TotallerNodeID),
            "E--E");
  using Prompting = IKVXPromptingRequestInfo;
  EXPECT_EQ(Reporting(CLSID_PromptingRequestInfo, &Prompting::get_All, &Prompting::get_ReportName,
                      &Prompting::get_ZoruduRtateInfo, &Prompting::get_RequestOptions),
            "--EE");
  using Node = IKVXTotallerNodeID;
  EXPECT_EQ(Reporting(CLSID_TotallerNodeID, &Node::get_GroupPath, &Node::get_GroupName, &Node::get_GroupNamePath),
            "E--");
  using FindText = IKVXFindTextRequestContext;
  EXPECT_EQ(Reporting(CLSID_FindTextRequestContext, &FindText::get_PageRequestContext, &FindText::get_Text,
                      &FindText::get_SearchDirection),
            "EEE");
  using DrillDown = IKVXDrillDownRequestContext;
  EXPECT_EQ(Reporting(CLSID_DrillDownRequestContext, &DrillDown::get_PageRequestContext, &DrillDown::get_XPosition,
                      &DrillDown::get_YPosition),
            "EEE");
  using Totaller = IKVXTotallerRequestContext;
  EXPECT_EQ(Reporting(CLSID_TotallerRequestContext, &Totaller::get_RequestContext, &Totaller::get_StartingChildNumber,
                      &Totaller::get_RootGroupPath),
            "EEE");
  using ExportInfo = IKVXGetExportInfoRequestContext;
  EXPECT_EQ(
      Reporting(CLSID_GetExportInfoRequestContext, &ExportInfo::get_RequestContext, &ExportInfo::get_ExportInfoType),
      "EE");
  using Parts = IKVXReportPartRequestContext;
  // The ZoruduRtateInfo getter is silent here, although it reports on the request context and on
  // the prompting request.
  EXPECT_EQ(Reporting(CLSID_ReportPartRequestContext, &Parts::get_ReportPartIDs, &Parts::get_ZoruduRtateInfo), "--");
  using Bookmark = IKVXReportPartBookmark;
  EXPECT_EQ(Reporting(CLSID_ReportPartBookmark, &Bookmark::get_ReportURI, &Bookmark::get_ReportPartID), "--");
}

// VARIANT_TRUE is -1, so putting 1 or 5 shows whether a setter stores the number or turns it into
// a proper boolean. FetchFromServer gives 1 back as 1, whereas AllowIncompletePage turns 5 into
// VARIANT_TRUE.
TEST(Requests, KeepAFlagAsPutExceptThoseOfThePageRequest) {
  const auto context = Create<IKVXRequestContext>(CLSID_RequestContext);
  Ok(context->put_FetchFromServer(1));
  EXPECT_EQ(Read(context, &IKVXRequestContext::get_FetchFromServer), 1);
  const auto page = Create<IKVXPageRequestContext>(CLSID_PageRequestContext);
  Ok(page->put_AllowIncompletePage(5));
  EXPECT_EQ(Read(page, &IKVXPageRequestContext::get_AllowIncompletePage), VARIANT_TRUE);
}

// The direction 7 has no tag. It also differs from the default Forward, so a direction that was
// kept can be told from one that was reset.
TEST(Requests, WriteADirectionWithoutATagAsNullAndKeepTheirOwnOnReadingOne) {
  for (const XmlPath path : bothPaths) {
    const auto find = Make<IKVXFindTextRequestContext>(CLSID_FindTextRequestContext, {{u"SearchDirection", LONG{7}}});
    EXPECT_THAT(MembersXml(find, path), EndsWith(R"(<SearchDirection xsi:nil="true"/>)"));
    // Tags are matched with their case. The lower-case word is unknown, yet the load succeeds and
    // the 7 stays.
    Ok(LoadMembers(find, "<SearchDirection>backward</SearchDirection>", path));
    EXPECT_EQ(Read(find, &IKVXFindTextRequestContext::get_SearchDirection), 7);
    // With the exact tag the same object does change, which shows that the load before it failed
    // on the spelling and not on the element.
    Ok(LoadMembers(find, "<SearchDirection>Backward</SearchDirection>", path));
    EXPECT_EQ(Read(find, &IKVXFindTextRequestContext::get_SearchDirection), kvSearchModeBackward);
  }
}

// Makes a variant holding an array of two numbers with lower bound 0 and sets just the second one.
// NodeCounts(50) and NodeCounts(51) thus differ at index 1 alone, and a comparison that looked
// only at the first element would take them for equal.
CComVariant NodeCounts(LONG last) {
  CComVariant counts;
  // This type tells the variant that parray is an array to be destroyed with it, so no separate
  // call frees the array.
  counts.vt = VT_ARRAY | VT_I4;
  counts.parray = SafeArrayCreateVector(VT_I4, 0, 2);
  LONG index = 1;
  Ok(SafeArrayPutElement(counts.parray, &index, &last));
  return counts;
}

// The counts take part in a clone and in a comparison but are left out of the XML, so a reloaded
// request has an empty variant in their place.
TEST(TotallerRequest, CopiesAndComparesAnArrayOfNodeCountsButNeverPersistsIt) {
  const auto request = Create<IKVXTotallerRequestContext>(CLSID_TotallerRequestContext);
  Ok(request->put_MaxNodeCounts(NodeCounts(50)));
  const auto clone = CloneOf(request);
  EXPECT_TRUE(AreEqual(request, clone));

  for (const XmlPath path : bothPaths) {
    EXPECT_EQ(Read(Reloaded(request, {path}), &IKVXTotallerRequestContext::get_MaxNodeCounts).vt, VT_EMPTY);
    // Loading no members must leave the counts of the clone alone, or the comparison after it
    // would fail.
    Ok(LoadMembers(clone, "", path));
    EXPECT_TRUE(AreEqual(request, clone));
  }

  Ok(clone->put_MaxNodeCounts(NodeCounts(51)));
  EXPECT_FALSE(AreEqual(request, clone));
}

// Positions count from 0 and include null items. The list is group 1, null, group 2, group 2, so
// looking for group 2 gives 2: the null item is passed over but still counted, and the later sort
// of the same group is ignored.
TEST(SortInfos, FindTheFirstSortOfAGroupAndSucceedWithoutOne) {
  const auto sorts = MakeList<IKVXSortInfos>(CLSID_SortInfos, {Sort(1, u"a"), nullptr, Sort(2, u"b"), Sort(2, u"c")});
  EXPECT_EQ(GetByName(sorts, u"Find", {LONG{2}}).lVal, 2);
  // Starts at 0 so that the -1 below must have been written by Find.
  LONG index = 0;
  // Finding nothing is a success with index -1. The null item does not pass for a sort of group 0
  // either.
  EXPECT_EQ(sorts->Find(0, &index), S_OK);
  EXPECT_EQ(index, -1);
  // A null out-pointer gives E_INVALIDARG here, unlike the getters tested above, which give
  // E_POINTER.
  EXPECT_EQ(sorts->Find(1, nullptr), E_INVALIDARG);
  // The null item is saved as an empty element, which keeps the positions of the items behind it.
  for (const XmlPath path : bothPaths) EXPECT_THAT(MembersXml(sorts, path), HasSubstr("</SortInfo><SortInfo/>"));
}

TEST(RepositoryLogon, KeepsAnyPasswordAndNeverSavesItInTheClear) {
  for (const LPCOLESTR password : {u"secret", u" secret <&>\r\n\x01", u"secret \u00E9\u65E5\u672C\U0001F511"}) {
    const auto logon = Make<IKVXRepositoryLogonInfo>(CLSID_RepositoryLogonInfo, {{u"Password", password}});
    for (const XmlPath path : bothPaths) {
      EXPECT_THAT(SavedXml(logon, {path}), AllOf(HasSubstr("VR8-EncryptPasswordDB"), Not(HasSubstr("secret"))));
      // The password is compared after reloading in UTF-8, the form in which Read gives texts.
      EXPECT_EQ(Read(Reloaded(logon, {path}), &IKVXRepositoryLogonInfo::get_Password), ToUtf8(password));
    }
  }
}

// A default Text holds no value, which is how Read shows a null string. Both properties were put
// as empty strings and still come back as null.
TEST(RepositoryLogon, HandsOutEmptyAsNullAndLoadsAnEmptyPasswordAsNull) {
  const auto logon = Make<IKVXRepositoryLogonInfo>(CLSID_RepositoryLogonInfo, {{u"UserName", u""}, {u"Password", u""}});
  EXPECT_EQ(Read(logon, &IKVXRepositoryLogonInfo::get_UserName), Text());
  EXPECT_EQ(Read(logon, &IKVXRepositoryLogonInfo::get_Password), Text());

  // Only a save that omits nulls tells a null password from an empty one.
  for (const XmlPath path : bothPaths) {
    // An old password is put at the start of each pass. If the load skipped the empty element, the
    // old one would be saved and the Password tag would appear.
    Ok(logon->put_Password(CComBSTR(u"old")));
    Ok(LoadMembers(logon, R"(<Password EncrAlgo="VR8-EncryptPasswordDB"/>)", path));
    EXPECT_THAT(SavedXml(logon, {path, xmlOmitNullValues}), Not(HasSubstr("Password")));
  }
}

// The list holds a null item, a part without a name, and two names that differ only in case. Both
// the lookup and the completion have to get past the first two.
TEST(ReportParts, AreFoundByExactNameAndGetOneDataContextPastNullItemsAndNames) {
  const auto unnamed = As<IKVXReportPartID>(Part(u"none"));
  Ok(unnamed->put_Name(nullptr));
  const auto parts =
      MakeList<IKVXReportPartIDs>(CLSID_ReportPartIDs, {nullptr, unnamed, Part(u"chart"), Part(u"Chart")});
  // Renaming the part that was found proves which one it was: the loop below expects "chart"
  // untouched and "Found" in the last place.
  PutByName(GetByName(parts, u"Item", {u"Chart"}).pdispVal, u"Name", u"Found");
  // Each part had "/a" before, so the completion replaces a data context that is already set and
  // does not just fill in empty ones.
  Ok(InvokeByName(parts, u"CompleteDataContext", DISPATCH_METHOD, {u"/b"}));

  const Text names[] = {std::nullopt, "chart", "Found"};
  // Counting starts at 1 because position 0 holds the null item. The names are listed in the order
  // of the remaining parts.
  for (LONG position = 1; const Text& name : names) {
    const auto part = Read(parts, &IKVXReportPartIDs::get_Item, CComVariant(position++));
    EXPECT_EQ(Read(part, &IKVXReportPartID::get_Name), name);
    EXPECT_EQ(Read(part, &IKVXReportPartID::get_DataContext), "/b");
  }
  for (const XmlPath path : bothPaths) {
    // The null item is a bare element without a type, while the real part behind it names its
    // class.
    EXPECT_THAT(MembersXml(parts, path), testing::StartsWith("<ReportPartID/><ReportPartID xsi:type="));
  }
}

// A part that refuses its data context and leaves an error object explaining why. The completion
// test needs only that setter, so the remaining methods just answer E_NOTIMPL.
class FixedPart final : public EarlyBound<IKVXReportPartID> {
 public:
  HRESULT put_DataContext(BSTR) override {
    CComPtr<ICreateErrorInfo> info;
    Ok(CreateErrorInfo(info.Out()));
    Ok(info->SetDescription(u"The part is fixed."));
    // The error object must be set on the thread before E_FAIL is returned, since the caller looks
    // for it there. It has a description but no interface identifier.
    Ok(SetErrorInfo(0, As<IErrorInfo>(info)));
    return E_FAIL;
  }

  HRESULT Clone(VARIANT_BOOL, IKVXReportPartID**) override { return E_NOTIMPL; }
  HRESULT CopyTo(IKVXReportPartID*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Equals(IKVXReportPartID*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT get_ClassName(BSTR*) override { return E_NOTIMPL; }
  HRESULT get_Name(BSTR*) override { return E_NOTIMPL; }
  HRESULT put_Name(BSTR) override { return E_NOTIMPL; }
  HRESULT get_DataContext(BSTR*) override { return E_NOTIMPL; }
};

// Completion goes through the list in order and stops at the first part that refuses. It does not
// undo the parts already done, so "before" ends with "/b" and "after" keeps "/a".
TEST(ReportParts, GetTheirDataContextUpToOneThatRefusesAndReportItsError) {
  const auto before = As<IKVXReportPartID>(Part(u"before"));
  const auto after = As<IKVXReportPartID>(Part(u"after"));
  const auto parts = MakeList<IKVXReportPartIDs>(CLSID_ReportPartIDs, {before, after});
  // Insert puts the item ahead of the one named, so the order becomes before, fixed part, after.
  Ok(parts->Insert(CComVariant(u"after"), MakeObject<FixedPart>()));

  const ComError error = MakeComError(parts->CompleteDataContext(CComBSTR(u"/b")));
  EXPECT_EQ(error.Error(), E_FAIL);
  ASSERT_TRUE(error.ErrorInfo());
  EXPECT_EQ(Read(error.ErrorInfo(), &IErrorInfo::GetDescription), "The part is fixed.");
  // The fixed part never set this identifier, so it was added on the way from the setter to the
  // caller.
  EXPECT_EQ(Read(error.ErrorInfo(), &IErrorInfo::GetGUID), IKVXReportPartID::iid);
  EXPECT_EQ(Read(before, &IKVXReportPartID::get_DataContext), "/b");
  EXPECT_EQ(Read(after, &IKVXReportPartID::get_DataContext), "/a");
}

// Checks that a holder makes its report part identifier only when needed. The order of the steps
// is the test: a get with a null pointer and a clone come first and must leave the element empty,
// and only after the comparison may the element have content. An ordinary get placed earlier would
// create the identifier and spoil the check.
template <class Holder>
void ExpectLazyIdentifier(REFCLSID classId, HRESULT (Holder::*get)(IKVXReportPartID**)) {
  const auto holder = Create<Holder>(classId);
  EXPECT_EQ(((*holder).*get)(nullptr), E_POINTER);
  const auto clone = CloneOf(holder);
  EXPECT_THAT(MembersXml(holder, XmlPath::document), HasSubstr("<ReportPartID/>"));

  // Comparing creates the identifier in the holder, so the next save shows its empty members,
  // although nothing was put.
  EXPECT_TRUE(AreEqual(holder, clone));
  EXPECT_THAT(MembersXml(holder, XmlPath::document), HasSubstr("<Name/><DataContext/></ReportPartID>"));
  // Both reads must give the same pointer, so the identifier is created once and then kept.
  EXPECT_EQ(Read(holder, get).get(), Read(holder, get).get());
}

// The two holders call their getter ReportPartID and ReportPart, but both write the tag
// ReportPartID that the helper looks for.
TEST(ReportParts, AreCreatedByAGetOrAComparisonOfTheirHolderButNotByACopy) {
  ExpectLazyIdentifier(CLSID_ReportPartBookmark, &IKVXReportPartBookmark::get_ReportPartID);
  ExpectLazyIdentifier(CLSID_ReportPartNavigationRequestContext,
                       &IKVXReportPartNavigationRequestContext::get_ReportPart);
}

// The value must be VARIANT_TRUE exactly; a path that stored a plain 1 would fail.
TEST(ReportParts, FetchOptionsLoadTrueAlikeOnBothPaths) {
  for (const XmlPath path : bothPaths) {
    const auto options = Create<IKVXReportPartFetchOptions>(CLSID_ReportPartFetchOptions);
    Ok(LoadMembers(options, "<IsSearchForward>true</IsSearchForward>", path));
    EXPECT_EQ(Read(options, &IKVXReportPartFetchOptions::get_IsSearchForward), VARIANT_TRUE);
  }
}

}  // namespace
}  // namespace tavrin::test
