// A vertical scroll list that keeps a small, fixed pool of row objects and recycles them as the
// content scrolls, telling its owner which row each recycled object now shows. Row i sits at
// y = -i x itemSize in the content; the pool must hold at least maxVisible + 2 objects, so that
// one is always free.
//
//   list.onItemVisible = [](engine::SceneObject& row, int index) { ... };
//   list.Init(100);
#pragma once

#include <functional>
#include <list>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Orvo {

class UIListWrapper : public engine::Component {
public:
    using Pooled = engine::Weak<engine::RectTransform>;

    int spacing = 0;
    engine::Weak<engine::ScrollRect> scroll;
    engine::Weak<engine::RectTransform> viewport;
    engine::Weak<engine::RectTransform> content;
    int capacity = 10;
    engine::Template itemTemplate;  // one row; the first row's height sets the pitch
    std::function<void(engine::SceneObject& item, int index)> onItemVisible;

    void Init(int itemCount);
    void SetItemCount(int count);
    int ItemCount() const { return nItems_; }
    int FirstVisible() const { return iFirstVisible_; }
    int LastVisible() const { return iLastVisible_; }
    int MaxVisible() const { return maxVisible_; }
    float ItemSize() const { return itemSize_; }
    // The pooled objects, the shown rows first, in order.
    const std::list<Pooled>& Items() const { return items_; }

    void OnScrolled();

private:
    void UpdateItemCount();
    void FullRefresh(int f, int l);
    void Incremental(int f, int l, int oldF, int oldL);
    void ShowItem(engine::RectTransform& item, float y, int index);
    float ContentPosition() const;

    float itemSize_ = 0.f;
    int nItems_ = 0;
    float viewportHeight_ = 0.f;
    int iFirstVisible_ = 0, iLastVisible_ = -1;
    std::list<Pooled> items_;
    std::list<Pooled>::iterator last_;
    int maxVisible_ = 0;
    engine::Connection onScroll_;
};

}  // namespace Orvo
