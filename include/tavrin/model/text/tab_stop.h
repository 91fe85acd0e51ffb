#pragma once

#include "tavrin/model/formats/object_format.h"

namespace tavrin {

inline constexpr CLSID CLSID_TabStop = "{76B96D33-01E8-4D29-9690-D70CD9CCB7EE}"_guid;

// A position in a paragraph to which a tab moves.
struct IKVXTabStop : ICloneable<IKVXTabStop> {
  static constexpr IID iid = "{58D22FB1-B626-4A5D-951F-C6D6D5AF26BE}"_guid;

  // The position, unchecked and in the host's unit.
  virtual HRESULT get_XOffset(LONG* value) = 0;
  virtual HRESULT put_XOffset(LONG value) = 0;
  // How text is aligned at the position.
  virtual HRESULT get_Alignment(KvAlignmentEnum* value) = 0;
  virtual HRESULT put_Alignment(KvAlignmentEnum value) = 0;
};

inline constexpr CLSID CLSID_TabStops = "{33DC99BC-D478-4048-AF51-FAB4A41600CF}"_guid;

// The tab stops of a paragraph, as they were added: neither sorted nor merged.
struct IKVXTabStops : ICollection<IKVXTabStops, IKVXTabStop> {
  static constexpr IID iid = "{ED554AB8-88F1-40D1-92AF-32AD54C1DF42}"_guid;
};

}  // namespace tavrin
