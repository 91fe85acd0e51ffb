#include "host/persistence/saved_objects.h"

#include "host/persistence/event_writer.h"

namespace tavrin {
namespace {

// Null if the object refuses: a copy goes through puts, which are stricter than a load.
CComPtr<IUnknown> CopyOf(IUnknown* object) {
  CComPtr<IUnknown> copy;
  const HRESULT hr = CComQIPtr<ISPersistXmlContentReference>(object)->CloneContent(copy.Out());
  if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
  if (FAILED(hr)) SetErrorInfo(0, nullptr);
  return copy;
}

// Compares copies, because comparing gives an object its lazily created children.
bool IsEqualToCopy(IUnknown* object, IUnknown* copy) {
  const CComQIPtr<ISPersistXmlContentReference> ownCopy(CopyOf(object));
  VARIANT_BOOL equal = VARIANT_FALSE;
  if (ownCopy) Check(ownCopy->IsEqualContent(copy, &equal));
  return equal != VARIANT_FALSE;
}

}  // namespace

LONG SavedObjects::IdOf(IUnknown* object) { return known_.NumberOf(CComQIPtr<IUnknown>(object)); }

// The text finds the one candidate in constant time, however many contents there are. It also tells apart what equality
// does not, such as a null string and an empty one.
LONG SavedObjects::ContentIdOf(IUnknown* object) {
  if (!CComQIPtr<ISPersistXmlContentReference>(object) || !CComQIPtr<IKVXmlSerialize>(object)) return 0;
  const LONG id = IdOf(object);
  const Content content = ContentOf(object);
  const auto [place, isFirst] = originals_.try_emplace(content.text, Original{id, object, nullptr, {}});
  Original& original = place->second;
  // An object that is met again is written again, so that it loads in whichever order a reader takes the members.
  if (isFirst || original.id == id) return 0;
  if (original.object) TryCopy(original, content.text);
  return original.copy && KeepsSharing(content, original) && IsEqualToCopy(object, original.copy) ? original.id : 0;
}

SavedObjects::Content SavedObjects::ContentOf(IUnknown* object) {
  Content content;
  const auto notePart = [&](IUnknown* part) {
    content.parts.push_back(CComQIPtr<IUnknown>(part));
    return ObjectIds{};
  };
  Check(CollectXmlText(content.text, [&](XmlTextSink sink, void* state) {
    WriteEvents(*CComQIPtr<IKVXmlSerialize>(object), 0, notePart, sink, state);
    return S_OK;
  }));
  return content;
}

void SavedObjects::TryCopy(Original& original, const std::string& text) {
  const CComPtr<IUnknown> copy = CopyOf(std::exchange(original.object, nullptr));
  if (!copy) return;
  Content content = ContentOf(copy);
  if (content.text != text) return;
  original.copy = copy;
  original.copyParts = std::move(content.parts);
}

// A part that has been written before is shared, and would come apart unless the copy shares it too.
bool SavedObjects::KeepsSharing(const Content& content, const Original& original) const {
  const auto kept = [&](IUnknown* part, IUnknown* copyPart) { return part == copyPart || !known_.Contains(part); };
  return std::equal(content.parts.begin(), content.parts.end(), original.copyParts.begin(), original.copyParts.end(),
                    kept);
}

}  // namespace tavrin
