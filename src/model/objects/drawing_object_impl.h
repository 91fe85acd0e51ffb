// The base of the line and the box, each of which adds its own rule for LineStyle.
#pragma once

#include "model/formats/enumerations.h"
#include "model/objects/report_object_impl.h"
#include "tavrin/model/objects/drawing_object.h"

namespace tavrin {

template <>
struct Description<IKVXDrawingObject> : DualInterface<IKVXDrawingObject, IKVXReportObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(LineThickness, 0x33, u"Line thickness"),
      TAVRIN_PROPERTY(EnableExtendToBottomOfSection, 0x34, u"True if extend to bottom of section."),
      TAVRIN_PROPERTY(LineStyle, 0x35, u"The style of the border's line."),
      TAVRIN_PROPERTY(LineColor, 0x36, u"The color of the border's line."),
      TAVRIN_PROPERTY(EndSectionName, 0x37, u"The section name in which drawing object ends."),
      TAVRIN_PROPERTY(Right, 0x38, u"Right position"),
      TAVRIN_PROPERTY(Bottom, 0x39, u"Bottom position"),
      Reserved<19, 10>(),
  };
};

struct IKVXDrawingObjectImplData : DataPart<IKVXDrawingObjectImplData, IKVXDrawingObject, IKVXReportObjectImplData> {
  CComBSTR EndSectionName;
  RawFlag EnableExtendToBottomOfSection = false;
  LONG LineThickness = 20;
  LONG Right = 0;
  LONG Bottom = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(EndSectionName), TAVRIN_MEMBER(EnableExtendToBottomOfSection).Element(u"ExtendToBottomOfSection"),
      TAVRIN_MEMBER(LineThickness),  TAVRIN_MEMBER(Right),
      TAVRIN_MEMBER(Bottom),
  };
};

template <KvReportObjectKindEnum kind, class Main, class Data = IKVXDrawingObjectImplData>
class IKVXDrawingObjectImpl : public IKVXReportObjectImpl<kind, Main, Data> {
 public:
  using Interfaces = InterfaceMap<IDispatch, Main, IKVXReportObject, IKVXDrawingObject, ISupportErrorInfo,
                                  XmlInterfaces, IMarshal, IKVXObject>;

  HRESULT get_LineThickness(LONG* value) final { return Get(this->LineThickness, value); }
  HRESULT put_LineThickness(LONG value) final { return Put(this->LineThickness, value); }
  HRESULT get_EnableExtendToBottomOfSection(VARIANT_BOOL* value) final {
    return Get(this->EnableExtendToBottomOfSection, value);
  }
  HRESULT put_EnableExtendToBottomOfSection(VARIANT_BOOL value) final {
    return Put(this->EnableExtendToBottomOfSection, value);
  }
  HRESULT get_LineColor(OLE_COLOR* value) final { return GetFromBorder(&IKVXBorder::get_BorderColor, value); }
  HRESULT put_LineColor(OLE_COLOR value) final { return PutOnBorder({&IKVXBorder::put_BorderColor}, value); }
  HRESULT get_EndSectionName(BSTR* value) final { return Get(this->EndSectionName, value); }
  HRESULT put_EndSectionName(BSTR value) final { return Put(this->EndSectionName, value); }
  HRESULT get_Right(LONG* value) final { return Get(this->Right, value); }
  HRESULT put_Right(LONG value) final { return Put(this->Right, value); }
  HRESULT get_Bottom(LONG* value) final { return Get(this->Bottom, value); }
  HRESULT put_Bottom(LONG value) final { return Put(this->Bottom, value); }

 protected:
  // A null out-pointer creates no border.
  template <class Value>
  HRESULT GetFromBorder(HRESULT (IKVXBorder::*get)(Value*), Value* value) {
    if (!value) return E_POINTER;
    return Guard([&] { return (*RequireBorder().*get)(value); });
  }

  // Stops at the first put that fails; otherwise the last put's result is the answer.
  template <class Value>
  HRESULT PutOnBorder(std::initializer_list<HRESULT (IKVXBorder::*)(Value)> puts, Value value) {
    return Guard([&] {
      const CComPtr<IKVXBorder> border = RequireBorder();
      HRESULT hr = S_OK;
      for (const auto put : puts) hr = Check((*border.*put)(value));
      return hr;
    });
  }

 private:
  CComPtr<IKVXBorder> RequireBorder() {
    CComPtr<IKVXBorder> border;
    Check(this->get_Border(border.Out()));
    return border;
  }
};

}  // namespace tavrin
