/*
 * Enumerates a fixed list of variants for COM callers. CreateEnumVariant copies the caller's array
 * once, and the enumerator and its clones share that copy, each with a position of its own. Next,
 * Skip and Clone work from the position under the mutex, and Upcoming limits a request to what is
 * left.
 */
#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "tavrin/platform/dispatch.h"
#include "tavrin/platform/implements.h"
#include "tavrin/platform/variant.h"

namespace tavrin::automation {
namespace {

using Items = std::vector<CComVariant>;

class VariantEnumerator final : public Implements<IEnumVARIANT> {
 public:
  VariantEnumerator(std::shared_ptr<const Items> items, std::size_t position)
      : items_(std::move(items)), position_(position) {}

  HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    // Without `fetched` a caller could not tell how many items came, which matters only when it
    // asks for more than one.
    if (!items || (count > 1 && !fetched)) return E_POINTER;
    return Guard([&] {
      const std::lock_guard lock(mutex_);
      const std::span<const CComVariant> next = Upcoming(count);
      // Copied first, so that a failure hands out nothing.
      Items copies(next.begin(), next.end());
      // Detach passes ownership to the caller, who must clear the variants. What the array held
      // before is overwritten, not freed.
      std::ranges::transform(copies, items, &CComVariant::Detach);
      position_ += next.size();
      if (fetched) *fetched = static_cast<ULONG>(next.size());
      // With 5 items and position 3, a request for 4 gives 2 items, moves to 5 and returns
      // S_FALSE.
      return next.size() == count ? S_OK : S_FALSE;
    });
  }

  HRESULT Skip(ULONG count) override {
    const std::lock_guard lock(mutex_);
    const std::size_t skipped = Upcoming(count).size();
    position_ += skipped;
    return skipped == count ? S_OK : S_FALSE;
  }

  HRESULT Reset() override {
    const std::lock_guard lock(mutex_);
    position_ = 0;
    return S_OK;
  }

  HRESULT Clone(IEnumVARIANT** clone) override {
    if (!clone) return E_POINTER;
    *clone = nullptr;
    const std::lock_guard lock(mutex_);
    // The clone starts at the current position and moves independently afterwards.
    return Guard([&] { *clone = new VariantEnumerator(items_, position_); });
  }

 private:
  // The mutex must be held. The position never passes the size, so the subtraction cannot wrap.
  std::span<const CComVariant> Upcoming(std::size_t most) const {
    return std::span(*items_).subspan(position_, std::min(most, items_->size() - position_));
  }

  // The list is never changed after it is made, so clones can read it under their separate
  // mutexes.
  const std::shared_ptr<const Items> items_;
  std::mutex mutex_;
  std::size_t position_;
};

}  // namespace
}  // namespace tavrin::automation

HRESULT CreateEnumVariant(const VARIANT* items, ULONG count, IEnumVARIANT** out) {
  using namespace tavrin::automation;
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!items && count > 0) return E_INVALIDARG;
  // Null with a count of zero is allowed and gives an empty enumerator.
  return tavrin::Guard([&] { *out = new VariantEnumerator(std::make_shared<Items>(items, items + count), 0); });
}
