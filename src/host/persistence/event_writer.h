#pragma once

#include <functional>

#include "tavrin/framework/xml_events.h"
#include "tavrin/host/xml.h"

namespace tavrin {

// The "id" and "content-id" of an object's element; 0 for none.
struct ObjectIds {
  LONG id = 0;
  LONG contentId = 0;
};
using IdentifyObject = std::function<ObjectIds(IUnknown*)>;

// Writes a whole document straight from the object's events, in the form that the document path gives. Throws.
void WriteEvents(IKVXmlSerialize& root, DWORD flags, const IdentifyObject& identify, XmlTextSink sink, void* state);

}  // namespace tavrin
