/*
 * Declares the title and author of a document as a cloneable interface of two read-write strings,
 * along with the CLSID of the class that goes with it.
 */
#pragma once

#include "tavrin/framework/cloneable.h"

namespace tavrin {

inline constexpr CLSID CLSID_SummaryInfo = "{37F5F87A-CB27-4C9E-8DDC-464BFAF44059}"_guid;

// What a catalogue shows of a document.
struct IKVXSummaryInfo : ICloneable<IKVXSummaryInfo> {
  static constexpr IID iid = "{08C301E4-CE07-4E43-A0E0-49647B09636E}"_guid;

  virtual HRESULT get_Title(BSTR* value) = 0;
  virtual HRESULT put_Title(BSTR value) = 0;
  virtual HRESULT get_Author(BSTR* value) = 0;
  virtual HRESULT put_Author(BSTR value) = 0;
};

}  // namespace tavrin
