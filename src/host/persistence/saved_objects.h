#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/persistence/object_numbers.h"
#include "tavrin/platform/unknown.h"

namespace tavrin {

// Gives out the ids and content ids of one save. Every method throws its failures.
class SavedObjects {
 public:
  // Ids count from 1 in the order of first sight. Every object gets one, since it may turn up again.
  LONG IdOf(IUnknown* object);

  // The id of an earlier object whose copy can stand for this one. 0 if there is none: the caller then writes the
  // content, and later objects may refer to it.
  LONG ContentIdOf(IUnknown* object);

 private:
  // An object's XML without ids, and the objects within it in that order.
  struct Content {
    std::string text;
    std::vector<CComPtr<IUnknown>> parts;
  };

  // The first object written with some content.
  struct Original {
    LONG id;
    CComPtr<IUnknown> object;  // Let go once the copy has been tried.
    CComPtr<IUnknown> copy;    // What a load makes of a reference; null if that would be unlike the object.
    std::vector<CComPtr<IUnknown>> copyParts;
  };

  static Content ContentOf(IUnknown* object);
  static void TryCopy(Original& original, const std::string& text);
  bool KeepsSharing(const Content& content, const Original& original) const;

  ObjectNumbers known_;
  std::unordered_map<std::string, Original> originals_;
};

}  // namespace tavrin
