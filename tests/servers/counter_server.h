// What a client knows of the small server that the runtime's tests load.
#pragma once

#include "tavrin/platform/dispatch.h"

struct ICounter : IDispatch {
  static constexpr IID iid = "{6B0C5F0E-3D57-4C0B-9A41-7F2E8C1D5A01}"_guid;

  virtual HRESULT Add(LONG amount, LONG* total) = 0;
};

inline constexpr CLSID counterClassId = "{6B0C5F0E-3D57-4C0B-9A41-7F2E8C1D5A02}"_guid;
inline constexpr LPCOLESTR counterProgId = u"Test.Counter";

// With this variable set the server writes its life story to standard error; with "refuse" it also refuses to start.
inline constexpr const char* counterTraceVariable = "COUNTER_SERVER_TRACE";
