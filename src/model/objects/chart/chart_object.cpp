#include "tavrin/model/objects/chart/chart_object.h"

#include "model/objects/report_object_impl.h"
#include "model/structure/enumerations.h"
#include "tavrin/platform/activation.h"

namespace tavrin {
namespace {

constexpr ObjectSize chartSize = {5760, 2880};

constexpr LONG groupsPerSection = 25;
constexpr LONG sectionsPerArea = 40;

LONG AreaOf(LONG code) { return code / (sectionsPerArea * groupsPerSection); }
LONG SectionOf(LONG code) { return code / groupsPerSection % sectionsPerArea; }
LONG GroupOf(LONG code) { return code % groupsPerSection; }

// Unsigned, so that a code too large for 32 bits wraps.
LONG MakeSectionCode(LONG area, LONG group, LONG section) {
  const ULONG sections = static_cast<ULONG>(area) * sectionsPerArea + static_cast<ULONG>(section % sectionsPerArea);
  return static_cast<LONG>(sections * groupsPerSection + static_cast<ULONG>(group % groupsPerSection));
}

}  // namespace

template <>
struct Description<IKVXChartObject> : DualInterface<IKVXChartObject, IKVXReportObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(ChartReportArea, 51),
      TAVRIN_PROPERTY(ChartGroupIndex, 52),
      TAVRIN_PROPERTY(ChartDefinition, 53),
      TAVRIN_PROPERTY(ChartStyle, 54),
  };
};

struct CQXChartObjectProperties : DataPart<CQXChartObjectProperties, IKVXChartObject, IKVXReportObjectImplData> {
  CComPtr<IKVXChartDefinition> ChartDefinition;
  CComPtr<IKVXChartStyle> ChartStyle;

  // The put refuses null, so a definition that was never created is copied as the new one that a get would give.
  HRESULT CopyDefinition(IKVXChartObject& target, VARIANT_BOOL deep) const {
    CComPtr<IKVXChartDefinition> copy = CopyChild(ChartDefinition.get(), deep);
    if (!copy) ThrowIfFailedWithMessage(CreateInstance(CLSID_ChartDefinition, copy), u"ChartDefinition");
    return Check(target.put_ChartDefinition(copy));
  }

  static constexpr Member members[] = {
      TAVRIN_MEMBER(ChartDefinition).CopyWith<&Self::CopyDefinition>(),
      TAVRIN_MEMBER(ChartStyle),
  };
};

class CQXChartObject final
    : public IKVXReportObjectImpl<kvReportObjectKindChart, IKVXChartObject, CQXChartObjectProperties, chartSize> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_ChartObject, .name = u"ChartObject"};
  using Interfaces = InterfaceMap<IKVXChartObject, IKVXReportObject, IDispatch, XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_ChartReportArea(KvAreaSectionKindEnum* value) override {
    return Get(KvAreaSectionKindEnum{AreaOf(SectionCode)}, value);
  }
  HRESULT put_ChartReportArea(KvAreaSectionKindEnum value) override {
    return Put(SectionCode, MakeSectionCode(value, GroupOf(SectionCode), SectionOf(SectionCode)));
  }
  HRESULT get_ChartGroupIndex(LONG* value) override { return Get(GroupOf(SectionCode), value); }
  // No range check, on purpose.
  HRESULT put_ChartGroupIndex(LONG value) override {
    return Put(SectionCode, MakeSectionCode(AreaOf(SectionCode), value, SectionOf(SectionCode)));
  }
  HRESULT get_ChartDefinition(IKVXChartDefinition** value) override {
    return GetOrCreate(ChartDefinition, CLSID_ChartDefinition, value,
                       {.pointerFirst = true, .failureName = u"ChartDefinition"});
  }
  HRESULT put_ChartDefinition(IKVXChartDefinition* value) override {
    return value ? Put(ChartDefinition, value) : E_POINTER;
  }
  HRESULT get_ChartStyle(IKVXChartStyle** value) override {
    return GetOrCreate(ChartStyle, CLSID_ChartStyle, value, {.failureName = u"ChartStyle"});
  }
  HRESULT put_ChartStyle(IKVXChartStyle* value) override { return Put(ChartStyle, value); }
};
template ClassObject& ClassOf<CQXChartObject>();

}  // namespace tavrin
