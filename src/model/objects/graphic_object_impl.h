// The base of the picture and the blob field.
#pragma once

#include <cstdint>

#include "model/objects/report_object_impl.h"
#include "tavrin/model/objects/graphic_object.h"

namespace tavrin {

template <>
struct Description<IKVXGraphicObject> : DualInterface<IKVXGraphicObject, IKVXReportObject> {
  static constexpr Slots slots[] = {
      TAVRIN_PROPERTY(PictureFormat, 0x33, u"The format of the graphic."),
      TAVRIN_PROPERTY(OriginalWidth, 0x34, u"The original width of the graphic."),
      TAVRIN_PROPERTY(OriginalHeight, 0x35, u"The original height of the graphic."),
      TAVRIN_READ_ONLY(XScaling, 0x36, u"The horizontal scaling of the graphic."),
      TAVRIN_READ_ONLY(YScaling, 0x37, u"The vertical scaling of the graphic."),
      Reserved<19, 10>(),
  };
};

struct IKVXGraphicObjectImplData : DataPart<IKVXGraphicObjectImplData, IKVXGraphicObject, IKVXReportObjectImplData> {
  CComPtr<IKVXPictureFormat> PictureFormat;
  LONG OriginalWidth = 0;
  LONG OriginalHeight = 0;

  static constexpr Member members[] = {
      TAVRIN_MEMBER(PictureFormat),
      TAVRIN_MEMBER(OriginalWidth),
      TAVRIN_MEMBER(OriginalHeight),
  };
};

template <KvReportObjectKindEnum kind, class Main, class Data>
class IKVXGraphicObjectImpl : public IKVXReportObjectImpl<kind, Main, Data> {
 public:
  HRESULT get_PictureFormat(IKVXPictureFormat** value) final {
    return GetOrCreate(this->PictureFormat, CLSID_PictureFormat, value, {.pointerFirst = true});
  }
  HRESULT put_PictureFormat(IKVXPictureFormat* value) final { return Put(this->PictureFormat, value); }
  HRESULT get_OriginalWidth(LONG* value) final { return Get(this->OriginalWidth, value); }
  HRESULT put_OriginalWidth(LONG value) final { return Put(this->OriginalWidth, value); }
  HRESULT get_OriginalHeight(LONG* value) final { return Get(this->OriginalHeight, value); }
  HRESULT put_OriginalHeight(LONG value) final { return Put(this->OriginalHeight, value); }

  HRESULT get_XScaling(double* value) final {
    return GetScaling(this->Width, this->OriginalWidth, &IKVXPictureFormat::get_LeftCropping,
                      &IKVXPictureFormat::get_RightCropping, value);
  }

  HRESULT get_YScaling(double* value) final {
    return GetScaling(this->Height, this->OriginalHeight, &IKVXPictureFormat::get_TopCropping,
                      &IKVXPictureFormat::get_BottomCropping, value);
  }

 private:
  using Side = HRESULT (IKVXPictureFormat::*)(LONG*);

  // A format that is missing or fails crops nothing, and none is created.
  std::int64_t Cropping(Side side) const {
    LONG cropping = 0;
    return this->PictureFormat && SUCCEEDED((*this->PictureFormat.*side)(&cropping)) ? cropping : 0;
  }

  // Without an image nothing is read from the format. What is left of it can pass 32 bits.
  HRESULT GetScaling(LONG shown, LONG original, Side first, Side second, double* value) const {
    if (!value) return E_POINTER;
    *value = 0.0;
    if (original <= 0) return S_OK;
    const std::int64_t firstCropping = Cropping(first);
    const std::int64_t visible = original - firstCropping - Cropping(second);
    if (visible > 0) *value = shown / static_cast<double>(visible);
    return S_OK;
  }
};

}  // namespace tavrin
