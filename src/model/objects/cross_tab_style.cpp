#include "tavrin/model/objects/cross_tab_style.h"

#include "framework/model/model.h"

namespace tavrin {

template <>
struct Description<IKVXCrossTabStyle> : DualInterface<IKVXCrossTabStyle> {
  static constexpr bool hidden = true;
  static constexpr Slots slots[] = {
      CloneableMembers(u"CrossTabStyle"),
      TAVRIN_PROPERTY(EnableShowGrid, 1),
      TAVRIN_PROPERTY(EnableShowCellMargins, 2),
      TAVRIN_PROPERTY(EnableSuppressEmptyRows, 3),
      TAVRIN_PROPERTY(EnableSuppressEmptyColumns, 4),
      TAVRIN_PROPERTY(EnableKeepColumnsTogether, 5),
      TAVRIN_PROPERTY(EnableSuppressRowGrandTotals, 6),
      TAVRIN_PROPERTY(EnableSuppressColumnGrandTotals, 7),
      TAVRIN_PROPERTY(RowGrandTotalColor, 8),
      TAVRIN_PROPERTY(ColumnGrandTotalColor, 9),
      TAVRIN_PROPERTY(EnableRepeatRowLabels, 10),
  };
};

struct CKVXCrossTabStyleData : DataPart<CKVXCrossTabStyleData, IKVXCrossTabStyle> {
  OLE_COLOR ColumnGrandTotalColor = 0;
  OLE_COLOR RowGrandTotalColor = 0;
  bool EnableRepeatRowLabels = false;
  bool EnableSuppressColumnGrandTotals = false;
  bool EnableSuppressRowGrandTotals = false;
  bool EnableKeepColumnsTogether = false;
  bool EnableSuppressEmptyColumns = false;
  bool EnableSuppressEmptyRows = false;
  bool EnableShowCellMargins = false;
  bool EnableShowGrid = false;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ColumnGrandTotalColor),
      TAVRIN_MEMBER(RowGrandTotalColor),
      TAVRIN_MEMBER(EnableRepeatRowLabels).Element(u"RepeatRowLabels"),
      TAVRIN_MEMBER(EnableSuppressColumnGrandTotals).Element(u"SuppressColumnGrandTotals"),
      TAVRIN_MEMBER(EnableSuppressRowGrandTotals).Element(u"SuppressRowGrandTotals"),
      TAVRIN_MEMBER(EnableKeepColumnsTogether).Element(u"KeepColumnsTogether"),
      TAVRIN_MEMBER(EnableSuppressEmptyColumns).Element(u"SuppressEmptyColumns"),
      TAVRIN_MEMBER(EnableSuppressEmptyRows).Element(u"SuppressEmptyRows"),
      TAVRIN_MEMBER(EnableShowCellMargins).Element(u"ShowCellMargins"),
      TAVRIN_MEMBER(EnableShowGrid).Element(u"ShowGrid"),
  };
};

class CKVXCrossTabStyle final : public Model<IKVXCrossTabStyle, CKVXCrossTabStyleData> {
 public:
  static constexpr CoClass coclass = {
      .id = CLSID_CrossTabStyle, .name = u"CrossTabStyle", .registersProgID = false, .hidden = true};
  using Interfaces = InterfaceMap<IKVXCrossTabStyle, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_EnableShowGrid(VARIANT_BOOL* value) override { return Get(EnableShowGrid, value); }
  HRESULT put_EnableShowGrid(VARIANT_BOOL value) override { return Put(EnableShowGrid, value); }
  HRESULT get_EnableShowCellMargins(VARIANT_BOOL* value) override { return Get(EnableShowCellMargins, value); }
  HRESULT put_EnableShowCellMargins(VARIANT_BOOL value) override { return Put(EnableShowCellMargins, value); }
  HRESULT get_EnableSuppressEmptyRows(VARIANT_BOOL* value) override { return Get(EnableSuppressEmptyRows, value); }
  HRESULT put_EnableSuppressEmptyRows(VARIANT_BOOL value) override { return Put(EnableSuppressEmptyRows, value); }
  HRESULT get_EnableSuppressEmptyColumns(VARIANT_BOOL* value) override {
    return Get(EnableSuppressEmptyColumns, value);
  }
  HRESULT put_EnableSuppressEmptyColumns(VARIANT_BOOL value) override { return Put(EnableSuppressEmptyColumns, value); }
  HRESULT get_EnableKeepColumnsTogether(VARIANT_BOOL* value) override { return Get(EnableKeepColumnsTogether, value); }
  HRESULT put_EnableKeepColumnsTogether(VARIANT_BOOL value) override { return Put(EnableKeepColumnsTogether, value); }
  HRESULT get_EnableSuppressRowGrandTotals(VARIANT_BOOL* value) override {
    return Get(EnableSuppressRowGrandTotals, value);
  }
  HRESULT put_EnableSuppressRowGrandTotals(VARIANT_BOOL value) override {
    return Put(EnableSuppressRowGrandTotals, value);
  }
  HRESULT get_EnableSuppressColumnGrandTotals(VARIANT_BOOL* value) override {
    return Get(EnableSuppressColumnGrandTotals, value);
  }
  HRESULT put_EnableSuppressColumnGrandTotals(VARIANT_BOOL value) override {
    return Put(EnableSuppressColumnGrandTotals, value);
  }
  HRESULT get_RowGrandTotalColor(OLE_COLOR* value) override { return Get(RowGrandTotalColor, value); }
  HRESULT put_RowGrandTotalColor(OLE_COLOR value) override { return Put(RowGrandTotalColor, value); }
  HRESULT get_ColumnGrandTotalColor(OLE_COLOR* value) override { return Get(ColumnGrandTotalColor, value); }
  HRESULT put_ColumnGrandTotalColor(OLE_COLOR value) override { return Put(ColumnGrandTotalColor, value); }
  HRESULT get_EnableRepeatRowLabels(VARIANT_BOOL* value) override { return Get(EnableRepeatRowLabels, value); }
  HRESULT put_EnableRepeatRowLabels(VARIANT_BOOL value) override { return Put(EnableRepeatRowLabels, value); }
};
template ClassObject& ClassOf<CKVXCrossTabStyle>();

}  // namespace tavrin
