// Saving and loading by way of a node tree. Both throw.
#pragma once

#include <string_view>

#include "tavrin/host/xml.h"

namespace tavrin {

void WriteDocument(ISPersistXml& root, DWORD flags, XmlTextSink sink, void* state);

// Reads into `existing`, or else into a new object of the root's type, and gives that object.
CComPtr<IUnknown> ReadDocument(std::string_view text, DWORD flags, IUnknown* existing);

}  // namespace tavrin
