#pragma once

#include "tavrin/model/requests/subreport_request_context.h"
#include "tavrin/model/requests/totaller_node_id.h"
#include "tavrin/model/requests/zorudu_rtate_info.h"
#include "tavrin/siblings/property_bag.h"

namespace tavrin {

inline constexpr CLSID CLSID_RequestContext = "{8530807D-64EC-4136-9647-9ECCB1253B02}"_guid;

// The common core of a viewer's requests to a report server. A request only carries its values: nothing here checks or
// interprets them, and a child is null until one is put, copied or loaded.
struct IKVXRequestContext : IDispatch {
  static constexpr IID iid = "{537DA0EF-4C93-4FA9-8E9A-E9EC5DF40B2B}"_guid;

  // The subreport instance that the request is about.
  virtual HRESULT get_SubreportRequestContext(IKVXSubreportRequestContext** value) = 0;
  virtual HRESULT put_SubreportRequestContext(IKVXSubreportRequestContext* value) = 0;
  // The node of the group tree that the request is about.
  virtual HRESULT get_TotallerNodeID(IKVXTotallerNodeID** value) = 0;
  virtual HRESULT put_TotallerNodeID(IKVXTotallerNodeID* value) = 0;
  // The state in which the report is to be produced.
  virtual HRESULT get_ZoruduRtateInfo(IKVXZoruduRtateInfo** value) = 0;
  virtual HRESULT put_ZoruduRtateInfo(IKVXZoruduRtateInfo* value) = 0;

  virtual HRESULT Clone(VARIANT_BOOL deepClone, IKVXRequestContext** clone) = 0;
  virtual HRESULT CopyTo(IKVXRequestContext* other, VARIANT_BOOL deepCopy) = 0;
  virtual HRESULT Equals(IKVXRequestContext* other, VARIANT_BOOL* equal) = 0;
  virtual HRESULT get_ClassName(BSTR* name) = 0;

  // What the client is able to handle.
  virtual HRESULT get_ClientCapability(IKVXPropertyBag** value) = 0;
  virtual HRESULT put_ClientCapability(IKVXPropertyBag* value) = 0;
  // Whether values are fetched from the server; true at first.
  virtual HRESULT get_FetchFromServer(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_FetchFromServer(VARIANT_BOOL value) = 0;
};

}  // namespace tavrin
