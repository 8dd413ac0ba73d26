/*
 * Shows a long list through a few row objects. Init measures the viewport and the pitch, clones
 * the pool and listens to the scroll rect; OnScrolled turns the content position into a range of
 * rows and passes it to FullRefresh or Incremental. Both keep one order in items_: shown rows from
 * the front up to last_, free objects behind it.
 */
#include "editor/UIListWrapper.h"

#include <algorithm>

namespace Orvo {

namespace {
engine::RectTransform* Rect(const UIListWrapper::Pooled& item) {
    return item.Get();
}
}  // namespace

void UIListWrapper::Init(int itemCount) {
    engine::RectTransform* c = content.Get();
    if (!c) return;
    if (const engine::RectTransform* v = viewport.Get()) viewportHeight_ = v->Size().y;
    if (engine::ScrollRect* s = scroll.Get())
        onScroll_ = s->onValueChanged.Connect([this](engine::Vec2) { OnScrolled(); });
    items_.clear();
    engine::SceneObject& parent = c->Owner();
    for (int i = 0; i < capacity && itemTemplate; ++i) {
        engine::SceneObject* clone = GetWorld().Instantiate(itemTemplate, &parent);
        if (!clone) break;
        clone->SetLocalPosition({0.f, 0.f, 0.f});
        clone->SetActive(false);
        items_.emplace_back(clone->GetComponent<engine::RectTransform>());
    }
    // The pitch is the height of the content's first child plus the spacing, so 40 and 5 give 45.
    // While it is 0, the refresh methods return early.
    if (parent.ChildCount() > 0) {
        if (const auto* first = parent.GetChild(0).GetComponent<engine::RectTransform>()) {
            itemSize_ = first->Size().y + float(spacing);
        }
    }
    nItems_ = itemCount;
    maxVisible_ = itemSize_ > 0.f ? int(viewportHeight_ / itemSize_ + 1.f) : 0;
    last_ = items_.begin();
    UpdateItemCount();
}

void UIListWrapper::SetItemCount(int count) {
    nItems_ = count;
    UpdateItemCount();
}

float UIListWrapper::ContentPosition() const {
    const engine::RectTransform* c = content.Get();
    return c ? c->AnchoredPosition().y : 0.f;
}

// Jumps back to the top. The last row has no spacing after it: 10 rows with pitch 45 and spacing 5
// give a height of 445.
void UIListWrapper::UpdateItemCount() {
    engine::RectTransform* c = content.Get();
    if (!c || itemSize_ <= 0.f) return;
    c->SetAnchoredPosition({0.f, 0.f});
    c->sizeDelta = {0.f, itemSize_ * float(nItems_) - float(spacing)};
    if (nItems_ > 0) FullRefresh(0, std::min(int(viewportHeight_ / itemSize_), nItems_ - 1));
}

void UIListWrapper::OnScrolled() {
    if (nItems_ <= 0 || itemSize_ <= 0.f) return;
    const float p = ContentPosition();
    // With pitch 40, viewport 100 and position 50 this gives rows 1 to 3, both ends included.
    // Scrolling past an end gives rows that do not exist, hence the clamp below.
    int f = int(p / itemSize_);
    int l = int((p + viewportHeight_) / itemSize_);
    if (f == iFirstVisible_ && l == iLastVisible_) return;
    f = std::clamp(f, 0, nItems_ - 1);
    l = std::clamp(l, 0, nItems_ - 1);
    const int oldF = iFirstVisible_, oldL = iLastVisible_;
    iFirstVisible_ = f;
    iLastVisible_ = l;
    // After a jump this long, down or up, too little of the old window is left to reuse.
    if (f - oldF >= maxVisible_ || oldL - l >= maxVisible_) {
        FullRefresh(f, l);
    } else {
        Incremental(f, l, oldF, oldL);
    }
}

void UIListWrapper::ShowItem(engine::RectTransform& item, float y, int index) {
    item.SetAnchoredPosition({0.f, y});
    // The owner fills the row before it is switched on, so old content does not show.
    if (onItemVisible) onItemVisible(item.Owner(), index);
    item.Owner().SetActive(true);
}

void UIListWrapper::FullRefresh(int f, int l) {
    for (auto& item : items_) {
        if (engine::RectTransform* r = Rect(item); r && r->Owner().ActiveSelf()) r->Owner().SetActive(false);
    }
    auto node = items_.begin();
    last_ = items_.begin();
    for (int i = f; i <= l && node != items_.end(); ++i, ++node) {
        if (engine::RectTransform* r = Rect(*node)) ShowItem(*r, -float(i) * itemSize_, i);
        last_ = node;
    }
    iFirstVisible_ = f;
    iLastVisible_ = l;
}

// At most n of the n + 1 old rows are freed, so one stays to measure the new positions from. Going
// from rows 0-2 to 1-3, the first object moves to the back, last_ still marks row 2, and row 3 is
// put one pitch below it.
void UIListWrapper::Incremental(int f, int l, int oldF, int oldL) {
    const int n = oldL - oldF;
    int r = n;
    // 1. Rows that left at the top go to the free end.
    if (f > oldF && n >= 1) {
        const int moves = std::min(f - oldF, n);
        for (int k = 0; k < moves; ++k) {
            if (engine::RectTransform* rt = Rect(items_.front())) rt->Owner().SetActive(false);
            items_.splice(items_.end(), items_, items_.begin());  // keeps last_ valid
        }
        r = n - moves;
    }
    // 2. Rows that left at the bottom are freed where they are.
    if (oldL > l && r >= 1) {
        const int moves = std::min(oldL - l, r);
        for (int k = 0; k < moves && last_ != items_.begin(); ++k) {
            if (engine::RectTransform* rt = Rect(*last_)) rt->Owner().SetActive(false);
            --last_;
        }
    }
    // 3. New rows at the bottom.
    float y = Rect(*last_) ? Rect(*last_)->AnchoredPosition().y : 0.f;
    for (int i = oldL + 1; i <= l; ++i) {
        // No free object is left behind last_, so the remaining rows are not shown.
        if (std::next(last_) == items_.end()) break;
        ++last_;
        y -= itemSize_;
        if (engine::RectTransform* rt = Rect(*last_)) ShowItem(*rt, y, i);
    }
    // 4. New rows at the top.
    y = Rect(items_.front()) ? Rect(items_.front())->AnchoredPosition().y : 0.f;
    // Counts upwards from the old first row, so each object taken from the back lands in front in
    // the right order.
    for (int i = oldF - 1; i >= f; --i) {
        items_.splice(items_.begin(), items_, std::prev(items_.end()));
        y += itemSize_;
        if (engine::RectTransform* rt = Rect(items_.front())) ShowItem(*rt, y, i);
    }
}

}  // namespace Orvo
