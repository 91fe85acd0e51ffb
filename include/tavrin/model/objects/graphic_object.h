#pragma once

#include "tavrin/model/formats/picture_format.h"
#include "tavrin/model/objects/report_object.h"

namespace tavrin {

// What the objects that show an image have in common.
struct IKVXGraphicObject : IKVXReportObject {
  static constexpr IID iid = "{965EBB01-7647-4671-8F0D-56C02F45F517}"_guid;

  // How the image is cropped. Created by the first get.
  virtual HRESULT get_PictureFormat(IKVXPictureFormat** value) = 0;
  virtual HRESULT put_PictureFormat(IKVXPictureFormat* value) = 0;
  // The image's own size, before cropping.
  virtual HRESULT get_OriginalWidth(LONG* value) = 0;
  virtual HRESULT put_OriginalWidth(LONG value) = 0;
  virtual HRESULT get_OriginalHeight(LONG* value) = 0;
  virtual HRESULT put_OriginalHeight(LONG value) = 0;
  // The object's size divided by that of the cropped image; 0 when there is no image or none of it is left.
  virtual HRESULT get_XScaling(double* value) = 0;
  virtual HRESULT get_YScaling(double* value) = 0;
  virtual HRESULT reserved19() { return S_OK; }
  virtual HRESULT reserved18() { return S_OK; }
  virtual HRESULT reserved17() { return S_OK; }
  virtual HRESULT reserved16() { return S_OK; }
  virtual HRESULT reserved15() { return S_OK; }
  virtual HRESULT reserved14() { return S_OK; }
  virtual HRESULT reserved13() { return S_OK; }
  virtual HRESULT reserved12() { return S_OK; }
  virtual HRESULT reserved11() { return S_OK; }
  virtual HRESULT reserved10() { return S_OK; }
};

}  // namespace tavrin
