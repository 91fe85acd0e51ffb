// The information that every document carries about itself.
#pragma once

#include "framework/model/model.h"
#include "siblings/descriptions.h"

namespace tavrin {

struct IKVXDocumentImplData : DataPart<IKVXDocumentImplData, IKVXDocument> {
  CComBSTR RemoteID;
  CComBSTR Name;
  CComPtr<IKVXPropertyBag> PropertyBag;
  LONG Options = 0;
  CComVariant Timestamp;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(Name),    TAVRIN_MEMBER(RemoteID),  TAVRIN_MEMBER(PropertyBag).Element(u"UID"),
      TAVRIN_MEMBER(Options), TAVRIN_MEMBER(Timestamp),
  };
};

template <class Main, class Data>
class IKVXDocumentImpl : public Model<Main, Data> {
 public:
  HRESULT get_Name(BSTR* value) override { return CopyBSTROut(this->Name, value); }
  HRESULT put_Name(BSTR value) override { return Put(this->Name, value); }
  HRESULT get_PropertyBag(IKVXPropertyBag** value) override {
    return GetOrCreate(this->PropertyBag, CLSID_PropertyBag, value, {.failureName = u"PropertyBag"});
  }
  HRESULT put_PropertyBag(IKVXPropertyBag* value) override { return Put(this->PropertyBag, value); }
  HRESULT get_Options(LONG* value) override { return Get(this->Options, value); }
  HRESULT put_Options(LONG value) override { return Put(this->Options, value); }
  HRESULT get_RemoteID(BSTR* value) override { return CopyBSTROut(this->RemoteID, value); }
  HRESULT put_RemoteID(BSTR value) override { return Put(this->RemoteID, value); }
  HRESULT get_Timestamp(VARIANT* value) override { return Get(this->Timestamp, value); }
  HRESULT put_Timestamp(VARIANT value) override { return Put(this->Timestamp, value); }
};

}  // namespace tavrin
