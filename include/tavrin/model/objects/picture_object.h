#pragma once

#include "tavrin/model/formats/condition_formula.h"
#include "tavrin/model/objects/graphic_object.h"
#include "tavrin/siblings/byte_data.h"

namespace tavrin {

enum KvPictureTypeEnum : LONG {
  kvPictureTypeUnknown = 0,
  kvPictureTypeBitmap = 1,
};

inline constexpr CLSID CLSID_PictureObject = "{8E7E0837-EADD-4CEC-8A57-58E15AD89694}"_guid;

// Shows an image that the report holds, or fetches from a location.
struct IKVXPictureObject : IKVXGraphicObject {
  static constexpr IID iid = "{C77DF514-DF81-4954-BC0D-0BAF0679B0CF}"_guid;

  // The form of the image. A null out-pointer gives E_INVALIDARG, here and for PictureData.
  virtual HRESULT get_PictureType(KvPictureTypeEnum* value) = 0;
  virtual HRESULT put_PictureType(KvPictureTypeEnum value) = 0;
  // The image; null until one is put.
  virtual HRESULT get_PictureData(IKVXByteData** value) = 0;
  virtual HRESULT put_PictureData(IKVXByteData* value) = 0;
  // Computes where the image is fetched from. Created by the first get.
  virtual HRESULT get_GraphicLocationFormula(IKVXConditionFormula** value) = 0;
  virtual HRESULT put_GraphicLocationFormula(IKVXConditionFormula* value) = 0;
  // Where the image is fetched from by default.
  virtual HRESULT get_GraphicLocation(BSTR* value) = 0;
  virtual HRESULT put_GraphicLocation(BSTR value) = 0;
  virtual HRESULT reserved25() { return S_OK; }
  virtual HRESULT reserved24() { return S_OK; }
  virtual HRESULT reserved23() { return S_OK; }
  virtual HRESULT reserved22() { return S_OK; }
  virtual HRESULT reserved21() { return S_OK; }
  virtual HRESULT reserved20() { return S_OK; }
};

}  // namespace tavrin
