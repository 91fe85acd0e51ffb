/*
 * Implements the report object that serves as the heading of a field object. It is a text object
 * with one property added: the kind, the text behaviour and the other fields come from
 * IKVXTextObjectImpl and its properties part.
 */
#include "tavrin/model/text/field_heading_object.h"

#include "model/text/text_object_impl.h"

namespace tavrin {

template <>
struct Description<IKVXFieldHeadingObject> : DualInterface<IKVXFieldHeadingObject, IKVXTextObject> {
  // The id shares one number space with those inherited from IKVXTextObject and its bases, so it
  // must not repeat any of them.
  static constexpr Slots slots[] = {TAVRIN_PROPERTY(FieldObjectName, 0x64, u"The heading-to FieldObject's Name.")};
};

struct CFieldHeadingObjectData
    : DataPart<CFieldHeadingObjectData, IKVXFieldHeadingObject, IKVXTextObjectImplProperties> {
  // The link is held by name, not by pointer. Nothing in this class looks the object up, so a
  // renamed field object needs this string updated too.
  CComBSTR FieldObjectName;

  static constexpr Member members[] = {TAVRIN_MEMBER(FieldObjectName)};
};

class CFieldHeadingObject final
    : public IKVXTextObjectImpl<kvReportObjectKindFieldHeading, IKVXFieldHeadingObject, CFieldHeadingObjectData> {
 public:
  static constexpr CoClass coclass = {.id = CLSID_FieldHeadingObject, .name = u"FieldHeadingObject"};
  using Interfaces = InterfaceMap<IDispatch, IKVXFieldHeadingObject, IKVXReportObject, IKVXTextObject, XmlInterfaces,
                                  IMarshal, IKVXObject>;

  HRESULT get_FieldObjectName(BSTR* value) override { return Get(FieldObjectName, value); }
  HRESULT put_FieldObjectName(BSTR value) override { return Put(FieldObjectName, value); }
};
template ClassObject& ClassOf<CFieldHeadingObject>();

}  // namespace tavrin
