// A server within the test program: a class with one member of each kind, and its collection.
#pragma once

#include "support/objects.h"
#include "tavrin/framework/cloneable.h"
#include "tavrin/framework/xml_events.h"

namespace tavrin {

enum SampleShade : LONG { shadeLight = 0, shadeDark = 1, shadeStriped = 0x100, shadeUntagged = 7 };

struct ISample : ICloneable<ISample> {
  static constexpr IID iid = "{0B1E5B0A-51B4-4C57-9F0B-6F1D1B6A7C01}"_guid;

  virtual HRESULT get_Name(BSTR* value) = 0;
  virtual HRESULT put_Name(BSTR value) = 0;
  // The put refuses a negative number.
  virtual HRESULT get_Size(SHORT* value) = 0;
  virtual HRESULT put_Size(SHORT value) = 0;
  virtual HRESULT get_Visible(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_Visible(VARIANT_BOOL value) = 0;
  virtual HRESULT get_Shade(SampleShade* value) = 0;
  virtual HRESULT put_Shade(SampleShade value) = 0;
  virtual HRESULT get_Value(VARIANT* value) = 0;
  virtual HRESULT put_Value(VARIANT value) = 0;
  virtual HRESULT get_Next(ISample** value) = 0;
  virtual HRESULT put_Next(ISample* value) = 0;
  // Created by the first get, of a class that is not registered.
  virtual HRESULT get_Unobtainable(ISample** value) = 0;
};

struct ISamples : ICollection<ISamples, ISample, VARIANT> {
  static constexpr IID iid = "{0B1E5B0A-51B4-4C57-9F0B-6F1D1B6A7C02}"_guid;
};

namespace test {

CComPtr<ISample> NewSample(LPCOLESTR name = nullptr);
CComPtr<ISamples> NewSamples(std::initializer_list<ISample*> items = {});

}  // namespace test
}  // namespace tavrin
